/*
 * Edits a line of UTF-8 text with a caret kept as a byte index. Typing, keys and taps change the
 * text or the caret, then refresh() rebuilds what shows: the label, the sideways scroll, the caret
 * and its blinking. Whether the field is being edited is not stored here but asked of the
 * InputDispatcher, whose focus decides it. Caret steps go through nextCharacter() and
 * previousCharacter(), so that the index stays on a character's first byte.
 */
#include "engine/ui/TextField.h"

#include "engine/input/InputDispatcher.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine::ui {
namespace {

constexpr std::string_view kPasswordDot = "•";
constexpr std::string_view kBlinkTimer = "blink";
constexpr float kBlinkSeconds = 0.53f;
constexpr float kCaretWidth = 2;
constexpr uint8_t kFaintOpacity = 125;

// In UTF-8 the bytes after a character's first have the form 10xxxxxx. In "é", C3 A9, the second
// byte masks to 80.
bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// For "é1", bytes C3 A9 31, index 0 leads to 2. At the end of the text the index stays as it is.
size_t nextCharacter(std::string_view text, size_t index) {
    while (index < text.size() && ++index < text.size() && continuesCharacter(text[index])) {
    }
    return index;
}

// The reverse: index 2 in "é1" steps over A9 and stops at 0. Index 0 stays 0.
size_t previousCharacter(std::string_view text, size_t index) {
    while (index > 0 && continuesCharacter(text[--index])) {
    }
    return index;
}

int countCharacters(std::string_view text) {
    return static_cast<int>(std::ssize(text) - std::ranges::count_if(text, continuesCharacter));
}

} // namespace

TextField::TextField() {
    m_label->setAnchorPoint({0, kAnchorCenter.y});
    m_caret->setAnchorPoint({0, kAnchorCenter.y});
    m_caret->setVisible(false);
    m_window->addInnerChild(m_label);
    m_window->addInnerChild(m_caret);
    addInnerChild(m_window);
    setTouchEnabled(true);
}

void TextField::setText(std::string text) {
    m_text = std::move(text);
    // The old index could lie past the new text or inside one of its characters.
    m_caretIndex = m_text.size();
    refresh();
}

void TextField::setPlaceholder(std::string text) {
    m_placeholder = std::move(text);
    refresh();
}

void TextField::setStyle(TextStyle style) {
    m_label->setStyle(std::move(style));
    refresh();
}

void TextField::setPasswordEnabled(bool password) {
    m_password = password;
    refresh();
}

bool TextField::isEditing() const {
    return InputDispatcher::getInstance().getFocus() == this;
}

void TextField::beginEditing() {
    InputDispatcher::getInstance().setFocus(this);
    refresh();
}

void TextField::onTextInput(std::string_view utf8) {
    for (size_t i = 0; i < utf8.size(); i = nextCharacter(utf8, i)) {
        // Checked before each character, so a long input is taken up to the limit and the rest
        // dropped.
        if (m_maxLength > 0 && countCharacters(m_text) >= m_maxLength)
            break;
        const auto first = static_cast<unsigned char>(utf8[i]);
        // Control characters such as line breaks are skipped. In numeric mode the first byte of a
        // longer character is above '9' and so is refused too.
        if (first < ' ' || (m_inputMode == InputMode::Numeric && (first < '0' || first > '9')))
            continue;
        const std::string_view character = utf8.substr(i, nextCharacter(utf8, i) - i);
        m_text.insert(m_caretIndex, character);
        m_caretIndex += character.size();
    }
    refresh();
}

void TextField::onEditingKey(Key key) {
    // At either end of the text these equal the caret, so erasing there removes nothing.
    const size_t previous = previousCharacter(m_text, m_caretIndex);
    const size_t next = nextCharacter(m_text, m_caretIndex);
    switch (key) {
    case Key::Backspace:
        m_text.erase(previous, m_caretIndex - previous);
        m_caretIndex = previous;
        break;
    case Key::Delete: m_text.erase(m_caretIndex, next - m_caretIndex); break;
    case Key::Left: m_caretIndex = previous; break;
    case Key::Right: m_caretIndex = next; break;
    case Key::Home: m_caretIndex = 0; break;
    case Key::End: m_caretIndex = m_text.size(); break;
    case Key::Enter: InputDispatcher::getInstance().setFocus(nullptr); break;
    case Key::Tab: editNextField(); break;
    default: break;
    }
    refresh();
}

void TextField::onFocusLost() {
    refresh();
    if (!m_leavingScene)
        onEditingEnded();
}

void TextField::onExit() {
    // Tells onFocusLost() that the field is leaving the scene, so that losing the focus below does
    // not count as the player ending the edit.
    m_leavingScene = true;
    if (isEditing())
        InputDispatcher::getInstance().setFocus(nullptr);
    m_leavingScene = false;
    Widget::onExit();
}

void TextField::copySpecialProperties(const Widget& original) {
    const auto& field = static_cast<const TextField&>(original);
    m_placeholder = field.m_placeholder;
    m_maxLength = field.m_maxLength;
    m_inputMode = field.m_inputMode;
    m_password = field.m_password;
    // Set on the label directly, as setText() refreshes anyway.
    m_label->setStyle(field.getStyle());
    setText(field.m_text);
}

// The first tap leaves the caret at the end, ready to type on; a later one moves it.
void TextField::onClicked() {
    // Taken in the label's space, which already includes the sideways scroll. The loop walks back
    // from the end until the tap lies right of a character's middle: with three characters 10 wide
    // and a tap at 14, it passes the middles 25 and 15, stops at 5 and leaves the caret after the
    // first character. The focus is taken after the loop, or the first tap would move the caret as
    // well.
    const float x = m_label->convertToNodeSpace(getTouch().location).x;
    m_caretIndex = m_text.size();
    while (isEditing() && m_caretIndex > 0) {
        const size_t previous = previousCharacter(m_text, m_caretIndex);
        if (x > (widthUpTo(previous) + widthUpTo(m_caretIndex)) / 2)
            break;
        m_caretIndex = previous;
    }
    beginEditing();
}

std::string TextField::shownUpTo(size_t end) const {
    if (!m_password)
        return m_text.substr(0, end);
    std::string dots;
    // One dot for each character, not each byte; the end is still a byte index into the real text.
    for (size_t i = 0; i < end; i = nextCharacter(m_text, i))
        dots += kPasswordDot;
    return dots;
}

// Measured with a letter behind it, so that trailing blanks count.
float TextField::widthUpTo(size_t end) const {
    const auto widthOf = [&](const std::string& text) {
        return Label::measure(text, getStyle().fontName, getStyle().fontSize).width;
    };
    return widthOf(shownUpTo(end) + "|") - widthOf("|");
}

void TextField::editNextField() {
    std::vector<TextField*> fields;
    for (Node* sibling : getParent()->getChildren()) {
        auto* field = dynamic_cast<TextField*>(sibling);
        // This field is listed even if disabled or hidden, so the search below finds it. After the
        // last field the first follows, and a lone field picks itself.
        if (field == this || (field && field->isEnabled() && field->isVisible()))
            fields.push_back(field);
    }
    const auto next = std::ranges::find(fields, this) + 1;
    (next == fields.end() ? fields.front() : *next)->beginEditing();
}

void TextField::refresh() {
    const Size window{std::max(0.0f, getContentSize().width - 2 * getPadding()), getContentSize().height};
    m_window->setPosition({getPadding(), 0});
    m_window->setContentSize(window);
    m_label->setString(m_text.empty() ? m_placeholder : shownUpTo(m_text.size()));
    m_label->setOpacity(m_text.empty() || !isBright() ? kFaintOpacity : kOpaque);

    const float caretX = isEditing() ? widthUpTo(m_caretIndex) : 0;
    const float room = std::max(0.0f, window.width - kCaretWidth);
    // The inner minimum closes a gap at the right after text is erased; the clamp then keeps the
    // caret in the window. With room for 100 and the caret at the end of a text 250 wide, the
    // scroll becomes 150 and the caret stands at 100. Without the focus the caret counts as 0,
    // which scrolls back to the start. Both limits are held at 0 or more, so they stay in order.
    m_scroll = std::clamp(std::min(m_scroll, widthUpTo(m_text.size()) - room), std::max(0.0f, caretX - room),
                          std::max(0.0f, caretX));
    m_label->setPosition({-m_scroll, window.height / 2});
    m_caret->setPosition({caretX - m_scroll, window.height / 2});
    m_caret->setContentSize({kCaretWidth, lineHeightOf(getStyle())});
    m_caret->setBackgroundColor(getStyle().color);
    m_caret->setVisible(isEditing());

    // Restarted on each refresh, so the caret stays visible for a full interval after a key.
    unschedule(kBlinkTimer);
    if (isEditing())
        schedule(kBlinkTimer, kBlinkSeconds, [this] { m_caret->setVisible(!m_caret->isVisible()); });
}

} // namespace engine::ui
