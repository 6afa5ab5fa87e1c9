#pragma once

#include "engine/render/Texture.h"

#include <future>
#include <unordered_map>
#include <vector>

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

    /// Reads these picture files and starts decoding them on other threads, so that adding one of them later takes
    /// only what is left of its decoding. Missing files and those already here are passed over.
    void prefetch(const std::vector<std::string>& files);

    void removeTexture(const std::string& key) { m_textures.erase(key); }
    void removeAllTextures() { m_textures.clear(); }
    /// Lets go of the pictures read from files that nothing holds, which whatever needs one again reads anew. Those
    /// kept under a name alone stay.
    void removeUnusedTextures();

private:
    struct Cached {
        RefPtr<Texture> texture;
        bool fromFile = false;
    };
    /// A picture that another thread decodes, from the file that the name led to then.
    struct Decoding {
        std::string fullPath;
        std::future<std::optional<Image>> image;
    };

    /// The decoded picture of a prefetched file, unless the name now leads to another file.
    [[nodiscard]] std::optional<Image> takeDecoded(const std::string& file);

    RefPtr<Texture> keep(Image image, const std::string& key, bool fromFile);

    std::unordered_map<std::string, Cached> m_textures;
    std::unordered_map<std::string, Decoding> m_decoding;
};

} // namespace engine
