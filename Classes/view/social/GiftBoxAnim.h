#pragma once

#include "Classes/view/base/EngineNames.h"
#include "engine/layout/SceneReader.h"
#include "engine/scene/Sprite.h"

/// The root of a scene file in which a gift is wrapped or unwrapped. It plays by itself on a UIGiftAnim.
class GiftBoxAnim : public Node,
                    public engine::layout::MemberAssigner,
                    public engine::layout::SelectorResolver,
                    public engine::layout::NodeLoaderListener {
public:
    [[nodiscard]] static RefPtr<GiftBoxAnim> create() { return engine::makeRef<GiftBoxAnim>(); }
    /// Loads the scene of a gift that leaves, or else of one that arrives; null when that fails.
    [[nodiscard]] static RefPtr<GiftBoxAnim> createNode(bool send);

    void setGiftIcon(const std::string& file);
    /// The scene has ended.
    void callbackExit(Node* sender);

    bool onAssignMember(Ref* target, std::string_view name, Node* node) override;
    Callback onResolveCall(Ref* target, std::string_view name) override;
    void onNodeLoaded(Node*, const engine::layout::NodeLoader*) override {}

private:
    RefPtr<engine::Sprite> m_icon;
};

/// Reads the scene files whose root is a GiftBoxAnim.
class GiftBoxAnimLoader : public engine::layout::LoaderOf<GiftBoxAnim> {
public:
    /// The first use registers it in the shared library of loaders.
    static GiftBoxAnimLoader& getInstance();

    /// Null when the file cannot be read or has another root.
    [[nodiscard]] RefPtr<GiftBoxAnim> loadNode(const std::string& file, Ref* owner) const;
};
