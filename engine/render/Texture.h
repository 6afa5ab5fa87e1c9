#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"

namespace engine {

enum class BlendMode { Normal, Additive };

/// A picture that can be drawn. It never changes.
class Texture : public Ref {
public:
    explicit Texture(Image image, float pixelsPerPoint = 1);
    [[nodiscard]] static RefPtr<Texture> create(Image image, float pixelsPerPoint = 1);

    [[nodiscard]] const Image& getImage() const { return m_image; }
    /// In points.
    [[nodiscard]] Size getSize() const;
    [[nodiscard]] float getPixelsPerPoint() const { return m_pixelsPerPoint; }
    [[nodiscard]] bool isOpaque() const { return m_opaque; }
    /// Whether every pixel is the same, as in a layer that dims what lies behind it.
    [[nodiscard]] bool isOneColor() const { return m_oneColor; }
    /// The same picture without its colours.
    [[nodiscard]] RefPtr<Texture> getGrey() const;

private:
    Image m_image;
    float m_pixelsPerPoint;
    bool m_opaque;
    bool m_oneColor = false;
    mutable RefPtr<Texture> m_grey;
};

/// A region of a texture.
struct SpriteFrame {
    RefPtr<Texture> texture;
    PixelRect region;

    /// The whole of a texture, or nothing for null.
    [[nodiscard]] static SpriteFrame of(RefPtr<Texture> texture);
    /// The place in the texture of a point given in fractions of the region, from its bottom left.
    [[nodiscard]] Vec2 texelAt(Vec2 fraction) const;
    /// In points.
    [[nodiscard]] Size getSize() const;
};

} // namespace engine
