/*
 * Renders a node in software: its visit records into a Renderer, SoftwarePainter paints the result
 * into an Image, and the pixels become a new Texture.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/render/Renderer.h"
#include "engine/render/SoftwarePainter.h"
#include "engine/render/pixels/Filters.h"

namespace engine {

RefPtr<Texture> renderToTexture(Node& node) {
    const Size size = node.getContentSize();
    // Written as a negated conjunction so that a NaN side is refused too.
    if (!(size.width >= 1 && size.width <= Image::kMaxSide && size.height >= 1 && size.height <= Image::kMaxSide))
        return nullptr;
    Image image(static_cast<int>(size.width), static_cast<int>(size.height));
    // Flips the vertical axis, y becoming height - y.
    Renderer renderer(image.getBounds(), {{1, 0}, {0, -1}, {0, static_cast<float>(image.getHeight())}});
    renderer.transform(node.getTransform().inverse());
    node.visit(renderer);
    SoftwarePainter::paintOnce(renderer.finish(), image, image.getBounds());
    unpremultiply(image);
    return Texture::create(std::move(image));
}

} // namespace engine
