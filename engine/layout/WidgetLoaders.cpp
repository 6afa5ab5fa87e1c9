/*
 * Maps layout attributes to widget setters. Each overload of set() returns true for a key that it
 * takes, and otherwise passes the key to its base widget's overload or returns false.
 * BuiltInLoader starts that chain at the widget's own type and then tries WidgetLoader and
 * NodeLoader. An unknown key thus ends as false, while a bad value for a known key throws from the
 * attribute itself.
 */
#include "engine/layout/WidgetLoaders.h"

#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/ui/Widgets.h"

namespace engine::layout {
namespace {

using namespace ui;

// Both limits are allowed. reject() throws, so a size outside them never reaches the return.
float fontSizeOf(const Attribute& attribute) {
    constexpr float kLargest = 400;
    const float size = attribute.asNumber();
    if (size < 1 || size > kLargest)
        attribute.reject("1 to 400");
    return size;
}

// Changes the caller's copy of a style, which the caller must set back on its widget when this
// returns true. The colour's key can be chosen because a button uses "color" for its picture and
// "titleColor" for its title.
bool setFont(TextStyle& style, const Attribute& attribute, std::string_view colorKey = "color") {
    const std::string& key = attribute.key;
    if (key == "font")
        style.fontName = attribute.value;
    else if (key == "fontSize")
        style.fontSize = fontSizeOf(attribute);
    else if (key == colorKey)
        style.color = attribute.asColor();
    else if (key == "shadow")
        style.shadowColor = attribute.asColor();
    else
        return false;
    return true;
}

bool set(Panel& panel, const Attribute& attribute) {
    if (attribute.key == "background")
        panel.setBackgroundColor(attribute.asColor());
    else if (attribute.key == "clip")
        panel.setClippingEnabled(attribute.asFlag());
    else
        return false;
    return true;
}

bool set(PictureWidget& widget, const Attribute& attribute) {
    const std::string& key = attribute.key;
    if (key == "picture") {
        // The key counts as taken even when the check returns false: the widget then keeps its
        // texture, and no unknown key is reported.
        if (checkPicture(attribute))
            widget.loadTexture(attribute.value);
    } else if (key == "slice") {
        // One value serves all four borders, so slice=12 gives 12,12,12,12, whereas three values
        // are rejected because 4 is no multiple of 3.
        const auto edges = attribute.split(4);
        widget.setBorders({edges[0].asNumber(), edges[1].asNumber(), edges[2].asNumber(), edges[3].asNumber()});
    } else if (key == "color") {
        widget.setPictureColor(attribute.asColor());
    } else if (key == "flipX") {
        widget.setFlippedX(attribute.asFlag());
    } else if (key == "flipY") {
        widget.setFlippedY(attribute.asFlag());
    } else {
        return false;
    }
    return true;
}

// shrink and ellipsis write the same overflow field, so the later one wins: shrink=yes followed by
// ellipsis=no leaves the text at Wrap.
bool set(Text& text, const Attribute& attribute) {
    using H = TextHAlignment;
    using V = TextVAlignment;
    const std::string& key = attribute.key;
    // Attributes arrive one at a time, so each starts from the present style and changes one
    // field; what earlier attributes set is kept.
    TextStyle style = text.getStyle();
    if (key == "text")
        text.setString(attribute.value);
    else if (key == "align")
        style.hAlignment = attribute.asChoice<H>({{"left", H::Left}, {"center", H::Center}, {"right", H::Right}});
    else if (key == "valign")
        style.vAlignment = attribute.asChoice<V>({{"top", V::Top}, {"center", V::Center}, {"bottom", V::Bottom}});
    else if (key == "shrink")
        style.overflow = attribute.asFlag() ? TextOverflow::Shrink : TextOverflow::Wrap;
    else if (key == "ellipsis")
        style.overflow = attribute.asFlag() ? TextOverflow::Ellipsis : TextOverflow::Wrap;
    else if (!setFont(style, attribute))
        return false;
    text.setStyle(std::move(style));
    return true;
}

// The font keys apply to the title, whose style is set back only if setFont() took the key.
// Because setFont() looks for "titleColor" here, a plain "color" falls through to the picture.
bool set(Button& button, const Attribute& attribute) {
    if (attribute.key == "text")
        button.setTitleText(attribute.value);
    else if (attribute.key == "titleOffset")
        button.setTitleOffset(attribute.asPoint());
    else if (attribute.key == "padding")
        button.setTitlePadding(attribute.asNumber());
    else if (TextStyle style = button.getTitleStyle(); setFont(style, attribute, "titleColor"))
        button.setTitleStyle(std::move(style));
    else
        return set(static_cast<PictureWidget&>(button), attribute);
    return true;
}

bool set(LoadingBar& bar, const Attribute& attribute) {
    // The cast picks the base's overload. Without it the call would choose this same function
    // again and never end.
    if (attribute.key != "percent")
        return set(static_cast<PictureWidget&>(bar), attribute);
    bar.setPercent(attribute.asNumber());
    return true;
}

// "text" sets the placeholder, not the content of the field.
bool set(TextField& field, const Attribute& attribute) {
    if (attribute.key == "text")
        field.setPlaceholder(attribute.value);
    else if (attribute.key == "maxLength")
        field.setMaxLength(attribute.asInt());
    else if (attribute.key == "password")
        field.setPasswordEnabled(attribute.asFlag());
    else if (TextStyle style = field.getStyle(); setFont(style, attribute))
        field.setStyle(std::move(style));
    else
        return false;
    return true;
}

// innerWidth and innerHeight each read the other dimension back from the view, so they can come in
// either order or alone.
bool set(ScrollView& view, const Attribute& attribute) {
    using D = ScrollView::Direction;
    const std::string& key = attribute.key;
    if (key == "direction")
        view.setDirection(
            attribute.asChoice<D>({{"vertical", D::Vertical}, {"horizontal", D::Horizontal}, {"none", D::None}}));
    else if (key == "bounce")
        view.setBounceEnabled(attribute.asFlag());
    else if (key == "innerWidth")
        view.setInnerContainerSize({attribute.asNumber(), view.getInnerContainerSize().height});
    else if (key == "innerHeight")
        view.setInnerContainerSize({view.getInnerContainerSize().width, attribute.asNumber()});
    else
        return set(static_cast<Panel&>(view), attribute);
    return true;
}

// Keys can pass through several overloads: "background" on a list goes from here to ScrollView's
// and is taken by Panel's.
bool set(ListView& list, const Attribute& attribute) {
    if (attribute.key == "gap")
        list.setItemsMargin(attribute.asNumber());
    else if (attribute.key == "padding")
        list.setPadding(attribute.asNumber());
    else
        return set(static_cast<ScrollView&>(list), attribute);
    return true;
}

// The overloads of set() must be declared above this template, since a lookup by argument type
// does not reach into the unnamed namespace.
template <typename T>
class BuiltInLoader : public LoaderOf<T, WidgetLoader> {
public:
    bool setAttribute(Node& node, const Attribute& attribute) const override {
        // The cast is unchecked, so the node must be a T. The widget's own overload goes first and
        // wins over WidgetLoader for a key that both know.
        return set(static_cast<T&>(node), attribute) || WidgetLoader::setAttribute(node, attribute);
    }
};

// Makes one short-lived widget of each type to ask for its description, which becomes the kind
// that layouts write. The kinds that widgetKindOf() returns must match these descriptions.
template <typename... Widgets>
void registerBuiltIn(NodeLoaderLibrary& library) {
    (library.registerLoader(Widgets::create()->getDescription(), makeRef<BuiltInLoader<Widgets>>()), ...);
}

} // namespace

RefPtr<Node> WidgetLoader::createNode() const {
    return Widget::create();
}

// The flag is inverted: disabled=yes calls setEnabled(false). The unchecked cast obliges a derived
// loader to create nothing but widgets.
bool WidgetLoader::setAttribute(Node& node, const Attribute& attribute) const {
    if (attribute.key != "disabled")
        return NodeLoader::setAttribute(node, attribute);
    static_cast<Widget&>(node).setEnabled(!attribute.asFlag());
    return true;
}

void registerWidgetLoaders(NodeLoaderLibrary& library) {
    // A bare widget has no overload of set(), so it is registered with WidgetLoader itself instead
    // of through BuiltInLoader.
    library.registerLoader("Widget", makeRef<WidgetLoader>());
    registerBuiltIn<Panel, ImageView, Text, Button, LoadingBar, TextField, ScrollView, ListView>(library);
}

// The underscore is part of the prefix and case counts: "Button_Play" gives Button, but "Button"
// gives nothing. No prefix here begins another, so their order does not matter. The views returned
// point to literals and stay valid.
std::string_view widgetKindOf(std::string_view name) {
    constexpr std::pair<std::string_view, std::string_view> kKinds[] = {{"Panel_", "Panel"},
                                                                        {"Template_", "Panel"},
                                                                        {"ImageView_", "ImageView"},
                                                                        {"Image_", "ImageView"},
                                                                        {"Label_", "Text"},
                                                                        {"Button_", "Button"},
                                                                        {"TextField_", "TextField"},
                                                                        {"LoadingBar_", "LoadingBar"},
                                                                        {"ScrollView_", "ScrollView"},
                                                                        {"ListView_", "ListView"}};
    for (const auto& [prefix, kind] : kKinds) {
        if (name.starts_with(prefix))
            return kind;
    }
    return {};
}

} // namespace engine::layout
