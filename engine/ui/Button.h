#pragma once

#include "engine/scene/Label.h"
#include "engine/ui/PictureWidget.h"

namespace engine::ui {

/// A picture with a title. It sinks while it is pressed and is grey while it is not bright.
class Button : public PictureWidget {
public:
    Button();
    [[nodiscard]] static RefPtr<Button> create() { return makeRef<Button>(); }

    /// The title keeps to one line, and shrinks when the button is too narrow for it.
    [[nodiscard]] const std::string& getTitleText() const { return m_title->getString(); }
    void setTitleText(std::string text);
    [[nodiscard]] const TextStyle& getTitleStyle() const { return m_title->getStyle(); }
    void setTitleStyle(TextStyle style);
    /// From the button's centre.
    void setTitleOffset(Vec2 offset);
    /// The least room at either side of the title.
    void setTitlePadding(float padding);

    [[nodiscard]] std::string getVisibleText() const override { return getTitleText(); }
    [[nodiscard]] std::string getDescription() const override { return "Button"; }

protected:
    [[nodiscard]] RefPtr<Widget> createCloneInstance() const override { return create(); }
    void copySpecialProperties(const Widget& original) override;
    [[nodiscard]] Size fitSize(Size given) override;
    [[nodiscard]] Transform getDrawnTransform() const override;
    void onSizeChanged() override;
    void onStateChanged() override;

private:
    void layOutTitle();

    RefPtr<Label> m_title = Label::create();
    Vec2 m_titleOffset;
    float m_titlePadding = 0;
};

} // namespace engine::ui
