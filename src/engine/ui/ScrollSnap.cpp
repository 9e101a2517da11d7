// The snapping page view: its pages, drags and slides.
#include "engine/ui/ScrollSnap.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tweener.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

std::vector<GameObject*> ScrollSnap::MakePages(int count)
{
    count = std::max(1, count);
    GameObject& content = GetScene().CreateObject("ScrollSnapContent", &GetGameObject());
    m_content = &content.AddComponent<RectTransform>();
    // The content spans the pages: as many view widths as there are pages, starting at the view.
    m_content->anchorMin = {0.0f, 0.0f};
    m_content->anchorMax = {static_cast<float>(count), 1.0f};
    m_content->pivot = {0.0f, 0.5f};
    m_content->sizeDelta = {};
    m_pages.clear();
    for (int i = 0; i < count; ++i) {
        GameObject& page = GetScene().CreateObject("Page" + std::to_string(i), &content);
        auto& rect = page.AddComponent<RectTransform>();
        rect.anchorMin = {static_cast<float>(i) / static_cast<float>(count), 0.0f};
        rect.anchorMax = {static_cast<float>(i + 1) / static_cast<float>(count), 1.0f};
        rect.sizeDelta = {};
        m_pages.push_back(&page);
    }
    m_page = 0;
    ShowAt(0.0f);
    return m_pages;
}

void ScrollSnap::AddPageChangedListener(std::function<void(int)> listener)
{
    m_listeners.push_back(std::move(listener));
}

float ScrollSnap::PageWidth() const
{
    const auto* view = GetGameObject().GetComponent<RectTransform>();
    return view ? view->RectSize().x : 0.0f;
}

void ScrollSnap::ShowAt(float page)
{
    m_shown = page;
    if (m_content) {
        m_content->anchoredPosition.x = -page * PageWidth();
    }
    ShowPagesInSight();
}

void ScrollSnap::ShowPagesInSight() const
{
    for (int i = 0; i < PageCount(); ++i) {
        m_pages[static_cast<std::size_t>(i)]->SetActive(std::abs(static_cast<float>(i) - m_shown) < 1.0f);
    }
}

void ScrollSnap::GoToScreen(int page, bool animate)
{
    if (m_pages.empty()) {
        return;
    }
    page = std::clamp(page, 0, PageCount() - 1);
    Tweener& tweener = Tweener::Of(GetScene());
    tweener.Kill(GetGameObject());
    if (animate && page != m_shown) {
        tweener.Count(m_shown, static_cast<float>(page), kSnapSeconds, [this](float shown) { ShowAt(shown); })
            .SetEase(Ease::OutQuad)
            .SetClock(TweenClock::Real)
            .SetTarget(GetGameObject());
    } else {
        ShowAt(static_cast<float>(page));
    }
    if (page != m_page) {
        m_page = page;
        for (const auto& listener : m_listeners) {
            listener(page);
        }
    }
}

void ScrollSnap::OnPointerDown(const PointerEvent& event)
{
    Tweener::Of(GetScene()).Kill(GetGameObject());
    m_dragging = true;
    m_pressX = event.position.x;
    m_pressShown = m_shown;
    m_pressTime = GetScene().GetTime().RealtimeSinceStartup();
}

void ScrollSnap::OnDrag(const PointerEvent& event)
{
    const float width = PageWidth();
    if (!m_dragging || width <= 0.0f) {
        return;
    }
    // Window pixels and canvas units agree: the canvas maps one to one.
    const float last = static_cast<float>(PageCount() - 1);
    ShowAt(std::clamp(m_pressShown - (event.position.x - m_pressX) / width, 0.0f, last));
}

void ScrollSnap::OnPointerUp(const PointerEvent& event)
{
    if (!m_dragging) {
        return;
    }
    OnDrag(event);
    m_dragging = false;
    const float moved = m_shown - m_pressShown;
    const double seconds = std::max(1e-3, GetScene().GetTime().RealtimeSinceStartup() - m_pressTime);
    const bool swipe = std::abs(moved) / seconds > kSwipePagesPerSecond && std::abs(moved) > 0.05f;
    int target = static_cast<int>(std::lround(m_shown));
    // A swipe too short to reach half a page still turns one.
    if (swipe && target == static_cast<int>(std::lround(m_pressShown))) {
        target += moved > 0.0f ? 1 : -1;
    }
    // Let go where it began, it still slides back to rest exactly on its page.
    GoToScreen(target);
}

void ScrollSnap::Update()
{
    // A new layout changes the page width: the content follows at once.
    if (!m_dragging && !Tweener::Of(GetScene()).IsTweening(GetGameObject())) {
        ShowAt(m_shown);
    }
}

} // namespace engine
