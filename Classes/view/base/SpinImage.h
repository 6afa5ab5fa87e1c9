#pragma once

#include "Classes/view/base/Reel.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

/// A slot reel of pictures, each filling the widget, that spins and lands on a chosen one.
class SpinImage : public engine::ui::Widget {
public:
    SpinImage();
    ~SpinImage() override;
    [[nodiscard]] static engine::RefPtr<SpinImage> create() { return engine::makeRef<SpinImage>(); }

    void addImage(const std::string& file);
    /// Both also evict from the texture cache what they remove.
    void removeImage(int index);
    void removeAllImages();
    void setCurImage(int index);

    /// With `hideTarget` the target stays off the reel until it brakes. False while it spins, or without that picture.
    bool spinTo(int index, bool hideTarget);
    /// Spins until `stopTo` names a picture.
    void spinUp();
    /// Adds a picture and lands on it, once the reel has cruised for its time.
    void stopTo(const std::string& file);
    [[nodiscard]] bool isSpinning() const { return m_isSpinning; }
    void setEndHandler(std::function<void()> handler) { m_endHandler = std::move(handler); }

    void onEnter() override;
    void update(float seconds) override;
    [[nodiscard]] std::string getDescription() const override { return "SpinImage"; }

protected:
    [[nodiscard]] engine::RefPtr<Widget> createCloneInstance() const override { return create(); }
    void copySpecialProperties(const Widget& original) override;
    void onSizeChanged() override;

private:
    struct Picture {
        std::string file;
        engine::RefPtr<engine::Texture> texture;
    };

    [[nodiscard]] int getImageCount() const { return static_cast<int>(m_images.size()); }
    void startSpin(std::optional<int> target);
    void stopSpin();
    /// Shows a picture moved down by a share of the height, with the next one above it.
    void showImage(int index, float fraction);

    int m_curImage = 0;
    std::optional<int> m_targetImage = 0;
    bool m_isSpinning = false;
    std::vector<Picture> m_images;
    std::optional<Picture> m_hiddenImage;
    Reel m_reel;
    engine::RefPtr<engine::ClippingNode> m_clipper = engine::ClippingNode::create();
    engine::RefPtr<engine::Sprite> m_shown = engine::Sprite::create();
    engine::RefPtr<engine::Sprite> m_next = engine::Sprite::create();
    std::function<void()> m_endHandler;
};
