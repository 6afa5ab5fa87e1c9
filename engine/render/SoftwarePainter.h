#pragma once

#include "engine/render/DrawList.h"

#include <array>
#include <cstdint>
#include <span>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace engine {

/// Paints recorded frames into memory. Every upright picture is a plain blit: one that is scaled, flipped or tinted is
/// brought to its size and tint once and kept so for as long as it shows. What lies under a layer that dims the whole
/// surface, the layer included, is kept painted too, and only what changes under it is painted again.
class SoftwarePainter {
public:
    SoftwarePainter() = default;
    // What it keeps points into itself.
    SoftwarePainter(const SoftwarePainter&) = delete;
    SoftwarePainter& operator=(const SoftwarePainter&) = delete;

    /// Paints over what the target holds, and only inside `area`.
    void paint(const DrawList& frame, Image& target, const PixelRect& area) {
        paint(frame, target, std::span(&area, 1));
    }
    /// The same inside each of the parts, which must not overlap.
    void paint(const DrawList& frame, Image& target, std::span<const PixelRect> parts);
    /// Paints a frame that is painted once, as a screenshot is: each picture brought to size goes as soon as it is
    /// painted, so that they are never all held at once.
    static void paintOnce(const DrawList& frame, Image& target, const PixelRect& area);
    /// What the pictures that it keeps between frames take.
    [[nodiscard]] int64_t getKeptBytes() const;

private:
    struct FittedPicture {
        RefPtr<Texture> texture;
        Image image;
        uint64_t lastFrame = 0;
    };
    /// The texture, the source rectangle, the size painted, the flips and the tint, white for none.
    using Fit = std::tuple<const Texture*, int, int, int, int, int, int, bool, bool, uint32_t>;
    struct HashFit {
        size_t operator()(const Fit& fit) const;
    };
    struct Fetched {
        Fit fit{};
        FittedPicture* picture = nullptr;
    };

    /// Paints the commands from `first` on; those before come from the picture of what lies under the dimming layer.
    void paintPart(const DrawList& frame, size_t first, Image& target, const PixelRect& area);
    /// Brings the picture of the first `count` commands up to date.
    void updateDimmed(const DrawList& frame, size_t count);
    /// `place` is the command's index in the frame.
    void paintPicture(const DrawCommand& command, size_t place, Image& target, const PixelRect& area);
    static Fit fitOf(const DrawCommand& command, bool tinted = false);
    /// The kept picture of that key, made empty where there is none yet.
    FittedPicture& fetch(const Fit& fit, size_t place, bool tinted);
    /// What the command at that place fetched last, if that was the picture of this key.
    [[nodiscard]] FittedPicture* fetchedBefore(const Fit& fit, size_t place, bool tinted) const;
    const Image& getFitted(const DrawCommand& command, size_t place);
    const Image& getTinted(const DrawCommand& command, size_t place, bool premultiplied);
    void forgetUnusedPictures(const DrawList& frame);
    void markShownPictures(const DrawList& frame);
    /// Of the pictures that the frame does not show, keeps only those shown most recently, up to a limit.
    void forgetUnshownBeyondLimit();

    std::unordered_map<Fit, FittedPicture, HashFit> m_fitted;
    /// The kept picture that the command at each place of a frame last fetched, plain and tinted: a still screen's
    /// frames hold the same commands at the same places, so that most are found here without working out their key's
    /// hash. Forgetting a kept picture forgets these.
    std::vector<std::array<Fetched, 2>> m_fetched;
    /// Where each command of the frame being painted shows.
    std::vector<PixelRect> m_visible;
    /// The commands up to the dimming layer as last painted, and their picture.
    DrawList m_dimmed;
    Image m_dimmedPicture;
    uint64_t m_frame = 0;
    uint64_t m_lastLookUp = 0;
    /// What the pictures brought to size or tinted since then take.
    int64_t m_bytesSinceLookUp = 0;
    bool m_keepsFitted = true;
};

} // namespace engine
