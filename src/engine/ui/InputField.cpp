// Typing into a text field.
#include "engine/ui/InputField.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Utf8.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCodes.h"
#include "engine/ui/Label.h"

#include <cmath>

namespace engine {

namespace {

// The caret shows for half of each second.
constexpr double kCaretPeriod = 1.0;

template <class Listener> void Raise(const std::vector<Listener>& listeners, const std::string& text)
{
    // A listener may change the listeners; this event reaches the ones it started with.
    const auto copy = listeners;
    for (const auto& listener : copy) {
        if (listener) {
            listener(text);
        }
    }
}

} // namespace

void InputField::SetText(std::string text)
{
    Change(std::move(text), true);
}

void InputField::SetTextWithoutNotify(std::string text)
{
    Change(std::move(text), false);
}

void InputField::SetCharacterLimit(int limit)
{
    // Zero means no limit, and negative values are taken as zero. Text already too long is cut at
    // once, without telling the listeners.
    m_limit = limit > 0 ? limit : 0;
    Change(m_text, false);
}

void InputField::RemoveAllListeners()
{
    m_changed.clear();
    m_submitted.clear();
}

void InputField::SetTextComponent(Label* label)
{
    m_label = label;
    Show();
}

// The text setters, the limit and typing all pass through here, so the limit holds for each of
// them.
void InputField::Change(std::string text, bool notify)
{
    if (m_limit > 0) {
        text = std::string(utf8::Prefix(text, static_cast<std::size_t>(m_limit)));
    }
    // Compared after the cut: with a limit of 3, typing d after abc leaves abc and raises nothing.
    const bool changed = text != m_text;
    m_text = std::move(text);
    // Runs even when the text is the same, which keeps the caret blinking while the field is
    // selected.
    Show();
    if (changed && notify) {
        Raise(m_changed, m_text);
    }
}

void InputField::OnUpdateSelected()
{
    const Engine* services = GetScene().GetEngine();
    if (!services || !services->input || !IsUsable()) {
        Show();
        return;
    }
    const Input& input = *services->input;
    // Edits a copy and applies it once, so a frame raises at most one change. Backspaces come
    // before typed text: ab with one Backspace and a typed c becomes ac.
    std::string text = m_text;
    for (const int code : input.KeysReleased()) {
        if (code == key::Backspace) {
            utf8::PopBack(text);
        }
    }
    text += utf8::Printable(input.TypedText());
    Change(std::move(text), true);
}

void InputField::OnSubmit()
{
    if (IsUsable()) {
        Raise(m_submitted, m_text);
    }
}

void InputField::Show()
{
    if (!m_label) {
        return;
    }
    const double now = GetScene().GetTime().RealtimeSinceStartup();
    // At 2.3 seconds the remainder is 0.3 and the caret shows; at 2.7 it does not.
    const bool caret = IsSelected() && std::fmod(now, kCaretPeriod) < kCaretPeriod * 0.5;
    // The caret goes only to the label, so m_text and the listeners never get it from here.
    m_label->SetText(caret ? m_text + "|" : m_text);
}

} // namespace engine
