/*
 * Keeps textures by name and, for a name it lacks, takes the picture from a prefetched decoding or
 * else decodes the file on the spot. The maps have no lock, so the public calls belong on one
 * thread. Decoder threads touch just the shared job list and hand their pictures back through
 * promises, whose futures wait in the map of pending decodings until a load asks for them.
 */
#include "engine/render/TextureCache.h"

#include "engine/app/Director.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

#include <algorithm>
#include <thread>

namespace engine {
namespace {

/// Enough to decode the few large pictures of a screen side by side.
constexpr size_t kMostDecoders = 4;

// The promise's future waits under the file's name, so a decoder needs neither the name nor the
// cache.
struct DecodeJob {
    Data data;
    std::promise<std::optional<Image>> image;
};

std::optional<Image> decodeData(const Data& data) {
    return Image::decode({reinterpret_cast<const char*>(data.data()), data.size()});
}

} // namespace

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
    // Empty also when the prefetched bytes could not be decoded, in which case the file is read
    // and tried once more below.
    if (auto image = takeDecoded(file))
        return keep(std::move(*image), file, true);
    const FileUtils& files = FileUtils::getInstance();
    if (!files.isFileExist(file))
        return nullptr;
    auto image = decodeData(files.getDataFromFile(file));
    return image ? keep(std::move(*image), file, true) : nullptr;
}

RefPtr<Texture> TextureCache::addImage(Image image, const std::string& key) {
    return keep(std::move(image), key, false);
}

RefPtr<Texture> TextureCache::keep(Image image, const std::string& key, bool fromFile) {
    Cached& cached = m_textures[key];
    cached = {Texture::create(std::move(image), Director::getInstance().getContentScaleFactor()), fromFile};
    return cached.texture;
}

RefPtr<Texture> TextureCache::getTexture(const std::string& key) const {
    const auto found = m_textures.find(key);
    return found != m_textures.end() ? found->second.texture : nullptr;
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(m_textures, [](const auto& entry) {
        // A count of 1 is the cache's own reference.
        return entry.second.fromFile && entry.second.texture->referenceCount() == 1;
    });
}

void TextureCache::prefetch(const std::vector<std::string>& files) {
    const FileUtils& fileUtils = FileUtils::getInstance();
    std::vector<DecodeJob> jobs;
    for (const std::string& file : files) {
        // A name listed twice is caught here too, since its first turn has already entered it
        // among the decodings.
        if (m_textures.contains(file) || m_decoding.contains(file))
            continue;
        std::string fullPath = fileUtils.fullPathForFilename(file);
        if (fullPath.empty())
            continue;
        // The bytes are read on the calling thread; only decoding moves off it. The reference
        // serves for the next line alone, as a growing vector moves its jobs.
        DecodeJob& job = jobs.emplace_back(DecodeJob{.data = fileUtils.getDataFromFile(file)});
        m_decoding[file] = {.fullPath = std::move(fullPath), .image = job.image.get_future()};
    }
    // Each decoder takes every n-th job, so that the first pictures asked for are decoded first.
    const size_t decoders =
        std::min({jobs.size(), kMostDecoders, size_t{std::max(1U, std::thread::hardware_concurrency())}});
    if (decoders > 0)
        Image::allowDecodingOnThreads();
    auto shared = std::make_shared<std::vector<DecodeJob>>(std::move(jobs));
    // With 10 jobs and 4 decoders, the second decoder takes jobs 1, 5 and 9.
    for (size_t first = 0; first < decoders; ++first) {
        // Nothing waits for a decoder but through its pictures, and none outlives the process.
        std::thread([shared, first, decoders] {
            for (size_t index = first; index < shared->size(); index += decoders) {
                DecodeJob& job = (*shared)[index];
                try {
                    // An exception that left the thread's function would end the process, so it
                    // goes into the promise and comes out where the picture is fetched.
                    job.image.set_value(decodeData(job.data));
                } catch (...) {
                    job.image.set_exception(std::current_exception());
                }
            }
        }).detach();
    }
}

std::optional<Image> TextureCache::takeDecoded(const std::string& file) {
    const auto found = m_decoding.find(file);
    if (found == m_decoding.end())
        return {};
    Decoding decoding = std::move(found->second);
    // The entry goes whatever happens next, because a future gives its value only once.
    m_decoding.erase(found);
    // A resource update since the prefetch wins over what was read then.
    if (FileUtils::getInstance().fullPathForFilename(file) != decoding.fullPath)
        return {};
    // Blocks until the decoder is done with this picture, and rethrows what it threw.
    return decoding.image.get();
}

} // namespace engine
