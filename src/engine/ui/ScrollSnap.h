// A horizontal view of equal pages that always comes to rest on one: dragged by the pointer it
// settles on the page nearest to where it was let go, or the next one over after a quick swipe;
// from code it slides to a page. Only the pages in sight are active.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

#include <functional>
#include <vector>

namespace engine {

class RectTransform;

class ScrollSnap final : public Component, public PointerHandler {
public:
    static constexpr float kSnapSeconds = 0.25f;
    // A swipe faster than this many pages a second turns a page however short it was.
    static constexpr float kSwipePagesPerSecond = 1.5f;

    // Makes `count` pages side by side in a content rectangle under the view's object, each the
    // view's size; the page objects are returned in order for the caller to fill.
    std::vector<GameObject*> MakePages(int count);
    int PageCount() const { return static_cast<int>(m_pages.size()); }
    int CurrentPage() const { return m_page; }
    // Slides to the page (clamped into the pages), or jumps there without `animate`.
    void GoToScreen(int page, bool animate = true);
    void NextScreen() { GoToScreen(m_page + 1); }
    void PreviousScreen() { GoToScreen(m_page - 1); }
    // Called with the new page whenever the page changes.
    void AddPageChangedListener(std::function<void(int)> listener);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Update() override;

private:
    float PageWidth() const;
    // The content's x for a (fractional) page.
    void ShowAt(float page);
    void ShowPagesInSight() const;

    RectTransform* m_content = nullptr;
    std::vector<GameObject*> m_pages;
    std::vector<std::function<void(int)>> m_listeners;
    int m_page = 0;
    // The page shown, fractional while sliding or dragged.
    float m_shown = 0.0f;
    bool m_dragging = false;
    float m_pressX = 0.0f;
    float m_pressShown = 0.0f;
    double m_pressTime = 0.0;
};

} // namespace engine
