#include "engine/render/pixels/Blending.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

namespace engine {

namespace {

constexpr uint32_t kFullChannel = 255;
/// Shifting a product of two channels by this divides it by 256, rounding down, as SDL's blended copy does.
constexpr int kChannelBits = 8;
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

private:
    static Four widen(FourChannels four) { return __builtin_convertvector(four, Four); }
};

/// Four pixels as their sixteen bytes, which are worked on two pixels at a time with each channel in sixteen bits: a
/// width that the narrowest SIMD units take whole.
struct FourPixels {
    using Bytes = uint8_t __attribute__((vector_size(4 * sizeof(uint32_t))));
    using Channels = uint16_t __attribute__((vector_size(4 * sizeof(uint32_t))));
    static constexpr size_t kCount = 4;

    static Bytes load(const uint32_t* pixels) {
        Bytes bytes;
        std::memcpy(&bytes, pixels, sizeof(bytes));
        return bytes;
    }
    static void store(uint32_t* pixels, Bytes bytes) { std::memcpy(pixels, &bytes, sizeof(bytes)); }

    /// What SDL's blended copy gives: each share is rounded down by itself, the picture's alpha counts as a full
    /// channel, a clear pixel leaves what lies below and a solid one takes its place.
    static Bytes blendOver(Bytes source, Bytes below) {
        const auto mix = [](Channels picture, Channels under) {
            // Bytes run blue, green, red, alpha in each pixel.
            const Channels alpha = __builtin_shufflevector(picture, picture, 3, 3, 3, 3, 7, 7, 7, 7);
            const Channels full = Channels{} + static_cast<uint16_t>(kFullChannel);
            const Channels alphaLanes{0, 0, 0, kFullChannel, 0, 0, 0, kFullChannel};
            const Channels shares = (picture & ~alphaLanes) | alphaLanes;
            const Channels mixed = ((shares * alpha) >> kChannelBits) + ((under * (full - alpha)) >> kChannelBits);
            const auto clear = reinterpret_cast<Channels>(alpha == 0);
            const auto solid = reinterpret_cast<Channels>(alpha == full);
            return (under & clear) | (picture & solid) | (mixed & ~(clear | solid));
        };
        return narrowed(mix(widened<0>(source), widened<0>(below)), mix(widened<1>(source), widened<1>(below)));
    }

private:
    /// The first or second pair of pixels.
    template <int kPair>
    static Channels widened(Bytes bytes) {
        constexpr int k = 8 * kPair;
        const Bytes interleaved = __builtin_shufflevector(bytes, Bytes{}, k, 16, k + 1, 17, k + 2, 18, k + 3, 19, k + 4,
                                                          20, k + 5, 21, k + 6, 22, k + 7, 23);
        return reinterpret_cast<Channels>(interleaved);
    }
    static Bytes narrowed(Channels first, Channels second) {
        return __builtin_shufflevector(reinterpret_cast<Bytes>(first), reinterpret_cast<Bytes>(second), 0, 2, 4, 6, 8,
                                       10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30);
    }
};

/// A product of two channels brought back to one, rounded down: the division by 255 without dividing, exact for every
/// such product.
template <typename Channels>
Channels scaledBy(Channels a, Channels b) {
    const Channels product = a * b;
    return (product + 1 + (product >> kChannelBits)) >> kChannelBits;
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
    for (int y = 0; y < area.height; ++y) {
        uint32_t* row = target.row(area.y + y) + area.x;
        const uint32_t* source = picture.row(top + y) + left;
        const auto width = static_cast<size_t>(area.width);
        size_t x = 0;
        for (; x + FourPixels::kCount <= width; x += FourPixels::kCount) {
            // Most of a picture is clear or solid, which leaves what lies below or takes its place: so the blend gives.
            const uint32_t* four = source + x;
            const uint32_t any = four[0] | four[1] | four[2] | four[3];
            const uint32_t all = four[0] & four[1] & four[2] & four[3];
            if (One::channel(any, kAlpha) == 0)
                continue;
            if (One::channel(all, kAlpha) == kFullChannel)
                std::copy_n(four, FourPixels::kCount, row + x);
            else
                FourPixels::store(row + x, FourPixels::blendOver(FourPixels::load(four), FourPixels::load(row + x)));
        }
        // The last few pixels take the same steps, with room to spare.
        if (const size_t remaining = width - x; remaining > 0) {
            std::array<uint32_t, FourPixels::kCount> sourceRest{};
            std::array<uint32_t, FourPixels::kCount> rowRest{};
            std::copy_n(source + x, remaining, sourceRest.data());
            std::copy_n(row + x, remaining, rowRest.data());
            FourPixels::store(rowRest.data(), FourPixels::blendOver(FourPixels::load(sourceRest.data()),
                                                                    FourPixels::load(rowRest.data())));
            std::copy_n(rowRest.data(), remaining, row + x);
        }
    }
}

void blendPremultiplied(const Image& picture, int left, int top, Image& target, const PixelRect& area) {
    for (int y = 0; y < area.height; ++y) {
        forEachPixel(target.row(area.y + y) + area.x, picture.row(top + y) + left, static_cast<size_t>(area.width),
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
}

} // namespace engine
