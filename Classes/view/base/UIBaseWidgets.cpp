/*
 * Finds widgets in the loaded layout, replaces or takes out some of them, and translates their
 * texts. The functions that add to the localize list only queue widgets; localize lets the derived
 * class fill the list through onLocalize, then works through it in one pass.
 */
#include "Classes/view/base/UIBase.h"

ui::Widget* UIBase::getControlByPath(std::string_view path) const {
    return getControlByPath(m_rootWidget, path);
}

ui::Widget* UIBase::getControlByPath(const ui::Widget* from, std::string_view path) {
    return from ? from->findByPath(path) : nullptr;
}

ui::Widget* UIBase::getControlByTag(int tag) const {
    return m_rootWidget->findByTag(tag);
}

void UIBase::DDX_EditBox(ui::EditBox*& out, std::string_view path, const std::string& backgroundImage,
                         engine::Rect capInsets) {
    auto* field = m_rootWidget->find<ui::TextField>(path);
    if (!field)
        return;
    const auto box =
        ui::EditBox::create(field->getContentSize(), engine::NineSlice::create(backgroundImage, capInsets));
    // Assigned before the check, so out turns null when the box cannot be created, and the field
    // then stays in place.
    out = box;
    if (!box)
        return;
    box->setName(field->getName());
    box->setPosition(field->getPosition());
    box->setAnchorPoint(field->getAnchorPoint());
    box->setMaxLength(field->getMaxLength());
    box->setStyle(field->getStyle());
    box->setPlaceholder(field->getPlaceholder());
    box->setPasswordEnabled(field->isPasswordEnabled());
    field->getParent()->addChild(box);
    // The field goes last, since its properties and its parent are read above.
    field->removeFromParent();
}

RefPtr<ui::Widget> UIBase::takeTemplate(std::string_view path) {
    // This reference keeps the widget alive once its parent lets go of it.
    RefPtr<ui::Widget> widget = &get(path);
    widget->removeFromParent();
    return widget;
}

void UIBase::addWidgetToLocalizeList(std::string_view path, bool ignoreContentSize) {
    addWidgetToLocalizeList(m_rootWidget->find(path), ignoreContentSize);
}

void UIBase::addWidgetToLocalizeList(ui::Widget* widget, bool ignoreContentSize) {
    if (widget)
        m_localizeList.push_back({widget, ignoreContentSize});
}

void UIBase::addWidgetsToLocalizeList(std::string_view parent, std::initializer_list<std::string_view> paths,
                                      bool ignoreContentSize) {
    for (const std::string_view path : paths)
        addWidgetToLocalizeList(std::string(parent).append("/").append(path), ignoreContentSize);
}

void UIBase::addTextsToLocalizeList(ui::Widget& widget) {
    // "0", "00 0" and an empty text are passed over, while "10" is queued because of its 1. The
    // children are visited either way.
    if (widget.getVisibleText().find_first_not_of(" 0") != std::string::npos)
        addWidgetToLocalizeList(&widget);
    for (ui::Widget* child : widget.getChildWidgets())
        addTextsToLocalizeList(*child);
}

void UIBase::localize() {
    onLocalize();
    for (const auto& [widget, ignoreContentSize] : std::exchange(m_localizeList, {})) {
        if (auto* text = dynamic_cast<ui::Text*>(widget)) {
            // The text on show is the key and is overwritten by its translation, so a widget
            // queued twice would be looked up by translated text the second time.
            text->setString(localize(text->getString()));
        } else if (auto* button = dynamic_cast<ui::Button*>(widget)) {
            if (!button->getTitleText().empty())
                button->setTitleText(localize(button->getTitleText()));
            if (ignoreContentSize)
                button->setIgnoreContentSize(true);
        } else if (auto* image = dynamic_cast<ui::ImageView*>(widget)) {
            // An image has no text to translate; it takes this setting whatever the flag says.
            image->setIgnoreContentSize(true);
        } else if (auto* field = dynamic_cast<ui::TextField*>(widget)) {
            field->setPlaceholder(localize(field->getPlaceholder()));
        }
    }
}
