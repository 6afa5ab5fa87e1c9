#pragma once

#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/ui/Panel.h"

namespace engine::ui {

/// One line of text that the player edits. A tap gives it the focus; Enter or a touch elsewhere takes that away.
class TextField : public Widget, public TextInputTarget {
public:
    enum class InputMode { SingleLine, Numeric };

    TextField();
    [[nodiscard]] static RefPtr<TextField> create() { return makeRef<TextField>(); }

    [[nodiscard]] const std::string& getText() const { return m_text; }
    void setText(std::string text);
    [[nodiscard]] const std::string& getPlaceholder() const { return m_placeholder; }
    void setPlaceholder(std::string text);
    /// The placeholder has the same style, only fainter.
    [[nodiscard]] const TextStyle& getStyle() const { return m_label->getStyle(); }
    void setStyle(TextStyle style);

    /// How many characters can be typed; 0 is no limit.
    [[nodiscard]] int getMaxLength() const { return m_maxLength; }
    void setMaxLength(int characters) { m_maxLength = characters; }
    [[nodiscard]] bool isPasswordEnabled() const { return m_password; }
    void setPasswordEnabled(bool password);
    void setInputMode(InputMode mode) { m_inputMode = mode; }

    [[nodiscard]] bool isEditing() const;
    void beginEditing();

    void onTextInput(std::string_view utf8) override;
    void onEditingKey(Key key) override;
    void onFocusLost() override;
    void onExit() override;

    /// The placeholder while the field is empty, and dots for a password.
    [[nodiscard]] std::string getVisibleText() const override { return m_label->getString(); }
    [[nodiscard]] std::string getDescription() const override { return "TextField"; }

protected:
    [[nodiscard]] RefPtr<Widget> createCloneInstance() const override { return create(); }
    void copySpecialProperties(const Widget& original) override;
    void onSizeChanged() override { refresh(); }
    void onStateChanged() override { refresh(); }
    void onClicked() override;

    /// The player has left the field.
    virtual void onEditingEnded() {}
    /// The room at either side of the text.
    [[nodiscard]] virtual float getPadding() const { return 0; }

private:
    /// What shows for the text before that byte, and how wide that is.
    [[nodiscard]] std::string shownUpTo(size_t end) const;
    [[nodiscard]] float widthUpTo(size_t end) const;
    void editNextField();
    void refresh();

    RefPtr<ClippingNode> m_window = ClippingNode::create();
    RefPtr<Label> m_label = Label::create();
    RefPtr<Panel> m_caret = Panel::create();
    std::string m_text;
    std::string m_placeholder;
    /// In bytes.
    size_t m_caretIndex = 0;
    /// How far a long text is pushed out to the left.
    float m_scroll = 0;
    int m_maxLength = 0;
    InputMode m_inputMode = InputMode::SingleLine;
    bool m_password = false;
    bool m_leavingScene = false;
};

} // namespace engine::ui
