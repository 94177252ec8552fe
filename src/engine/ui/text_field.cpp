/*
 * Edits the label's own text, so there is no second copy to keep in step. Focus opens it to
 * typing, OnUpdate takes the focus away or feeds Type with the frame's input, and OnAfterUpdate
 * shows the placeholder and the caret to match.
 */
#include "engine/ui/text_field.h"

#include "engine/input/input.h"

namespace grove {
namespace {

constexpr double BLINK_SECONDS = 1;
constexpr float CARET_GAP = 4;

/// False for the later bytes of a UTF-8 character.
bool StartsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

// Takes the later bytes off first and then the leading one, so "aé" becomes "a" in one step.
void EraseLastCharacter(std::string& text) {
    while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

GROVE_COMPONENT(TextField);

void TextField::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Require("label", m_label);
    fields.Add("placeholder", m_placeholder);
    fields.Add("caret", m_caret);
    fields.Add("maxLength", m_maxLength);
    fields.Add("digitsOnly", m_digitsOnly);
    fields.Add("onSubmit", m_onSubmit);
}

void TextField::OnBuild() {
    Control::OnBuild();
    m_label->Style().rich = false;
}

void TextField::Focus() {
    m_focused = true;
    m_focusFrame = Time::FrameCount();
    m_blinkStart = Time::RealNow();
}

void TextField::OnUpdate() {
    // The touch that gave the focus began in this same frame and must not take it away again.
    const bool touchedElsewhere = Input::TouchBegan() && m_focusFrame != Time::FrameCount();
    if (m_focused && (touchedElsewhere || Input::Pressed(Key::Escape) || !IsUsable())) m_focused = false;
    if (m_focused && !Input::Typed().empty()) Type(Input::Typed());
}

void TextField::Type(std::string_view typed) {
    const size_t enter = typed.find('\n');
    std::string text = Text();
    bool taking = false;
    for (const char byte : typed.substr(0, enter)) {
        if (byte == '\b') {
            EraseLastCharacter(text);
            continue;
        }
        // Judged at a character's first byte and kept for its later ones, so it goes in whole or
        // not at all. Without the cast, leading bytes above 127 would count as less than a space
        // where char is signed.
        if (StartsCharacter(byte)) {
            const bool allowed = m_digitsOnly ? byte >= '0' && byte <= '9' : static_cast<unsigned char>(byte) >= ' ';
            taking = allowed && std::ranges::count_if(text, StartsCharacter) < m_maxLength;
        }
        if (taking) text += byte;
    }
    SetText(text);
    m_blinkStart = Time::RealNow();
    if (enter == std::string_view::npos) return;
    // Dropped before the handlers run, so that one of them may call Focus and keep it.
    m_focused = false;
    m_onSubmit.Invoke(*this);
    submitted.Raise();
}

void TextField::OnAfterUpdate() {
    if (m_placeholder) m_placeholder->SetActive(!m_focused && Text().empty());
    if (!m_caret) return;
    m_caret->SetActive(m_focused && std::fmod(Time::RealNow() - m_blinkStart, BLINK_SECONDS) < BLINK_SECONDS / 2);
    if (m_focused) m_caret->SetLocalPosition({m_label->TextBounds().max.x + CARET_GAP, m_caret->LocalPosition().y});
}

}  // namespace grove
