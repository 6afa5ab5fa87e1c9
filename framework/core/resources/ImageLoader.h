#pragma once

#include "engine/scene/Sprite.h"
#include "framework/core/net/URLLoader.h"

namespace qel {

/// A node that shows the picture at a URL: a placeholder while it loads, and another node, if given, when it fails.
class ImageLoader : public engine::Node {
public:
    using NodePtr = engine::RefPtr<engine::Node>;

    /// A size of zero stands for the picture's own.
    [[nodiscard]] static engine::RefPtr<ImageLoader> create(std::string url, NodePtr placeholder, bool saveToCache,
                                                            NodePtr failureNode = nullptr, engine::Size size = {});
    /// Empties the ImageCache when it holds `limit` bytes or more.
    static bool clearLocalCache(int64_t limit);

    ~ImageLoader() override;

    void init(std::string url, NodePtr placeholder, bool saveToCache, NodePtr failureNode, engine::Size size);
    /// Shows the cached picture at once, or else starts the download.
    void load();

protected:
    /// Called once the picture's sprite has been added.
    virtual void onLoadSprite(engine::Sprite&) {}

private:
    void onEventLoadComplete(const URLLoadEvent& event);
    void onEventLoadFail();
    void onLoadTexture(engine::RefPtr<engine::Texture> texture);
    void onLoadFail();
    void forgetLoader();

    std::string m_url;
    std::string m_cachePath;
    std::shared_ptr<URLLoader> m_loader;
    bool m_saveToCache = false;
    NodePtr m_placeholder;
    NodePtr m_failureNode;
    engine::Size m_size;
};

} // namespace qel
