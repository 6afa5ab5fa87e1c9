/*
 * Creates nodes and applies the attributes of a file to them, one key at a time. A specialised
 * loader handles its own keys first and passes the rest to `NodeLoader`, whose false marks a key
 * that nobody knows. Malformed values are left to the `Attribute` parsers, while a missing picture
 * is only logged and the node is kept without it.
 */
#include "engine/layout/NodeLoader.h"

#include "engine/base/Log.h"
#include "engine/controls/ControlButton.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <set>

namespace engine::layout {
namespace {

// A comma decides the form: "0.5,1" is read as a point, while "top" is looked up by name and gives
// the same anchor, the middle of the upper edge.
Vec2 anchorOf(const Attribute& attribute) {
    if (attribute.value.find(',') != std::string::npos)
        return attribute.asPoint();
    constexpr float kMiddle = kAnchorCenter.x;
    return attribute.asChoice<Vec2>({{"center", kAnchorCenter},
                                     {"left", {0, kMiddle}},
                                     {"right", {1, kMiddle}},
                                     {"top", {kMiddle, 1}},
                                     {"bottom", {kMiddle, 0}},
                                     {"topLeft", {0, 1}},
                                     {"topRight", {1, 1}},
                                     {"bottomLeft", {0, 0}},
                                     {"bottomRight", {1, 0}}});
}

} // namespace

bool NodeLoader::setAttribute(Node& node, const Attribute& attribute) const {
    const std::string& key = attribute.key;
    if (key == "anchor")
        node.setAnchorPoint(anchorOf(attribute));
    else if (key == "hidden")
        node.setVisible(!attribute.asFlag());
    else if (key == "touch")
        node.setTouchEnabled(attribute.asFlag());
    else if (key == "z")
        node.setZOrder(attribute.asInt());
    else if (key == "tag")
        node.setTag(attribute.asInt());
    else if (key == "scale")
        node.setScale(attribute.asPoint().x, attribute.asPoint().y);
    else if (key == "rotation")
        node.setRotation(attribute.asNumber());
    else if (key == "opacity")
        node.setOpacity(attribute.asOpacity());
    else if (key == "tint")
        node.setColor(attribute.asColor());
    else
        return false;
    return true;
}

RefPtr<Node> LayerLoader::createNode() const {
    return Layer::create();
}

RefPtr<Node> SpriteLoader::createNode() const {
    return Sprite::create();
}

bool SpriteLoader::setAttribute(Node& node, const Attribute& attribute) const {
    // The cast is unchecked and relies on the node coming from this loader's `createNode`, or from
    // a subclass loader that makes a kind of `Sprite`.
    auto& sprite = static_cast<Sprite&>(node);
    if (attribute.key == "picture") {
        // The key counts as known even when the picture is missing, so the caller gets true and
        // can go on with the next attribute.
        if (checkPicture(attribute))
            sprite.setTexture(attribute.value);
    } else if (attribute.key == "flipX") {
        sprite.setFlippedX(attribute.asFlag());
    } else if (attribute.key == "flipY") {
        sprite.setFlippedY(attribute.asFlag());
    } else {
        return NodeLoader::setAttribute(node, attribute);
    }
    return true;
}

RefPtr<Node> ControlButtonLoader::createNode() const {
    return makeRef<ControlButton>();
}

bool ControlButtonLoader::setAttribute(Node& node, const Attribute& attribute) const {
    auto& button = static_cast<ControlButton&>(node);
    if (attribute.key == "picture") {
        if (checkPicture(attribute))
            button.setBackground(NineSlice::create(attribute.value));
    } else if (attribute.key == "text") {
        // The text gets a label of its own, so a second text attribute replaces the first label
        // instead of editing it.
        const auto label = Label::create();
        label->setString(attribute.value);
        button.setLabel(label);
    } else {
        return NodeLoader::setAttribute(node, attribute);
    }
    return true;
}

bool checkPicture(const Attribute& attribute) {
    if (TextureCache::getInstance().tryAddImage(attribute.value))
        return true;
    // A style's picture is asked for by every widget of that style.
    static std::set<std::string> s_reported;
    // Made only for its message and never thrown, so a missing picture does not end the reading.
    const LayoutError error(attribute.location, "missing picture '{}'", attribute.value);
    // The message includes the place in the file, so a repeated line is logged once per run, but
    // the same picture missing on another line is logged again.
    if (s_reported.insert(error.what()).second)
        log("error:{}", error.what());
    return false;
}

} // namespace engine::layout
