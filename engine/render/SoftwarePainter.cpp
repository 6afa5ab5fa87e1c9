#include "engine/render/SoftwarePainter.h"

#include "engine/render/Surface.h"
#include "engine/render/pixels/Blending.h"
#include "engine/render/pixels/Filters.h"
#include "engine/render/pixels/Triangles.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace engine {

namespace {

// The pictures that a frame shows are looked up once in this many frames, as told where that is done, and sooner once
// the pictures brought to size since the last look-up take this much.
constexpr uint64_t kFramesBetweenLookUps = 32;
constexpr int64_t kBytesBetweenLookUps = int64_t{512} << 10;
// A picture that grows and shrinks again, as a twinkling star or a pulsing button does, comes back to each of its sizes
// in a few seconds, so its sizes are kept until then, within the bytes kept below.
constexpr uint64_t kFramesKept = 128;
// A screen that turns or zooms brings every picture to a new size in each frame. Of the pictures that a frame in which
// it looks up what shows does not show, a painter keeps those shown most recently up to this much, of which the hub's
// twinkling stars and pulsing buttons need about a megabyte; the frames between may add their own sizes, up to the
// bytes that bring the next look-up forward.
constexpr int64_t kUnshownBytesKept = int64_t{2} << 20;
// A picture blown up far beyond the surface is sampled where it shows instead.
constexpr int64_t kMaxFittedSurfaces = 3;
// Each field of a kept picture's key multiplies the hash of those before it by this odd prime before it is added, so
// that keys that differ by a pixel or two in several fields still hash apart.
constexpr size_t kHashFactor = 31;

SDL_BlendMode blendModeOf(const DrawCommand& command) {
    if (command.blendMode == BlendMode::Additive)
        return SDL_BLENDMODE_ADD;
    const bool covers = command.color.a == SDL_ALPHA_OPAQUE && (!command.texture || command.texture->isOpaque());
    return covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

bool needsFitting(const DrawCommand& command) {
    return command.flippedX || command.flippedY || command.source.width != command.bounds.width ||
           command.source.height != command.bounds.height;
}

Image stretched(const Image& image, const PixelRect& region, int width, int height) {
    // Linear filtering skips pixels when it shrinks to less than half.
    const int factorX = std::max(region.width / width, 1);
    const int factorY = std::max(region.height / height, 1);
    if (factorX > 1 || factorY > 1) {
        const Image smaller = reduced(image, region, factorX, factorY);
        return stretched(smaller, smaller.getBounds(), width, height);
    }
    Image result(width, height);
    const SDL_Rect source = toSdl(region);
    SDL_SoftStretchLinear(surfaceOver(image).get(), &source, surfaceOver(result).get(), nullptr);
    return result;
}

bool isTinted(const DrawCommand& command) {
    return command.color != kWhite && command.blendMode != BlendMode::Additive;
}

/// Copies a picture whose pixel (`left`, `top`) belongs at the corner of the command's bounds. One that is `tinted` has
/// been tinted already, and its colours multiplied by its alpha where it blends.
void blit(const Image& picture, int left, int top, const DrawCommand& command, Image& target, const PixelRect& area,
          bool tinted = false) {
    const PixelRect wanted{left + area.x - command.bounds.x, top + area.y - command.bounds.y, area.width, area.height};
    const PixelRect source = wanted.intersection(picture.getBounds());
    const PixelRect destination{area.x + source.x - wanted.x, area.y + source.y - wanted.y, source.width,
                                source.height};
    if (destination.isEmpty())
        return;
    const SDL_BlendMode mode = blendModeOf(command);
    if (tinted && mode == SDL_BLENDMODE_BLEND)
        return blendPremultiplied(picture, source.x, source.y, target, destination);
    if (tinted || (command.color == kWhite && mode == SDL_BLENDMODE_NONE))
        return copyArea(picture, source.x, source.y, target, destination);
    if (command.color == kWhite && mode == SDL_BLENDMODE_BLEND)
        return blendOver(picture, source.x, source.y, target, destination);
    const Surface surface = surfaceOver(picture);
    SDL_SetSurfaceBlendMode(surface.get(), mode);
    SDL_SetSurfaceColorMod(surface.get(), command.color.r, command.color.g, command.color.b);
    SDL_SetSurfaceAlphaMod(surface.get(), command.color.a);
    const SDL_Rect from = toSdl(source);
    SDL_Rect to = toSdl(destination);
    SDL_BlitSurface(surface.get(), &from, surfaceOver(target).get(), &to);
}

/// A quad is painted as a picture, unless it would have to be brought to a size too large to keep: that one is
/// painted by its triangles, as a mesh is.
bool paintsAsPicture(const DrawCommand& command, const PixelRect& surface) {
    return command.triangles.empty() &&
           (!needsFitting(command) || command.bounds.area() <= kMaxFittedSurfaces * surface.area());
}

/// Whether the area lies within the other, which it does not when it is empty.
bool contains(const PixelRect& outer, const PixelRect& area) {
    return !area.isEmpty() && outer.x <= area.x && outer.y <= area.y && outer.x + outer.width >= area.x + area.width &&
           outer.y + outer.height >= area.y + area.height;
}

/// Whether the command, which shows in `visible`, paints every pixel of the area over whatever lies there, so that
/// nothing before it shows.
bool hides(const DrawCommand& command, const PixelRect& visible, const PixelRect& area, const PixelRect& surface) {
    // Most commands are told apart by their place alone, before their texture is looked at.
    if (!contains(visible, area) || !paintsAsPicture(command, surface) || blendModeOf(command) != SDL_BLENDMODE_NONE)
        return false;
    // A region that reaches beyond its picture paints only what lies within, unless it is brought to size.
    return !command.texture || needsFitting(command) ||
           command.texture->getImage().getBounds().intersection(command.source) == command.source;
}

bool covers(const DrawCommand& command, const PixelRect& visible, const PixelRect& surface) {
    return contains(visible, surface) && command.blendMode == BlendMode::Normal;
}

/// How many commands a dimming layer ends: the last one that blends over the whole surface, when what lies under it
/// starts with one that hides whatever the target held before. None is zero.
size_t dimmedCount(const DrawList& frame, std::span<const PixelRect> visible) {
    const std::vector<DrawCommand>& commands = frame.commands;
    if (commands.empty() || !covers(commands.front(), visible.front(), frame.surface) ||
        blendModeOf(commands.front()) != SDL_BLENDMODE_NONE)
        return 0;
    for (size_t count = commands.size(); count > 1; --count) {
        const DrawCommand& command = commands[count - 1];
        if (covers(command, visible[count - 1], frame.surface))
            return blendModeOf(command) == SDL_BLENDMODE_BLEND ? count : 0;
    }
    return 0;
}

} // namespace

void SoftwarePainter::paint(const DrawList& frame, Image& target, std::span<const PixelRect> parts) {
    ++m_frame;
    m_visible.clear();
    for (const DrawCommand& command : frame.commands)
        m_visible.push_back(command.visibleArea());
    const size_t dimmed = m_keepsFitted && target.getBounds() == frame.surface ? dimmedCount(frame, m_visible) : 0;
    updateDimmed(frame, dimmed);
    for (const PixelRect& area : parts)
        paintPart(frame, dimmed, target, area);
    forgetUnusedPictures(frame);
}

void SoftwarePainter::updateDimmed(const DrawList& frame, size_t count) {
    if (count == 0) {
        m_dimmed = {};
        m_dimmedPicture = {};
        return;
    }
    DrawList dimmed{frame.surface, {frame.commands.begin(), frame.commands.begin() + static_cast<ptrdiff_t>(count)}};
    if (m_dimmedPicture.getBounds() != frame.surface)
        m_dimmedPicture = Image(frame.surface.width, frame.surface.height);
    const std::vector<PixelRect> changed =
        m_dimmed.commands.empty() ? std::vector{frame.surface} : dimmed.changedSince(m_dimmed);
    for (const PixelRect& area : changed)
        paintPart(dimmed, 0, m_dimmedPicture, area);
    m_dimmed = std::move(dimmed);
}

void SoftwarePainter::paintOnce(const DrawList& frame, Image& target, const PixelRect& area) {
    SoftwarePainter painter;
    painter.m_keepsFitted = false;
    painter.paint(frame, target, area);
}

void SoftwarePainter::paintPart(const DrawList& frame, size_t first, Image& target, const PixelRect& area) {
    const PixelRect shown = area.intersection(target.getBounds());
    if (shown.isEmpty())
        return;
    // What lies under the last command that hides the whole part is not painted at all.
    size_t start = frame.commands.size();
    while (start > first && !hides(frame.commands[start - 1], m_visible[start - 1], shown, frame.surface))
        --start;
    const bool isHidden = start > first;
    if (!isHidden && first > 0)
        copyArea(m_dimmedPicture, shown.x, shown.y, target, shown);
    for (size_t index = isHidden ? start - 1 : first; index < frame.commands.size(); ++index) {
        const DrawCommand& command = frame.commands[index];
        const PixelRect visible = m_visible[index].intersection(shown);
        if (visible.isEmpty())
            continue;
        if (command.triangles.empty() && !command.texture)
            fillArea(target, visible, command.color, command.blendMode);
        else if (paintsAsPicture(command, frame.surface))
            paintPicture(command, index, target, visible);
        else
            paintTriangles(target, command, visible);
    }
}

void SoftwarePainter::paintPicture(const DrawCommand& command, size_t place, Image& target, const PixelRect& area) {
    const bool fits = needsFitting(command);
    // A region that reaches beyond its picture is left to SDL, which paints only what lies within. So is the tint of a
    // frame painted once, which SDL gives the same pixels of without a tinted copy to hold beside the picture.
    if (m_keepsFitted && isTinted(command) &&
        (fits || command.texture->getImage().getBounds().intersection(command.source) == command.source))
        blit(getTinted(command, place, blendModeOf(command) == SDL_BLENDMODE_BLEND), 0, 0, command, target, area, true);
    else if (!fits)
        blit(command.texture->getImage(), command.source.x, command.source.y, command, target, area);
    else
        blit(getFitted(command, place), 0, 0, command, target, area);
    if (!m_keepsFitted)
        m_fitted.erase(fitOf(command));
}

size_t SoftwarePainter::HashFit::operator()(const Fit& fit) const {
    size_t hash = std::hash<const Texture*>()(std::get<0>(fit));
    std::apply(
        [&](const Texture*, auto... fields) { ((hash = hash * kHashFactor + static_cast<size_t>(fields)), ...); }, fit);
    return hash;
}

SoftwarePainter::Fit SoftwarePainter::fitOf(const DrawCommand& command, bool tinted) {
    return {command.texture.get(), command.source.x,
            command.source.y,      command.source.width,
            command.source.height, command.bounds.width,
            command.bounds.height, command.flippedX,
            command.flippedY,      Image::pack(tinted ? command.color : kWhite)};
}

SoftwarePainter::FittedPicture& SoftwarePainter::fetch(const Fit& fit, size_t place, bool tinted) {
    if (!m_keepsFitted)
        return m_fitted[fit];
    if (FittedPicture* fetched = fetchedBefore(fit, place, tinted))
        return *fetched;
    if (place >= m_fetched.size())
        m_fetched.resize(place + 1);
    FittedPicture& picture = m_fitted[fit];
    m_fetched[place][tinted ? 1 : 0] = {fit, &picture};
    return picture;
}

SoftwarePainter::FittedPicture* SoftwarePainter::fetchedBefore(const Fit& fit, size_t place, bool tinted) const {
    if (place >= m_fetched.size())
        return nullptr;
    const Fetched& fetched = m_fetched[place][tinted ? 1 : 0];
    return fetched.picture && fetched.fit == fit ? fetched.picture : nullptr;
}

const Image& SoftwarePainter::getFitted(const DrawCommand& command, size_t place) {
    FittedPicture& fitted = fetch(fitOf(command), place, false);
    fitted.lastFrame = m_frame;
    if (!fitted.texture) {
        fitted.texture = command.texture;
        fitted.image =
            stretched(command.texture->getImage(), command.source, command.bounds.width, command.bounds.height);
        flip(fitted.image, command.flippedX, command.flippedY);
        m_bytesSinceLookUp += fitted.image.getBounds().area() * int64_t{sizeof(uint32_t)};
    }
    return fitted.image;
}

const Image& SoftwarePainter::getTinted(const DrawCommand& command, size_t place, bool premultiplied) {
    FittedPicture& tinted = fetch(fitOf(command, true), place, true);
    tinted.lastFrame = m_frame;
    if (!tinted.texture) {
        const bool fits = needsFitting(command);
        const Image& picture = fits ? getFitted(command, place) : command.texture->getImage();
        tinted.image = tintedCopy(picture, fits ? picture.getBounds() : command.source, command.color, premultiplied);
        tinted.texture = command.texture;
        m_bytesSinceLookUp += tinted.image.getBounds().area() * int64_t{sizeof(uint32_t)};
    }
    return tinted.image;
}

void SoftwarePainter::forgetUnusedPictures(const DrawList& frame) {
    // Looking up every picture of the frame costs more than painting a still one, so those that show are found, and
    // those that no longer do forgotten, only once in a few frames. One that is painted is marked as it is fetched.
    if (m_frame - m_lastLookUp < kFramesBetweenLookUps && m_bytesSinceLookUp < kBytesBetweenLookUps)
        return;
    m_lastLookUp = m_frame;
    m_bytesSinceLookUp = 0;
    markShownPictures(frame);
    if (std::erase_if(m_fitted, [&](const auto& entry) { return entry.second.lastFrame + kFramesKept < m_frame; }) > 0)
        m_fetched.clear();
    // Only then is every picture that the frame shows known.
    forgetUnshownBeyondLimit();
}

void SoftwarePainter::markShownPictures(const DrawList& frame) {
    const auto mark = [&](const Fit& fit, size_t place, bool tinted) {
        if (FittedPicture* fetched = fetchedBefore(fit, place, tinted))
            fetched->lastFrame = m_frame;
        else if (const auto found = m_fitted.find(fit); found != m_fitted.end())
            found->second.lastFrame = m_frame;
    };
    // A picture is brought to size only where it needs fitting, and tinted only where it is tinted.
    for (size_t place = 0; place < frame.commands.size(); ++place) {
        const DrawCommand& command = frame.commands[place];
        if (!command.texture || !command.triangles.empty())
            continue;
        if (needsFitting(command))
            mark(fitOf(command), place, false);
        if (isTinted(command))
            mark(fitOf(command, true), place, true);
    }
}

void SoftwarePainter::forgetUnshownBeyondLimit() {
    std::vector<decltype(m_fitted)::iterator> unshown;
    for (auto entry = m_fitted.begin(); entry != m_fitted.end(); ++entry) {
        if (entry->second.lastFrame < m_frame)
            unshown.push_back(entry);
    }
    std::ranges::sort(unshown, std::greater(), [](const auto& entry) { return entry->second.lastFrame; });
    int64_t bytes = 0;
    for (const auto& entry : unshown) {
        bytes += entry->second.image.getBounds().area() * int64_t{sizeof(uint32_t)};
        if (bytes > kUnshownBytesKept) {
            m_fitted.erase(entry);
            m_fetched.clear();
        }
    }
}

int64_t SoftwarePainter::getKeptBytes() const {
    int64_t bytes = m_dimmedPicture.getBounds().area();
    for (const auto& [fit, fitted] : m_fitted)
        bytes += fitted.image.getBounds().area();
    return bytes * int64_t{sizeof(uint32_t)};
}

} // namespace engine
