#include "engine/render/TextureCache.h"

#include "engine/app/Director.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace engine {

TextureCache& TextureCache::getInstance() {
    static Immortal<TextureCache> instance;
    return *instance;
}

RefPtr<Texture> TextureCache::addImage(const std::string& file) {
    auto texture = tryAddImage(file);
    if (!texture)
        log("error:TextureCache::addImage, missing or unreadable picture {}", file);
    return texture;
}

RefPtr<Texture> TextureCache::tryAddImage(const std::string& file) {
    if (auto cached = getTexture(file))
        return cached;
    const FileUtils& files = FileUtils::getInstance();
    if (!files.isFileExist(file))
        return nullptr;
    const Data data = files.getDataFromFile(file);
    auto image = Image::decode({reinterpret_cast<const char*>(data.data()), data.size()});
    return image ? addImage(std::move(*image), file) : nullptr;
}

RefPtr<Texture> TextureCache::addImage(Image image, const std::string& key) {
    return m_textures[key] = Texture::create(std::move(image), Director::getInstance().getContentScaleFactor());
}

RefPtr<Texture> TextureCache::getTexture(const std::string& key) const {
    const auto found = m_textures.find(key);
    return found != m_textures.end() ? found->second : nullptr;
}

} // namespace engine
