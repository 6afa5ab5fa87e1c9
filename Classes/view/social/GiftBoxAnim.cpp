/*
 * Loads a gift scene through a loader of its own and ties it to the code. The scene's names are
 * matched to the picture node and to the exit callback, which tells the parent UIGiftAnim that the
 * gift has arrived.
 */
#include "Classes/view/social/GiftBoxAnim.h"

#include "Classes/view/social/UIGiftAnim.h"
#include "engine/base/Log.h"
#include "framework/widgets/scenes/CustomNodeLoaderLibrary.h"
#include "framework/widgets/scenes/SimpleDocRootLoader.h"

RefPtr<GiftBoxAnim> GiftBoxAnim::createNode(bool send) {
    return GiftBoxAnimLoader::getInstance().loadNode(send ? "ccb/giftsend.ccbi" : "ccb/gift.ccbi", nullptr);
}

void GiftBoxAnim::setGiftIcon(const std::string& file) {
    if (m_icon)
        m_icon->setTexture(file);
}

void GiftBoxAnim::callbackExit(Node*) {
    // Under another kind of parent, or none, the cast gives null and nothing is reported.
    if (auto* layer = dynamic_cast<UIGiftAnim*>(getParent()))
        layer->onGiftIconReach();
}

bool GiftBoxAnim::onAssignMember(Ref* target, std::string_view name, Node* node) {
    if (target == this && name == "01") {
        m_icon = dynamic_cast<engine::Sprite*>(node);
        if (!m_icon)
            engine::log("error:Classes/view/UIGiftAnim, onAssignMember, line 72: the gift's picture is no sprite");
    }
    return true;
}

GiftBoxAnim::Callback GiftBoxAnim::onResolveCall(Ref* target, std::string_view name) {
    if (target == this && name == "callbackExit")
        return std::bind_front(&GiftBoxAnim::callbackExit, this);
    return {};
}

GiftBoxAnimLoader& GiftBoxAnimLoader::getInstance() {
    // The lambda runs on the first call only, so the loader is registered once, before createNode
    // reads its first file.
    static const RefPtr<GiftBoxAnimLoader> s_instance = [] {
        auto loader = engine::makeRef<GiftBoxAnimLoader>();
        qel::CustomNodeLoaderLibrary::getLibrary().registerLoader("GiftBoxAnim", loader);
        return loader;
    }();
    return *s_instance;
}

RefPtr<GiftBoxAnim> GiftBoxAnimLoader::loadNode(const std::string& file, Ref* owner) const {
    const RefPtr<Node> root = qel::SimpleDocRootLoader::loadNode(file, owner);
    // A root of another type turns into null; otherwise the returned pointer takes its own
    // reference before root lets go.
    return dynamic_cast<GiftBoxAnim*>(root.get());
}
