#include "framework/core/resources/ImageLoader.h"

#include "engine/render/TextureCache.h"
#include "framework/core/net/HttpMan.h"
#include "framework/core/resources/ImageCache.h"
#include "framework/core/util/CommonUtils.h"

namespace qel {

engine::RefPtr<ImageLoader> ImageLoader::create(std::string url, NodePtr placeholder, bool saveToCache,
                                                NodePtr failureNode, engine::Size size) {
    auto node = engine::makeRef<ImageLoader>();
    node->init(std::move(url), std::move(placeholder), saveToCache, std::move(failureNode), size);
    return node;
}

bool ImageLoader::clearLocalCache(int64_t limit) {
    return ImageCache::clearWhenFull(limit);
}

ImageLoader::~ImageLoader() {
    forgetLoader();
}

void ImageLoader::init(std::string url, NodePtr placeholder, bool saveToCache, NodePtr failureNode, engine::Size size) {
    m_url = std::move(url);
    m_cachePath = ImageCache::getPathFor(m_url);
    m_saveToCache = saveToCache;
    m_placeholder = std::move(placeholder);
    m_failureNode = std::move(failureNode);
    m_size = size;

    addChild(m_placeholder);
    if (m_failureNode) {
        addChild(m_failureNode);
        m_failureNode->setVisible(false);
    }
}

void ImageLoader::load() {
    forgetLoader();
    if (auto texture = engine::TextureCache::getInstance().tryAddImage(m_cachePath))
        return onLoadTexture(std::move(texture));

    m_loader = URLLoader::newInstance();
    m_loader->setAutoDelete(true);
    m_loader->addEventListener(kEventTypeLoadComplete, this, &ImageLoader::onEventLoadComplete);
    m_loader->addEventListener(kEventTypeLoadFailed, this, &ImageLoader::onEventLoadFail);
    m_loader->get(m_url, {}, URLLoader::kDownloadTimeout, HttpMan::kDownloadQueue);
}

void ImageLoader::onEventLoadComplete(const URLLoadEvent& event) {
    const auto image = engine::Image::decode(event.loader.getContent());
    forgetLoader();
    auto texture = image ? engine::TextureCache::getInstance().addImage(*image, m_cachePath) : nullptr;
    if (!texture)
        return onLoadFail();
    // A picture that cannot be kept is shown all the same.
    if (m_saveToCache && CommonUtils::mkdir(m_cachePath))
        static_cast<void>(image->save(m_cachePath));
    onLoadTexture(std::move(texture));
}

void ImageLoader::onEventLoadFail() {
    forgetLoader();
    onLoadFail();
}

void ImageLoader::onLoadTexture(engine::RefPtr<engine::Texture> texture) {
    const auto sprite = engine::Sprite::create(std::move(texture));
    if (!sprite)
        return onLoadFail();
    removeChild(m_placeholder);
    removeChild(m_failureNode);
    if (m_size != engine::Size())
        sprite->setScale(m_size.width / sprite->getContentSize().width,
                         m_size.height / sprite->getContentSize().height);
    addChild(sprite);
    onLoadSprite(*sprite);
}

void ImageLoader::onLoadFail() {
    if (!m_failureNode)
        return;
    removeChild(m_placeholder);
    m_failureNode->setVisible(true);
}

void ImageLoader::forgetLoader() {
    if (const auto loader = std::exchange(m_loader, nullptr))
        loader->removeAllForListener(this);
}

} // namespace qel
