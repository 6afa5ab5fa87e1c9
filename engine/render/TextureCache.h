#pragma once

#include "engine/render/Texture.h"

#include <unordered_map>

namespace engine {

/// Loads each picture once, through the file utilities. Evicting a texture never frees one that is in use.
class TextureCache {
public:
    static TextureCache& getInstance();

    /// The texture under that name, else that of the picture file; null, with a log line, when there is none.
    RefPtr<Texture> addImage(const std::string& file);
    /// The same without the log line, for a file that need not exist.
    [[nodiscard]] RefPtr<Texture> tryAddImage(const std::string& file);
    /// Keeps a picture under a name, in place of whatever had it.
    RefPtr<Texture> addImage(Image image, const std::string& key);
    /// Null unless it is in the cache.
    [[nodiscard]] RefPtr<Texture> getTexture(const std::string& key) const;

    void removeTexture(const std::string& key) { m_textures.erase(key); }
    void removeAllTextures() { m_textures.clear(); }

private:
    std::unordered_map<std::string, RefPtr<Texture>> m_textures;
};

} // namespace engine
