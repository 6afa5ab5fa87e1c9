/*
 * Checks how text is measured, broken into lines, shrunk and turned into pictures. Most tests look
 * at the lines and sizes of a layout; those on pictures read the last command of a recorded frame,
 * which belongs to the label added last. UTF-8 conversion is tested here too.
 */
#include "engine/scene/Label.h"

#include "engine/base/Utf8.h"
#include "tests/support/SceneTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

using LabelTest = test::SceneTest;

constexpr std::string_view kSentence = "Roll five dice and fill a box";

TEST_F(LabelTest, LinesBreakBetweenWordsAndFitTheSizeThatWasMeasured) {
    const Size size = Label::measure(kSentence, "", 30, 150);
    EXPECT_LE(size.width, 150);
    // The measured size is fed back as the limit. Were it rounded down below the widest line, the
    // text would break differently here.
    EXPECT_THAT(layOutText(kSentence, {.fontSize = 30}, size).lines,
                ElementsAre("Roll five", "dice and fill", "a box"));
    EXPECT_GT(Label::measure(kSentence, "Lato-Black", 30).width, Label::measure(kSentence, "Arial", 30).width);
}

TEST_F(LabelTest, TextWithoutSpacesBreaksWhereItMustAndLosesNothing) {
    for (const std::string text : {"Donaudampfschifffahrtsgesellschaft", "你好世界你好世界你好世界"}) {
        // At size 30 no character fits into a width of 1, so a line has to take one regardless, or
        // the layout would never get on.
        for (const float width : {1.0f, 100.0f}) {
            const TextLayout layout = layOutText(text, {.fontSize = 30}, {width, 0});
            EXPECT_GT(layout.lines.size(), 2U);
            EXPECT_EQ(fmt::format("{}", fmt::join(layout.lines, "")), text);
        }
    }
}

TEST_F(LabelTest, ALongNameShrinksFirstAndThenEndsInAnEllipsis) {
    const TextStyle style{.fontSize = 30, .overflow = TextOverflow::Shrink};
    const TextLayout shrunk = layOutText(kSentence, style, {300, 36});
    EXPECT_THAT(shrunk.lines, ElementsAre(kSentence));
    EXPECT_LT(shrunk.fontSize, 30);

    const TextLayout cut = layOutText(kSentence, style, {120, 36});
    EXPECT_THAT(cut.lines, ElementsAre(testing::MatchesRegex("Roll five.*…")));
    // Shrinking stops at 18, which is 0.6 of the 30 asked for; what still does not fit is cut.
    EXPECT_EQ(cut.fontSize, 18);
    EXPECT_LE(cut.size.width, 120);
}

TEST_F(LabelTest, TextIsRasterisedOnceAtTheWindowsScale) {
    director().setDesignResolution({320, 568});
    // The place is fractional on purpose: the drawn size must still match the picture's pixel for
    // pixel.
    add(Label::create("Dice", "", 30))->setPosition({100.3f, 100.3f});
    const DrawCommand first = director().recordFrame().commands.back();
    EXPECT_EQ(first.texture->getPixelsPerPoint(), 2);
    EXPECT_EQ(first.bounds.width, first.source.width);
    EXPECT_EQ(first.bounds.height, first.source.height);
    EXPECT_EQ(director().recordFrame().commands.back(), first);
}

TEST_F(LabelTest, CharactersThatLatoLacksComeFromAnotherFont) {
    const auto pictureOf = [](const std::string& text) {
        add(Label::create(text, "", 30));
        return director().recordFrame().commands.back().texture->getImage();
    };
    // Characters that no font has would share one placeholder, and the two pictures would be
    // equal.
    EXPECT_FALSE(pictureOf("你") == pictureOf("好"));
}

TEST(Utf8Test, TextSurvivesTheRoundTripAndMalformedBytesAreReplaced) {
    EXPECT_EQ(toUtf8(toUtf32("aé你🎲")), "aé你🎲");
    // Each malformed byte gives one replacement: a stray continuation, an overlong zero (2), a
    // surrogate (3) and a sequence cut short (2).
    EXPECT_EQ(toUtf32("\x80-\xC0\x80-\xED\xA0\x80-\xE4\xBD"), U"\uFFFD-\uFFFD\uFFFD-\uFFFD\uFFFD\uFFFD-\uFFFD\uFFFD");
}

} // namespace
