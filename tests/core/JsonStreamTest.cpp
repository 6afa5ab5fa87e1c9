#include "framework/core/streams/JsonText.h"
#include "framework/core/streams/Record.h"

#include <gmock/gmock.h>
#include <json/value.h>

#include <array>
#include <map>
#include <set>

namespace qel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

enum class Suit { Clubs, Hearts = 7 };

struct Card : Record<Card> {
    int points = 0;
    std::vector<int> marks;

    static void fields(auto& self, auto&& field) {
        field("points", self.points);
        field("marks", self.marks);
    }
};

struct Joker : Record<Joker, Card> {};

struct Hand : Record<Hand, Card> {
    Suit suit = Suit::Clubs;
    int64_t id = 0;
    int64_t ownerId = 0;
    bool open = false;
    bool dealt = false;
    float odds = 0;
    std::string name;
    std::array<bool, 2> held{};
    std::vector<signed char> bytes;
    std::set<std::string> tags;
    std::map<int, std::string> notes;
    std::map<int64_t, std::shared_ptr<Card>> byId;
    std::vector<std::vector<Card>> tricks;
    std::vector<Json::Value> raw;

    static void fields(auto& self, auto&& field) {
        field("suit", self.suit);
        field("id", self.id);
        field("ownerId", self.ownerId);
        field("open", self.open);
        field("dealt", asInteger(self.dealt));
        field("odds", self.odds);
        field("name", self.name);
        field("held", self.held);
        field("bytes", self.bytes);
        field("tags", self.tags);
        field("notes", self.notes);
        field("byId", self.byId);
        field("tricks", self.tricks);
        field("raw", self.raw);
    }
};

template <typename T>
T decoded(std::string_view text) {
    T record;
    EXPECT_TRUE(decodeJson(text, record)) << text;
    return record;
}

std::string restyled(std::string_view text) {
    Json::Value value;
    EXPECT_TRUE(parseJson(text, value));
    return toStyledJson(value);
}

TEST(JsonStream, EveryShapeOfMemberKeepsItsExactText) {
    const std::string text = R"({
   "byId" : {
      "5000000000" : {
         "marks" : null,
         "points" : 2
      }
   },
   "bytes" : [ -128, 127 ],
   "dealt" : 1,
   "held" : [ false, true ],
   "id" : -9007199254740993,
   "marks" : [ 1, 2 ],
   "name" : "Zoë \"\\\n\u001F/",
   "notes" : {
      "-1" : "b",
      "3" : "a"
   },
   "odds" : 0.1000000014901161,
   "open" : true,
   "ownerId" : 9007199254740993,
   "points" : 4,
   "raw" : [ {}, [], 2.0, 1.5 ],
   "suit" : 7,
   "tags" : [ "a", "b" ],
   "tricks" : [
      null,
      [
         {
            "marks" : [ 9 ],
            "points" : 1
         }
      ]
   ]
}
)";
    const auto hand = decoded<Hand>(text);
    EXPECT_EQ(hand.ownerId, 9007199254740993);
    EXPECT_EQ(hand.suit, Suit::Hearts);
    EXPECT_EQ(hand.byId.at(5000000000)->points, 2);
    EXPECT_EQ(encodeJson(hand), text);
}

TEST(JsonStream, AnArrayBreaksIntoLinesAtSeventyFourColumns) {
    const auto arrayOfWidth = [](size_t width) { return "[ \"" + std::string(width - 6, 'x') + "\" ]\n"; };
    EXPECT_EQ(restyled(arrayOfWidth(73)), arrayOfWidth(73));
    EXPECT_THAT(restyled(arrayOfWidth(74)), HasSubstr("[\n   \"x"));
    EXPECT_EQ(encodeJson(StreamObj()), "null\n");
}

TEST(JsonStream, LooseValuesAreConverted) {
    const auto hand = decoded<Hand>(R"({"points": 12.9, "id": true, "open": "no", "name": false, // a comment
        "marks": "none", "notes": ["x", "y"], "held": [[1], {}, true], "bytes": [200]})");
    EXPECT_EQ(hand.points, 12);
    EXPECT_EQ(hand.id, 1);
    EXPECT_TRUE(hand.open);
    EXPECT_EQ(hand.name, "false");
    EXPECT_THAT(hand.marks, ElementsAre());
    EXPECT_THAT(hand.notes, ElementsAre(Pair(0, "x"), Pair(1, "y")));
    EXPECT_THAT(hand.held, ElementsAre(true, false));
    EXPECT_THAT(hand.bytes, ElementsAre(-56));
    EXPECT_THAT(decoded<Hand>(R"({"notes": {" +7th": "a", "x": "b"}})").notes, ElementsAre(Pair(0, "b"), Pair(7, "a")));
}

TEST(JsonStream, MismatchedValuesFailTheDecode) {
    const std::vector<std::string> texts{R"({"points": "12"})",
                                         R"({"points": 4294967295})",
                                         R"({"name": 5})",
                                         R"({"odds": []})",
                                         R"({"marks": ["1"]})",
                                         "[]",
                                         "",
                                         "{",
                                         std::string(5000, '[')};
    for (const std::string& text : texts) {
        Hand hand;
        EXPECT_FALSE(decodeJson(text, hand)) << text;
    }
}

TEST(JsonStream, DecodingZeroesMissingScalarsAndAppendsToContainers) {
    auto joker = decoded<Joker>(R"({"points": 3, "marks": [1]})");
    ASSERT_TRUE(decodeJson(R"({"marks": [2]})", joker));
    EXPECT_EQ(joker.points, 0);
    EXPECT_THAT(joker.marks, ElementsAre(1, 2));
}

} // namespace
} // namespace qel
