/*
 * Reads a scene file into a detached node tree and connects it to the code around it. `build`
 * makes the tree, resolves the timelines' calls, hands out members, notifies listeners and starts
 * autoplay, in that order. Root and owner are both asked through optional interfaces, the root
 * first.
 */
#include "engine/layout/SceneReader.h"

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/layout/Timeline.h"
#include "engine/layout/TreeBuilder.h"

namespace engine::layout {
namespace {

bool assign(Ref* target, const Member& member) {
    // A null target also casts to null, so a missing owner simply takes nothing.
    auto* assigner = dynamic_cast<MemberAssigner*>(target);
    return assigner && assigner->onAssignMember(target, member.name, member.node);
}

std::function<void()> resolve(Ref* target, const std::string& name, Node* sender) {
    auto* resolver = dynamic_cast<SelectorResolver*>(target);
    if (auto callback = resolver ? resolver->onResolveCall(target, name) : nullptr)
        return [callback = std::move(callback), sender] { callback(sender); };
    return nullptr;
}

} // namespace

RefPtr<Node> SceneReader::readNodeGraph(const std::string& file, Ref* owner, std::optional<Size> parentSize) const {
    try {
        return build(file, owner, parentSize.value_or(Director::getInstance().getWinSize()));
    } catch (const LayoutError& error) {
        log("error:{}", error.what());
        return nullptr;
    }
}

RefPtr<Scene> SceneReader::readScene(const std::string& file, Ref* owner, std::optional<Size> parentSize) const {
    const RefPtr<Node> root = readNodeGraph(file, owner, parentSize);
    if (!root)
        return nullptr;
    auto scene = Scene::create();
    scene->addChild(root);
    return scene;
}

RefPtr<Node> SceneReader::build(const std::string& file, Ref* owner, Size parentSize) const {
    const Document document = loadDocument(file);
    // Placement and key frames are measured against a parent, so a temporary one lends its size.
    auto standInParent = Node::create();
    standInParent->setContentSize(parentSize);
    TreeBuilder builder(m_library);
    RefPtr<Node> root = &builder.build(document.root, *standInParent);

    std::vector<Timeline> timelines;
    for (const Element& element : document.timelines) {
        timelines.emplace_back(element, *root, [&](const std::string& name) {
            auto function = resolve(root, name, root);
            return function ? function : resolve(owner, name, root);
        });
    }
    // Must wait for the timelines, whose constructor reads the parent's size. The `RefPtr` keeps
    // the root alive once it is detached.
    root->removeFromParent();

    for (const Member& member : builder.getMembers()) {
        if (!assign(root, member))
            assign(owner, member);
    }
    // Listeners run after the members are assigned, so they can use them.
    for (const auto& [node, loader] : builder.getLoadedNodes()) {
        if (auto* listener = dynamic_cast<NodeLoaderListener*>(node.get()))
            listener->onNodeLoaded(node, loader);
    }
    // Playing copies the curves and calls into the action, so these local timelines may go away
    // afterwards.
    for (const Timeline& timeline : timelines) {
        if (timeline.playsByItself())
            timeline.play(*root);
    }
    return root;
}

} // namespace engine::layout
