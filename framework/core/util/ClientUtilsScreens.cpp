#include "framework/core/util/ClientUtils.h"

#include "engine/scene/Label.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/RenderTexture.h"
#include "framework/core/util/Random.h"

namespace qel {
namespace {

using engine::Label;
using engine::Node;
using engine::RefPtr;
using engine::Size;

float randomStep(float length) {
    return static_cast<float>(Random::i32RandomUniform(std::max(static_cast<int>(length) - 1, 0)));
}

/// Scales the type by the ratio of the room that there is to the room that the label takes.
void fitFontSize(Label& label, float ratio, float maxFontSize) {
    const float fontSize = label.getStyle().fontSize;
    if (ratio < 1 || (ratio > 1 && fontSize < maxFontSize))
        label.setFontSize(std::min(fontSize * ratio, maxFontSize));
}

RefPtr<Label> createWrappedLabel(const std::string& text, const std::string& fontName, float fontSize, float width,
                                 engine::TextHAlignment horizontal, engine::TextVAlignment vertical) {
    auto label = Label::create(text, fontName, fontSize);
    label->setDimensions({width, 0});
    label->setAlignment(horizontal, vertical);
    return label;
}

} // namespace

engine::Vec2 ClientUtils::randomPos(const engine::Rect& area) {
    return {area.x + randomStep(area.width), area.y + randomStep(area.height)};
}

void ClientUtils::adjustFontSize(Label& label, float maxWidth) {
    adjustFontSize(label, maxWidth, label.getStyle().fontSize);
}

void ClientUtils::adjustFontSize(Label& label, float maxWidth, float maxFontSize) {
    fitFontSize(label, maxWidth / label.getContentSize().width, maxFontSize);
}

void ClientUtils::adjustFontSize(Label& label, float maxWidth, float maxHeight, float maxFontSize) {
    const Size size = label.getContentSize();
    fitFontSize(label, std::min(maxWidth / size.width, maxHeight / size.height), maxFontSize);
}

RefPtr<engine::Texture> ClientUtils::snapshot(Node& node) {
    return engine::renderToTexture(node);
}

Size ClientUtils::calcContentSize(const std::string& text, const std::string& fontName, float fontSize, float width,
                                  engine::TextHAlignment horizontal, engine::TextVAlignment vertical) {
    return createWrappedLabel(text, fontName, fontSize, width, horizontal, vertical)->getTextSize();
}

RefPtr<Node> ClientUtils::createScale9Text(const std::string& text, const std::string& fontName, float fontSize,
                                           engine::Color color, engine::TextHAlignment horizontal,
                                           engine::TextVAlignment vertical, const std::string& backgroundImage,
                                           float insetLeft, float insetTop, float insetRight, float insetBottom,
                                           float margin, float width) {
    const auto label = createWrappedLabel(text, fontName, fontSize, width, horizontal, vertical);
    const Size size = label->getTextSize();
    label->setDimensions(size);
    auto node = Node::create();
    node->setContentSize(size);

    if (const auto background = engine::NineSlice::create(backgroundImage)) {
        const Size picture = background->getContentSize();
        background->setCapInsets(
            {insetLeft, insetTop, picture.width - insetLeft - insetRight, picture.height - insetTop - insetBottom});
        background->setContentSize({size.width + 2 * margin, size.height + 2 * margin});
        background->setPosition(size.center());
        node->addChild(background);
    }
    label->setTextColor(color);
    label->setPosition(size.center());
    node->addChild(label);
    return node;
}

void ClientUtils::setCascadeColorEnabledRecursively(Node& node, bool enabled) {
    node.setCascadeColor(enabled);
    for (const auto& child : node.getChildren())
        setCascadeColorEnabledRecursively(*child, enabled);
}

void ClientUtils::setCascadeOpacityEnabledRecursively(Node& node, bool enabled) {
    node.setCascadeOpacity(enabled);
    for (const auto& child : node.getChildren())
        setCascadeOpacityEnabledRecursively(*child, enabled);
}

} // namespace qel
