#pragma once

#include "engine/scene/NineSlice.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// The widths of a sliced picture's four edges, which do not stretch.
struct Borders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// A widget that shows a picture over its whole size. Where it is given no size, it has the picture's.
class PictureWidget : public Widget {
public:
    /// A picture that cannot be loaded is logged, and nothing shows. The slicing stays as it is.
    void loadTexture(const std::string& file);
    void setSpriteFrame(SpriteFrame frame);
    /// Empty when the picture did not come from `loadTexture`.
    [[nodiscard]] const std::string& getTextureFile() const { return m_file; }
    [[nodiscard]] Texture* getTexture() const { return m_picture->getTexture(); }

    /// Slices the picture, so that its corners keep their size.
    void setBorders(Borders borders);
    /// The same for the present picture, by its middle as NineSlice takes it.
    void setCapInsets(Rect capInsets);
    /// Multiplies the picture alone, unlike the widget's colour, which the children take on.
    void setPictureColor(Color color);
    void setFlippedX(bool flipped) { m_picture->setFlippedX(flipped); }
    void setFlippedY(bool flipped) { m_picture->setFlippedY(flipped); }

protected:
    /// The picture goes into `holder`, or else directly into the widget.
    explicit PictureWidget(const RefPtr<Node>& holder = nullptr);

    [[nodiscard]] NineSlice& picture() const { return *m_picture; }
    void copySpecialProperties(const Widget& original) override;
    [[nodiscard]] Size fitSize(Size given) override;
    void onSizeChanged() override { layOutPicture(); }
    void onStateChanged() override { m_picture->setGrey(!isBright()); }
    virtual void layOutPicture() { m_picture->setContentSize(getContentSize()); }

private:
    void updatePicture();

    RefPtr<NineSlice> m_picture = NineSlice::create();
    std::string m_file;
    std::optional<Borders> m_borders;
};

} // namespace engine::ui
