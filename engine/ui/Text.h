#pragma once

#include "engine/scene/Label.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// A text. Its content size is the area that it is laid out in, and follows the letters on a side that was not given.
class Text : public Widget {
public:
    Text();
    [[nodiscard]] static RefPtr<Text> create() { return makeRef<Text>(); }
    [[nodiscard]] static RefPtr<Text> create(std::string text, std::string fontName, float fontSize);

    [[nodiscard]] const std::string& getString() const { return m_label->getString(); }
    void setString(std::string text);

    [[nodiscard]] const TextStyle& getStyle() const { return m_label->getStyle(); }
    /// A text that shrinks or ends in an ellipsis stays on one line unless it is given a height.
    void setStyle(TextStyle style);
    void setFontName(std::string name);
    void setFontSize(float size);
    void setTextColor(Color color) { m_label->setTextColor(color); }
    void setAlignment(TextHAlignment horizontal, TextVAlignment vertical) {
        m_label->setAlignment(horizontal, vertical);
    }

    [[nodiscard]] std::string getVisibleText() const override { return getString(); }
    [[nodiscard]] std::string getDescription() const override { return "Text"; }

protected:
    [[nodiscard]] RefPtr<Widget> createCloneInstance() const override { return create(); }
    void copySpecialProperties(const Widget& original) override;
    [[nodiscard]] Size fitSize(Size given) override;

private:
    RefPtr<Label> m_label = Label::create();
};

/// The height of one line of text in that style.
[[nodiscard]] float lineHeightOf(const TextStyle& style);

} // namespace engine::ui
