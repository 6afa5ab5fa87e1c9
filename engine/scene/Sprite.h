#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows a picture, stretched over its content size and anchored at its centre.
class Sprite : public Node {
public:
    Sprite();
    [[nodiscard]] static RefPtr<Sprite> create() { return makeRef<Sprite>(); }
    /// Null when the picture cannot be loaded.
    [[nodiscard]] static RefPtr<Sprite> create(const std::string& file);
    [[nodiscard]] static RefPtr<Sprite> create(RefPtr<Texture> texture);

    /// Each gives the sprite the size of its new picture. A missing picture shows nothing.
    void setTexture(const std::string& file);
    void setTexture(RefPtr<Texture> texture);
    void setSpriteFrame(SpriteFrame frame);
    [[nodiscard]] Texture* getTexture() const { return m_frame.texture; }
    [[nodiscard]] const SpriteFrame& getSpriteFrame() const { return m_frame; }

    void setFlippedX(bool flipped) { change(m_flippedX, flipped); }
    void setFlippedY(bool flipped) { change(m_flippedY, flipped); }
    [[nodiscard]] bool isFlippedX() const { return m_flippedX; }
    [[nodiscard]] bool isFlippedY() const { return m_flippedY; }
    /// Shows the picture without its colours, as for a disabled control.
    void setGrey(bool grey) { change(m_grey, grey); }
    void setBlendMode(BlendMode mode) { change(m_blendMode, mode); }

protected:
    void draw(Renderer& renderer) final;
    /// Draws the frame's region of that texture over the node's bounds.
    virtual void drawPicture(Renderer& renderer, const SpriteFrame& frame);
    [[nodiscard]] BlendMode getBlendMode() const { return m_blendMode; }

private:
    SpriteFrame m_frame;
    BlendMode m_blendMode = BlendMode::Normal;
    bool m_flippedX = false;
    bool m_flippedY = false;
    bool m_grey = false;
};

} // namespace engine
