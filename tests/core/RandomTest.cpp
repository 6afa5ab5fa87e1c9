#include "framework/core/util/Random.h"
#include "framework/core/util/MTRandom.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

using qel::Random;
using testing::ElementsAre;

TEST(RandomTest, ASeedGivesThePublishedSequences) {
    Random::seed(20260101);
    std::mt19937 narrow(20260101);
    std::mt19937_64 wide(20260101);
    for (int draw = 0; draw < 2000; ++draw) {
        ASSERT_EQ(Random::i32RandomUniform(), narrow());
        ASSERT_EQ(Random::i64RandomUniform(), wide());
    }
    EXPECT_EQ(Random::dRandomUniform1(), static_cast<double>(wide() >> 11) / (0x1p53 - 1));
    EXPECT_EQ(Random::dRandomUniform2(), static_cast<double>(wide() >> 11) * 0x1p-53);
    EXPECT_EQ(Random::dRandomUniform3(), 1 - static_cast<double>(wide() >> 11) * 0x1p-53);
    EXPECT_EQ(Random::dRandomUniform4(), (static_cast<double>(wide() >> 12) + 0.5) * 0x1p-52);
}

TEST(RandomTest, UnseededGeneratorsDiffer) {
    using Generator = qel::MTRandom<uint64_t>;
    EXPECT_NE(Generator().iRandomUniform(), Generator().iRandomUniform());
    EXPECT_NE(Generator::hash(1, 2), Generator::hash(1, 2));
}

TEST(RandomTest, RangesHoldBothEndsOnEveryThread) {
    const auto throwDice = [] {
        std::set<uint64_t> narrow;
        std::set<uint64_t> wide;
        for (int draw = 0; draw < 1000; ++draw) {
            narrow.insert(Random::i32RandomUniform(1, 6));
            wide.insert(Random::i64RandomUniform(1, 6));
        }
        EXPECT_THAT(narrow, ElementsAre(1, 2, 3, 4, 5, 6));
        EXPECT_EQ(wide, narrow);
    };
    const std::jthread other(throwDice);
    throwDice();
    EXPECT_EQ(Random::i32RandomUniform(UINT32_MAX), 0u);
}

TEST(RandomTest, AChoiceFollowsItsWeights) {
    Random::seed(1);
    struct Prize {
        char name[8];
        uint32_t weight;
    } const prizes[] = {{"none", 0}, {"rare", 1}, {"common", 3}};
    std::array<int, 3> counts{};
    for (int draw = 0; draw < 4000; ++draw)
        ++counts.at(Random::i32RandomUniformSelect(&prizes[0].weight, 3, sizeof(Prize)));
    EXPECT_EQ(counts[0], 0);
    EXPECT_NEAR(counts[1], 1000, 100);

    const std::map<int, uint64_t> networks = {{1, 0}, {7, 5}};
    const std::map<int, uint64_t> nothing;
    EXPECT_EQ(Random::i64RandomUniformSelect(networks)->first, 7);
    EXPECT_EQ(Random::i64RandomUniformSelect(nothing), nothing.end());
    EXPECT_EQ(Random::i32RandomUniformSelect(std::vector<uint32_t>{0, 0}), 0u);
}

} // namespace
