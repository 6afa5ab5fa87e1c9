#include "engine/render/pixels/Blending.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace engine {

namespace {

constexpr uint32_t kFullChannel = 255;
// Where each channel stands in a pixel.
constexpr int kAlpha = 24;
constexpr int kRed = 16;
constexpr int kGreen = 8;
constexpr int kBlue = 0;

/// A pixel by itself, with its channels in 32 bits.
struct One {
    using Pixels = uint32_t;
    using Channels = uint32_t;

    static Channels channel(Pixels pixels, int shift) { return pixels >> shift & kFullChannel; }
    static Pixels pack(Channels a, Channels r, Channels g, Channels b) {
        return a << kAlpha | r << kRed | g << kGreen | b << kBlue;
    }
    static Channels lanes(uint32_t value) { return value; }
    /// All bits where a comparison holds, none elsewhere.
    static Channels where(bool holds) { return holds ? ~Channels{0} : 0; }
};

/// Eight pixels side by side, which the compiler works on at once, with each channel in sixteen bits, which every
/// product of two channels fits in. Every step below is the same on one pixel as on eight.
struct Eight {
    using Four = uint32_t __attribute__((vector_size(4 * sizeof(uint32_t))));
    using FourChannels = uint16_t __attribute__((vector_size(4 * sizeof(uint16_t))));
    struct Pixels {
        Four low;
        Four high;
    };
    using Channels = uint16_t __attribute__((vector_size(8 * sizeof(uint16_t))));
    static constexpr size_t kCount = 8;

    static Channels channel(const Pixels& pixels, int shift) {
        return __builtin_shufflevector(__builtin_convertvector(pixels.low >> shift & kFullChannel, FourChannels),
                                       __builtin_convertvector(pixels.high >> shift & kFullChannel, FourChannels), 0, 1,
                                       2, 3, 4, 5, 6, 7);
    }
    static Pixels pack(Channels a, Channels r, Channels g, Channels b) {
        const auto half = [&](auto pick) {
            return pick(a) << kAlpha | pick(r) << kRed | pick(g) << kGreen | pick(b) << kBlue;
        };
        return {half([](Channels eight) { return widen(__builtin_shufflevector(eight, eight, 0, 1, 2, 3)); }),
                half([](Channels eight) { return widen(__builtin_shufflevector(eight, eight, 4, 5, 6, 7)); })};
    }

    /// A channel's value in every lane.
    static Channels lanes(uint32_t value) { return Channels{} + static_cast<uint16_t>(value); }
    template <typename Comparison>
    static Channels where(Comparison holds) {
        return __builtin_convertvector(holds, Channels);
    }

private:
    static Four widen(FourChannels four) { return __builtin_convertvector(four, Four); }
};

/// A product of two channels brought back to one, rounded down: the division by 255 without dividing, exact for every
/// such product.
template <typename Channels>
Channels scaledBy(Channels a, Channels b) {
    const Channels product = a * b;
    return (product + 1 + (product >> 8)) >> 8;
}

/// Runs a step on every pixel of a row, given the one of the other row at its place: eight at a time, then one at a
/// time for the rest.
void forEachPixel(uint32_t* row, const uint32_t* other, size_t width, const auto& step) {
    size_t x = 0;
    for (; x + Eight::kCount <= width; x += Eight::kCount) {
        Eight::Pixels pixels;
        Eight::Pixels others;
        std::memcpy(&pixels, row + x, sizeof(pixels));
        std::memcpy(&others, other + x, sizeof(others));
        pixels = step(Eight(), pixels, others);
        std::memcpy(row + x, &pixels, sizeof(pixels));
    }
    for (; x < width; ++x)
        row[x] = step(One(), row[x], other[x]);
}

/// Takes `chosen` in the lanes where `mask` has all bits, and `other` in those where it has none.
template <typename Channels>
Channels choose(Channels mask, Channels chosen, Channels other) {
    return (chosen & mask) | (other & ~mask);
}

/// Runs a step on every pixel of a row of the target's area, given the picture's pixel that goes there.
void forEachPixelOver(const Image& picture, int left, int top, Image& target, const PixelRect& area,
                      const auto& step) {
    for (int y = 0; y < area.height; ++y)
        forEachPixel(target.row(area.y + y) + area.x, picture.row(top + y) + left, static_cast<size_t>(area.width),
                     step);
}

} // namespace

void fillArea(Image& target, const PixelRect& area, Color color, BlendMode mode) {
    const auto width = static_cast<size_t>(area.width);
    if (mode == BlendMode::Normal && color.a == kFullChannel) {
        for (int y = area.y; y < area.y + area.height; ++y)
            std::fill_n(target.row(y) + area.x, width, Image::pack(color));
        return;
    }
    // The colour counts as much as its alpha, and what lies below as much as the rest.
    const uint32_t alpha = color.a;
    const uint32_t red = scaledBy<uint32_t>(color.r, alpha);
    const uint32_t green = scaledBy<uint32_t>(color.g, alpha);
    const uint32_t blue = scaledBy<uint32_t>(color.b, alpha);
    const uint32_t rest = kFullChannel - alpha;
    const auto channelAt = [](uint32_t pixel, int shift) { return One::channel(pixel, shift); };
    for (int y = area.y; y < area.y + area.height; ++y) {
        uint32_t* pixels = target.row(y) + area.x;
        if (mode == BlendMode::Additive) {
            for (uint32_t& below : std::span(pixels, width)) {
                below = One::pack(channelAt(below, kAlpha), std::min(channelAt(below, kRed) + red, kFullChannel),
                                  std::min(channelAt(below, kGreen) + green, kFullChannel),
                                  std::min(channelAt(below, kBlue) + blue, kFullChannel));
            }
            continue;
        }
        forEachPixel(pixels, pixels, width,
                     [&]<typename Width>(Width, const typename Width::Pixels& below, const auto&) {
                         using Channels = typename Width::Channels;
                         const Channels remains = Width::lanes(rest);
                         return Width::pack(scaledBy(remains, Width::channel(below, kAlpha)) + Width::lanes(alpha),
                                            scaledBy(remains, Width::channel(below, kRed)) + Width::lanes(red),
                                            scaledBy(remains, Width::channel(below, kGreen)) + Width::lanes(green),
                                            scaledBy(remains, Width::channel(below, kBlue)) + Width::lanes(blue));
                     });
    }
}

Image tintedCopy(const Image& picture, const PixelRect& region, Color tint, bool premultiplied) {
    Image copy(region.width, region.height);
    for (int y = 0; y < region.height; ++y) {
        forEachPixel(copy.row(y), picture.row(region.y + y) + region.x, static_cast<size_t>(region.width),
                     [&]<typename Width>(Width, const auto&, const typename Width::Pixels& source) {
                         using Channels = typename Width::Channels;
                         const Channels alpha = scaledBy(Width::channel(source, kAlpha), Width::lanes(tint.a));
                         const Channels red = scaledBy(Width::channel(source, kRed), Width::lanes(tint.r));
                         const Channels green = scaledBy(Width::channel(source, kGreen), Width::lanes(tint.g));
                         const Channels blue = scaledBy(Width::channel(source, kBlue), Width::lanes(tint.b));
                         if (!premultiplied)
                             return Width::pack(alpha, red, green, blue);
                         // Multiplying by a full alpha changes nothing, so every pixel takes the same steps.
                         return Width::pack(alpha, scaledBy(red, alpha), scaledBy(green, alpha), scaledBy(blue, alpha));
                     });
    }
    return copy;
}

void copyArea(const Image& picture, int left, int top, Image& target, const PixelRect& area) {
    for (int y = 0; y < area.height; ++y)
        std::copy_n(picture.row(top + y) + left, area.width, target.row(area.y + y) + area.x);
}

void blendOver(const Image& picture, int left, int top, Image& target, const PixelRect& area) {
    forEachPixelOver(picture, left, top, target, area,
                     [&]<typename Width>(Width, const typename Width::Pixels& below, const auto& source) {
                         using Channels = typename Width::Channels;
                         const Channels alpha = Width::channel(source, kAlpha);
                         const Channels rest = Width::lanes(kFullChannel) - alpha;
                         const Channels clear = Width::where(alpha == Width::lanes(0));
                         const Channels solid = Width::where(alpha == Width::lanes(kFullChannel));
                         // Each share is rounded down by itself; a clear pixel leaves what lies below, and a solid
                         // one takes its place.
                         const auto mix = [&](Channels sourceShare, int shift) {
                             const Channels under = Width::channel(below, shift);
                             const Channels mixed = (sourceShare >> 8) + ((under * rest) >> 8);
                             return choose(clear, under, choose(solid, Width::channel(source, shift), mixed));
                         };
                         return Width::pack(mix(alpha * Width::lanes(kFullChannel), kAlpha),
                                            mix(Width::channel(source, kRed) * alpha, kRed),
                                            mix(Width::channel(source, kGreen) * alpha, kGreen),
                                            mix(Width::channel(source, kBlue) * alpha, kBlue));
                     });
}

void blendPremultiplied(const Image& picture, int left, int top, Image& target, const PixelRect& area) {
    forEachPixelOver(picture, left, top, target, area,
                     [&]<typename Width>(Width, const typename Width::Pixels& below, const auto& source) {
                         using Channels = typename Width::Channels;
                         const Channels alpha = Width::channel(source, kAlpha);
                         const Channels rest = Width::lanes(kFullChannel) - alpha;
                         return Width::pack(
                             alpha + scaledBy(rest, Width::channel(below, kAlpha)),
                             Width::channel(source, kRed) + scaledBy(rest, Width::channel(below, kRed)),
                             Width::channel(source, kGreen) + scaledBy(rest, Width::channel(below, kGreen)),
                             Width::channel(source, kBlue) + scaledBy(rest, Width::channel(below, kBlue)));
                     });
}

} // namespace engine
