// A one-line text field: while it is the selection, what the player types is added to its text
// (UTF-8), Backspace takes the last character off and Return submits it. Code can set the text
// with or without raising its change event. The text shows in its text label, with a blinking
// caret while selected.
#pragma once

#include "engine/ui/Selectable.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Label;

class InputField final : public Selectable, public SelectionHandler {
public:
    const std::string& Text() const { return m_text; }
    // Raises the change event when the text changes; a text past the limit is cut to it.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    // At most this many characters (code points); 0 for no limit.
    int CharacterLimit() const { return m_limit; }
    void SetCharacterLimit(int limit);

    using TextListener = std::function<void(const std::string&)>;
    void AddValueChangedListener(TextListener listener) { m_changed.push_back(std::move(listener)); }
    void AddSubmitListener(TextListener listener) { m_submitted.push_back(std::move(listener)); }
    void RemoveAllListeners();

    // Where the text shows; it must live as long as the field.
    void SetTextComponent(Label* label);

    bool TakesText() const override { return true; }
    void OnUpdateSelected() override;
    void OnDeselect() override { Show(); }
    // Return while selected.
    void OnSubmit() override;

private:
    void Change(std::string text, bool notify);
    void Show();

    std::string m_text;
    int m_limit = 0;
    Label* m_label = nullptr;
    std::vector<TextListener> m_changed;
    std::vector<TextListener> m_submitted;
};

} // namespace engine
