/*
 * Checks pixels: the pixel loops against SDL's, whole scenes by sampling colours, and repainting
 * of changed parts against a full picture. The repainting tests share one path: recordFrame gives
 * a draw list, changedSince compares it with the list before and gives rectangles, and the painter
 * paints those onto a canvas that must then equal captureFrame. The canvas and the list called
 * shown have to belong to the same frame, or changes go unpainted. Further tests cover what the
 * painter and the texture cache keep and let go.
 */
#include "engine/render/SoftwarePainter.h"
#include "engine/render/Surface.h"
#include "engine/render/pixels/Blending.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/RadialProgress.h"
#include "engine/scene/RenderTexture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTest.h"
#include "tests/support/TempDir.h"

#include <SDL_render.h>
#include <gmock/gmock.h>

#include <array>
#include <random>

using namespace engine;

namespace {

MATCHER_P(LooksLike, color, "") {
    *result_listener << fmt::format("{} {} {} {}", arg.r, arg.g, arg.b, arg.a);
    // The largest difference of the four channels decides, so that rounding in a blend passes: for
    // 128, anything from 124 to 132 does.
    return std::max({std::abs(arg.r - color.r), std::abs(arg.g - color.g), std::abs(arg.b - color.b),
                     std::abs(arg.a - color.a)}) <= 4;
}

struct RenderTest : test::SceneTest {
    // A square is placed by its centre: at {50, 50} it covers 0 to 100 on both axes. Each call
    // makes a texture of its own, so two squares never share one.
    static RefPtr<Sprite> square(Color color, Vec2 position) {
        auto sprite = Sprite::create(Texture::create(Image(100, 100, color)));
        sprite->setPosition(position);
        return sprite;
    }
};

TEST(SurfaceTest, PicturesOfEveryFormatReadAlike) {
    // Three pixels of 24 bits take 9 bytes, which SDL pads to 12 per row, so reading rows without
    // regard to the pitch would garble the second one.
    Image picture(3, 2, {255, 0, 0});
    picture.setPixel(1, 0, {10, 20, 30, 128});
    picture.setPixel(2, 1, {200, 100, 50});
    const Surface original = surfaceOver(picture);
    for (const uint32_t format :
         {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_BGR24}) {
        const Surface converted(SDL_ConvertSurfaceFormat(original.get(), format, 0));
        Image expected = picture;
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x) {
                // A format without alpha cannot hold the 128 of pixel (1, 0), which is expected to
                // come back opaque. The other pixels are opaque already.
                if (!SDL_ISPIXELFORMAT_ALPHA(format))
                    expected.setPixel(x, y, expected.getPixel(x, y).withAlpha(SDL_ALPHA_OPAQUE));
            }
        }
        EXPECT_TRUE(toImage(converted.get()) == expected) << SDL_GetPixelFormatName(format);
        // A colour key makes its colour transparent.
        SDL_SetColorKey(converted.get(), SDL_TRUE, SDL_MapRGB(converted->format, 255, 0, 0));
        EXPECT_EQ(toImage(converted.get()).value().getPixel(0, 0).a, 0) << SDL_GetPixelFormatName(format);
    }
}

// The painter's own loops stand in for SDL's, so that a picture looks the same whichever path paints it.
TEST(BlendingTest, FillsCopiesAndBlendsGiveSdlsPixels) {
    // A fixed seed, so that a failure shows the same pixels again.
    std::minstd_rand random(7);
    // Alphas step by eleven, so that every row holds some of them and clear and solid pixels are among them. Runs of
    // clear and solid pixels, of which pictures are mostly made, and of pixels a step short of those, come first in a
    // row, their ends at every offset.
    uint32_t alpha = 0;
    // The alpha counter lives outside and runs on from picture to picture. As 11 shares no factor
    // with 256, 256 steps pass through each value once. alphaBits is laid over the result: 0
    // leaves the alphas as they are, 0xFF000000 makes the picture opaque.
    const auto noise = [&](uint32_t alphaBits) {
        constexpr std::array<uint32_t, 4> kRuns{0, 255, 254, 1};
        Image image(61, 5);
        for (int y = 0; y < image.getHeight(); ++y) {
            size_t x = 0;
            std::generate_n(image.row(y), image.getWidth(), [&] {
                alpha = (alpha + 11) % 256;
                // Runs are 7 + y pixels long. In row 0, pixels 0 to 6 are clear, 7 to 13 solid,
                // then come seven each of 254 and 1, and from pixel 28 on the counter decides.
                const size_t run = x++ / static_cast<size_t>(7 + y);
                return (static_cast<uint32_t>(random()) & 0xFFFFFF) | (run < kRuns.size() ? kRuns[run] : alpha) << 24 |
                       alphaBits;
            });
        }
        return image;
    };
    // Leaves a border of two columns and one row on each side within the 61 by 5 pixels. Whole
    // pictures are compared, so a loop that writes past its area fails as well.
    const PixelRect area{2, 1, 57, 3};
    struct Case {
        Color color;
        bool blends;
        BlendMode mode = BlendMode::Normal;
    };
    for (const Case& paint : {Case{kWhite, true}, Case{{89, 89, 89, 255}, true}, Case{{255, 255, 255, 170}, true},
                              Case{{10, 200, 90, 100}, true}, Case{{89, 120, 7, 255}, false},
                              Case{{30, 60, 250, 40}, true, BlendMode::Additive}}) {
        const Image below = noise(0);
        const Image picture = noise(paint.blends ? 0 : 0xFF000000);
        Image sdl = below;
        Image ours = below;
        // The surface lies over the pixels of sdl, so what SDL paints through it lands in that
        // picture.
        const Surface target = surfaceOver(sdl);
        const SDL_Rect rect = toSdl(area);
        const SDL_BlendMode mode = paint.mode == BlendMode::Additive ? SDL_BLENDMODE_ADD
                                   : paint.blends                    ? SDL_BLENDMODE_BLEND
                                                                     : SDL_BLENDMODE_NONE;
        const Handle<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateSoftwareRenderer(target.get()));
        SDL_SetRenderDrawBlendMode(renderer.get(), mode);
        SDL_SetRenderDrawColor(renderer.get(), paint.color.r, paint.color.g, paint.color.b, paint.color.a);
        SDL_RenderFillRect(renderer.get(), &rect);
        // SDL queues its drawing. Without the flush the fill could be missing from the comparison,
        // or come after the blit below.
        SDL_RenderFlush(renderer.get());
        // fillArea is not told whether to blend. The one case that does not blend has an opaque
        // colour, for which blending and overwriting give the same pixels.
        fillArea(ours, area, paint.color, paint.mode);
        EXPECT_TRUE(ours == sdl) << "fill " << paint.color.r << "," << paint.color.a;
        if (paint.mode == BlendMode::Additive)
            continue;

        const Surface source = surfaceOver(picture);
        SDL_SetSurfaceBlendMode(source.get(), mode);
        SDL_SetSurfaceColorMod(source.get(), paint.color.r, paint.color.g, paint.color.b);
        SDL_SetSurfaceAlphaMod(source.get(), paint.color.a);
        // Starts one column in, while the target starts at (2, 1), so a mix-up of the two offsets
        // shows.
        const SDL_Rect from{1, 0, area.width, area.height};
        // SDL writes the clipped rectangle back into its target argument, hence a copy.
        SDL_Rect to = rect;
        SDL_BlitSurface(source.get(), &from, target.get(), &to);
        // Does in one go what the colour and alpha mods do for SDL. The copy is already cut to the
        // area, so it is read from (0, 0) below, whereas the untinted picture is read from (1, 0).
        const Image tinted = tintedCopy(picture, {1, 0, area.width, area.height}, paint.color, paint.blends);
        // Opaque white changes nothing, so the picture is blended without a tinted copy. The three
        // branches are the three ways a picture can be painted here: straight, tinted, and tinted
        // without blending.
        if (paint.color == kWhite)
            blendOver(picture, 1, 0, ours, area);
        else if (paint.blends)
            blendPremultiplied(tinted, 0, 0, ours, area);
        else
            copyArea(tinted, 0, 0, ours, area);
        EXPECT_TRUE(ours == sdl) << "copy " << paint.color.r << "," << paint.color.a;
    }
}

// The scale is the smaller of 1000 / 640 and 426 / 852, that is 0.5. The design is then 320 pixels
// wide, with bars of (1000 - 320) / 2 = 340 on each side, so it fills columns 340 to 659. The
// layer is three times too large and still must not reach the bars.
TEST_F(RenderTest, TheDesignAreaShowsWholeBetweenBars) {
    director().setDesignResolution({640, 852});
    director().setFrameSize({1000, 426});
    add(LayerColor::create(kRed))->setScale(3);
    add(square(kGreen, {50, 50}));
    const Image frame = director().captureFrame();
    EXPECT_EQ(frame.getPixel(339, 200), kBlack);
    EXPECT_EQ(frame.getPixel(340, 0), kRed);
    // Frame pixels count rows from the top, scene positions from the bottom, so the square in the
    // lower left corner shows in the last row.
    EXPECT_EQ(frame.getPixel(340, 425), kGreen);
    EXPECT_EQ(frame.getPixel(660, 200), kBlack);
}

TEST_F(RenderTest, LaterNodesCoverEarlierOnesAndNegativeOrdersLieBehindTheirParent) {
    const auto parent = add(square(kRed, {50, 50}));
    // The child's position is in its parent's space, so it covers 50 to 150. At x = 75 both
    // overlap and the parent wins; at 125 the child is alone.
    parent->addChild(square(kGreen, {100, 50}), -1);
    EXPECT_EQ(colorAt({75, 50}), kRed);
    EXPECT_EQ(colorAt({125, 50}), kGreen);
    add(square(kBlue, {50, 50}));
    EXPECT_EQ(colorAt({75, 50}), kBlue);
}

TEST_F(RenderTest, ColourAndOpacityReachChildrenOnlyWhenTheyCascade) {
    const auto layer = add(Layer::create());
    layer->addChild(square(kWhite, {50, 50}));
    layer->setColor(kRed);
    layer->setOpacity(128);
    // Without cascading, the layer's red and its opacity leave the child as it was. Each switch
    // then adds its share: half of white over black is 128 grey, and red keeps only the first
    // channel of that.
    EXPECT_EQ(colorAt({50, 50}), kWhite);
    layer->setCascadeOpacity(true);
    EXPECT_THAT(colorAt({50, 50}), LooksLike(Color{128, 128, 128}));
    layer->setCascadeColor(true);
    EXPECT_THAT(colorAt({50, 50}), LooksLike(Color{128, 0, 0}));
}

TEST_F(RenderTest, ANineSliceKeepsItsCornersWhileItStretchesAndFlips) {
    Image picture(30, 30, kRed);
    picture.setPixel(2, 2, kGreen);
    const auto slice = add(NineSlice::create());
    slice->setTexture(Texture::create(picture));
    slice->setAnchorPoint({});
    slice->setContentSize({300, 200});
    // 2.5 is the middle of pixel 2, and 197.5 is as far below the top edge at 200. Plain
    // stretching to 300 would move that pixel to between 20 and 30, and red would show here.
    EXPECT_EQ(colorAt({2.5f, 197.5f}), kGreen);
    EXPECT_EQ(colorAt({150, 100}), kRed);
    slice->setFlippedY(true);
    EXPECT_EQ(colorAt({2.5f, 2.5f}), kGreen);
}

TEST_F(RenderTest, ARadialProgressSweepsClockwiseFromTheTopUnlessReversed) {
    const auto ring = add(RadialProgress::create());
    ring->setTexture(addPicture("ring", kRed));
    ring->setPosition({50, 50});
    ring->setPercentage(25);
    // With y up, {90, 90} lies in the upper right quarter, the first one clockwise from the top.
    // Reversed, the same 25 percent fill the upper left.
    EXPECT_EQ(colorAt({90, 90}), kRed);
    EXPECT_EQ(colorAt({90, 10}), kBlack);
    EXPECT_EQ(colorAt({10, 90}), kBlack);
    ring->setReverse(true);
    EXPECT_EQ(colorAt({10, 90}), kRed);
    EXPECT_EQ(colorAt({90, 90}), kBlack);
}

TEST_F(RenderTest, RowsOfOnePictureTakeOneDrawCallAndThoseOutsideTheClipNone) {
    const auto list = add(ClippingNode::create({100, 250}));
    for (int row = 0; row < 50; ++row) {
        const auto sprite = Sprite::create(row == 0 ? addPicture("row", kRed) : "row");
        // Rows are 100 high from the bottom up, so rows 0 to 2 reach into the clip of 250, the
        // third by half, and row 3 starts at 300.
        sprite->setPosition({50, 50 + 100 * static_cast<float>(row)});
        list->addChild(sprite);
    }
    const DrawList frame = director().recordFrame();
    // One command besides the rows, and three rows of the fifty. The three share a texture and so
    // join into one draw call.
    EXPECT_EQ(frame.commands.size(), 1U + 3U);
    EXPECT_EQ(frame.countDrawCalls(), 1U + 1U);
    EXPECT_EQ(colorAt({50, 249}), kRed);
    EXPECT_EQ(colorAt({50, 251}), kBlack);
}

TEST_F(RenderTest, RepaintingOnlyWhatChangedGivesTheSamePicture) {
    // 430 pixels wide and partly under the other squares, so a repaint of it as a whole would
    // break the limit of 300 below.
    add(square(kBlue, {300, 300}))->setScale(4.3f);
    const auto turning = add(square(kRed, {300, 300}));
    const auto other = add(square(kGreen, {350, 320}));
    const auto corner = add(square(kGreen, {20, 20}));
    DrawList shown = director().recordFrame();
    // Nothing moved between the two recordings, so nothing may count as changed.
    EXPECT_TRUE(director().recordFrame().changedSince(shown).empty());

    Image canvas = director().captureFrame();
    SoftwarePainter painter;
    const std::vector<std::function<void()>> changes{[&] { turning->setRotation(30); }, [&] { turning->setZOrder(1); },
                                                     [&] {
                                                         other->setPosition({200, 200});
                                                     },
                                                     [&] { turning->removeFromParent(); },
                                                     [&] {
                                                         other->setPosition({210, 200});
                                                         corner->setPosition({30, 20});
                                                     }};
    std::vector<PixelRect> changed;
    for (const auto& change : changes) {
        change();
        const DrawList frame = director().recordFrame();
        // The exchange hands over the previous frame and stores the new one as shown in the same
        // step, which keeps shown in line with the canvas painted next.
        changed = frame.changedSince(std::exchange(shown, frame));
        for (const PixelRect& part : changed)
            EXPECT_LT(part.width, 300);
        painter.paint(frame, canvas, changed);
        EXPECT_TRUE(canvas == director().captureFrame());
    }
    // The last change moved two squares far apart, which are painted apart.
    EXPECT_EQ(changed.size(), 2U);
}

TEST_F(RenderTest, SmallChangesApartArePaintedApartAndManyJoinIntoAFewParts) {
    // Sixteen pictures of ten pixels, a hundred apart, each moving a pixel; and two that lie four pixels apart.
    constexpr int kSide = 4;
    constexpr float kSmall = 0.1f;
    std::vector<RefPtr<Node>> pictures;
    for (int i = 0; i < kSide * kSide; ++i) {
        pictures.push_back(add(square(
            kRed, {100.0f + 100 * static_cast<float>(i % kSide), 100.0f + 100 * static_cast<float>(i / kSide)})));
        pictures.back()->setScale(kSmall);
    }
    // After scaling they cover 595 to 605 and 609 to 619.
    const auto near = add(square(kGreen, {600, 800}));
    const auto nearer = add(square(kGreen, {614, 800}));
    for (const auto& picture : {near, nearer})
        picture->setScale(kSmall);
    DrawList shown = director().recordFrame();
    Image canvas = director().captureFrame();
    SoftwarePainter painter;

    for (const auto& picture : pictures)
        picture->setPosition(picture->getPosition() + Vec2{1, 0});
    DrawList frame = director().recordFrame();
    std::vector<PixelRect> changed = frame.changedSince(std::exchange(shown, frame));
    // Fewer parts than the sixteen pictures, so some have to join. A moved picture touches 11 by
    // 10 pixels, 1,760 for all sixteen, which leaves room under the limit of 22,500 for joining
    // neighbours but not for one box around everything.
    EXPECT_LE(changed.size(), 12U);
    int64_t painted = 0;
    for (const PixelRect& part : changed)
        painted += part.area();
    // Their box would be some 300 by 300 pixels.
    EXPECT_LT(painted, int64_t{300} * 300 / 4);
    painter.paint(frame, canvas, changed);
    EXPECT_TRUE(canvas == director().captureFrame());

    for (const auto& picture : {near, nearer})
        picture->setPosition(picture->getPosition() + Vec2{0, 1});
    frame = director().recordFrame();
    changed = frame.changedSince(std::exchange(shown, frame));
    // With a gap of four pixels, one part for both is expected.
    EXPECT_EQ(changed.size(), 1U);
    painter.paint(frame, canvas, changed);
    EXPECT_TRUE(canvas == director().captureFrame());
}

TEST_F(RenderTest, APictureOverPixelsKeptElsewherePaintsThemAndItsCopiesHoldTheirOwn) {
    // Has to outlive the picture laid over it, which reads and writes these pixels in place.
    std::vector<uint32_t> pixels(6, Image::pack(kBlack));
    Image over = Image::over(pixels.data(), 3, 2);
    over.setPixel(2, 1, kRed);
    // Pixel (2, 1) of a picture three wide is element 1 * 3 + 2 = 5.
    EXPECT_EQ(pixels[5], Image::pack(kRed));
    const Image copy = over;
    over.setPixel(0, 0, kGreen);
    EXPECT_EQ(copy.getPixel(0, 0), kBlack);
    EXPECT_FALSE(copy == over);
    over.setPixel(0, 0, kBlack);
    // Equality goes by the pixels and not by who holds them.
    EXPECT_TRUE(copy == over);
}

TEST_F(RenderTest, WhatLiesUnderADimmingLayerIsPaintedAgainOnlyWhereItChanges) {
    const auto below = add(square(kRed, {200, 200}));
    // See-through, so painting it again over pixels it has already dimmed would darken them twice.
    // A changed part has to be built up from what lies below.
    const auto dim = add(LayerColor::create({0, 0, 0, 170}));
    const auto above = add(square(kGreen, {400, 400}));
    SoftwarePainter painter;
    DrawList shown = director().recordFrame();
    Image canvas(shown.surface.width, shown.surface.height, kBlack);
    // The canvas starts plain black, so the first frame is painted over the whole surface before
    // changes are applied to it.
    painter.paint(shown, canvas, shown.surface);
    const auto move = [](Node& node, float x, float y) { node.setPosition(Vec2{x, y}); };
    // Under the layer, above it, the layer itself, under and above at once, and the layer gone.
    const std::vector<std::function<void()>> changes{[&] { move(*below, 250, 220); }, [&] { move(*above, 380, 420); },
                                                     [&] { dim->setOpacity(90); },
                                                     [&] {
                                                         move(*below, 100, 100);
                                                         move(*above, 120, 110);
                                                     },
                                                     [&] { dim->removeFromParent(); }};
    for (const auto& change : changes) {
        change();
        const DrawList frame = director().recordFrame();
        // The list of changes is worked out before paint runs, and shown already holds the new
        // frame by then.
        painter.paint(frame, canvas, frame.changedSince(std::exchange(shown, frame)));
        EXPECT_TRUE(canvas == director().captureFrame());
    }
}

TEST_F(RenderTest, AZoomLeavesBehindOnlyTheSizesOfItsLastFrames) {
    // Each picture has its own texture, and at their largest, about 56 pixels, they still fit the
    // spacing of 70 without covering one another. So each one needs a copy of its own at each
    // size.
    std::vector<RefPtr<Node>> pictures;
    for (int i = 0; i < 32; ++i)
        pictures.push_back(
            add(square(kRed, {60.0f + 70 * static_cast<float>(i % 8), 100.0f + 70 * static_cast<float>(i / 8)})));
    // A screenshot tints what a painter keeps tinted copies of.
    pictures[1]->setColor({89, 89, 89});
    pictures[2]->setOpacity(170);
    SoftwarePainter painter;
    Image canvas = director().captureFrame();
    // Each picture is brought to some 36 sizes, which together take 5 MB.
    for (int step = 0; step < 120; ++step) {
        for (const auto& picture : pictures)
            picture->setScale(0.2f + 0.003f * static_cast<float>(step));
        const DrawList frame = director().recordFrame();
        painter.paint(frame, canvas, frame.surface);
    }
    EXPECT_TRUE(canvas == director().captureFrame());
    // The limit is 3 MB, so copies of sizes that are no longer shown have to be dropped while the
    // zoom runs on.
    EXPECT_LT(painter.getKeptBytes(), int64_t{3} << 20);
}

// The counterpart of the zoom above: sizes unused for the length of a pause have to stay, as the
// next pulse needs them again.
TEST_F(RenderTest, APulsingPictureKeepsItsSizesBetweenPulses) {
    constexpr int kWidth = 200;
    constexpr int kHeight = 100;
    // A swell through four sizes, then the pause of a second or so until the next.
    constexpr std::array kSwell{1.05f, 1.1f, 1.15f, 1.2f};
    constexpr int kPauseFrames = 60;
    const auto button = add(Sprite::create(Texture::create(Image(kWidth, kHeight, kRed))));
    button->setPosition({300, 300});
    SoftwarePainter painter;
    Image canvas = director().captureFrame();
    const auto paintFrames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            const DrawList shown = director().recordFrame();
            painter.paint(shown, canvas, shown.surface);
        }
    };
    for (const float scale : kSwell) {
        button->setScale(scale);
        paintFrames(1);
    }
    button->setScale(1);
    paintFrames(kPauseFrames);
    // Every size of the swell is still kept, each at least as large as the first.
    const auto firstWidth = static_cast<int64_t>(kWidth * kSwell.front());
    const auto firstHeight = static_cast<int64_t>(kHeight * kSwell.front());
    EXPECT_GE(painter.getKeptBytes(), std::ssize(kSwell) * firstWidth * firstHeight * int64_t{sizeof(uint32_t)});
}

TEST_F(RenderTest, ASlidePushesTheOldSceneOutWhileAMoveCoversIt) {
    for (const auto transition : {Transition::MoveInFromRight, Transition::SlideInFromRight}) {
        // In the second round this is the green scene that the first round brought in, and it has
        // to be emptied first.
        scene().removeAllChildren();
        add(square(kRed, {50, 50}));
        const auto next = Scene::create();
        next->addChild(LayerColor::create(kGreen));
        director().replaceScene(next, transition, 1);
        stepSeconds(0.3f);
        EXPECT_EQ(colorAt({600, 50}), kGreen);
        // The new scene has not come this far yet. In a move the old square still lies here; in a
        // slide it has left with its scene, and nothing is behind.
        EXPECT_EQ(colorAt({50, 50}), transition == Transition::MoveInFromRight ? kRed : kBlack);
        // Lets the transition end, so that the next round's replacement starts at once instead of
        // waiting.
        stepSeconds(1);
    }
}

// The node's position of {500, 500} plays no part: the texture is as large as the node, and its
// corner holds the node's colour with alpha 128 instead of a blend with black. A node without a
// size gives no texture.
TEST_F(RenderTest, ANodeRendersOffScreenInItsOwnSpaceWithItsTransparency) {
    const auto node = square(kRed.withAlpha(128), {500, 500});
    const auto texture = renderToTexture(*node);
    EXPECT_EQ(texture->getSize(), (Size{100, 100}));
    EXPECT_THAT(texture->getImage().getPixel(0, 99), LooksLike(kRed.withAlpha(128)));
    EXPECT_EQ(renderToTexture(*Node::create()), nullptr);
}

TEST_F(RenderTest, PicturesAreKnownByContentAndOutliveTheirEviction) {
    const test::TempDir folder;
    const std::string file = folder.path() / "picture.jpg";
    // PNG data under a .jpg name, so a loader that trusted the ending would fail here.
    ASSERT_TRUE(Image(8, 8, kRed).save(file, Image::Format::Png));
    add(Sprite::create(file));
    // Empties the cache while the sprite is on screen; the sprite has to keep its texture alive by
    // itself.
    TextureCache::getInstance().removeAllTextures();
    EXPECT_EQ(colorAt({2, 2}), kRed);

    const test::LogCapture log;
    EXPECT_EQ(Sprite::create(folder.write("broken.png", "no picture").string()), nullptr);
    EXPECT_THAT(log.text(), testing::HasSubstr("broken.png"));
}

TEST_F(RenderTest, AChangeOfSceneLetsGoOfThePicturesThatOnlyTheOldOneShowed) {
    const test::TempDir folder;
    const auto picture = [&](const std::string& name, Color color) {
        const std::string file = folder.path() / name;
        EXPECT_TRUE(Image(8, 8, color).save(file, Image::Format::Png));
        return file;
    };
    const std::string left = picture("left.png", kRed);
    const std::string kept = picture("kept.png", kGreen);
    const std::string named = addPicture("named.png", kBlue);
    add(Sprite::create(left));
    add(Sprite::create(kept));
    const auto next = Scene::create();
    next->addChild(Sprite::create(kept));
    director().replaceScene(next, Transition::FlipLeftOver, 0.5f);
    TextureCache& cache = TextureCache::getInstance();
    stepSeconds(0.1f);
    // At 0.1 of 0.5 seconds the old scene is still being shown, so its picture has to stay.
    EXPECT_NE(cache.getTexture(left), nullptr);
    // A window holds the frame that it showed last until it shows the next.
    DrawList shown = director().recordFrame();
    stepSeconds(0.45f);
    EXPECT_NE(cache.getTexture(left), nullptr);

    shown = {};
    // Gives the cache time to look again once the list is cleared. Letting go only at the moment
    // of the change would miss this picture.
    stepSeconds(0.25f);
    EXPECT_EQ(cache.getTexture(left), nullptr);
    EXPECT_NE(cache.getTexture(kept), nullptr);
    // Neither scene shows this one, yet it stays, as it was put into the cache by name.
    EXPECT_NE(cache.getTexture(named), nullptr);
    // Being dropped is not final: the file is read again at the next use.
    add(Sprite::create(left))->setPosition({300, 300});
    EXPECT_EQ(colorAt({300, 300}), kRed);
}

} // namespace
