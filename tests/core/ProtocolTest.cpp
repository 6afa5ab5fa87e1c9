#include "framework/core/streams/KeyedStream.h"
#include "framework/core/streams/Processor.h"
#include "framework/core/streams/ProtocolCoder.h"
#include "framework/core/streams/ProtocolList.h"
#include "framework/core/streams/Record.h"
#include "framework/core/streams/StreamCoder.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace qel {
namespace {

using namespace std::string_literals;

struct Roll : Record<Roll, Protocol> {
    Roll() : Record(5) {}
    static void fields(auto& self, auto&& field) { field("pips", self.pips); }
    std::unique_ptr<Protocol> clone() const override { return std::make_unique<Roll>(*this); }

    int pips = 0;
};

struct Batch : Record<Batch, Protocol> {
    Batch() : Record(1) {}
    static void fields(auto& self, auto&& field) { field("list", self.list); }

    ProtocolList list;
};

template <typename Message>
void registerMessage() {
    Protocol::registerProtocol(Message().type,
                               []() -> std::unique_ptr<Protocol> { return std::make_unique<Message>(); });
}

class Protocols : public testing::Test {
protected:
    Protocols() {
        registerMessage<Roll>();
        registerMessage<Batch>();
    }

    const JsonProtocolCoder& json = JsonProtocolCoder::getDefaultInstance();
    test::LogCapture log;
};

TEST_F(Protocols, ABatchKeepsItsKnownMessagesInOrderAndACopyOwnsItsOwn) {
    auto message = json.decode(
        R"({"type": 1, "list": {"protocols": [{"type": 5, "pips": 2}, {"type": 99}, {"type": 5, "pips": 6}]}})");
    ASSERT_TRUE(message);
    const Batch copy = dynamic_cast<const Batch&>(*message);
    message.reset();

    std::string text;
    json.encode(copy, text);
    std::erase_if(text, [](char character) { return character == ' ' || character == '\n'; });
    EXPECT_EQ(text, R"({"list":{"protocols":[{"pips":2,"type":5},{"pips":6,"type":5}]},"type":1})");
}

TEST_F(Protocols, BadTextGivesNoMessageAndOnlyAFailedDecodeIsLogged) {
    for (const char* text : {"", "not json", "{}", R"({"type": 99})"})
        EXPECT_FALSE(json.decode(text)) << text;
    EXPECT_EQ(log.text(), "");

    std::string expected;
    for (const std::string& text : {R"({"type": "5"})"s, "[]"s, std::string(5000, '['),
                                    R"({"type": 1, "list": {"protocols": [{"type": 5, "pips": "2"}]}})"s}) {
        EXPECT_FALSE(json.decode(text)) << text;
        expected += "error:JsonProtocolCoder decode exception\n";
    }
    Roll roll;
    EXPECT_FALSE(JsonStreamCoder::getDefaultInstance().decode("[]", roll));
    EXPECT_EQ(log.text(), expected + "error:JsonStreamCoder decode exception\n");
}

TEST_F(Protocols, APushDecodesOnAnotherThreadWhileTheRegistriesAreFilled) {
    struct Ignoring : Processor {
        void process(const Protocol&) const override {}
    };
    constexpr int kFirstType = 100000;
    constexpr int kTypeCount = 5000;
    std::atomic<bool> isFilling = true;
    std::atomic<int> decoded = 0;
    std::jthread pushes([&] {
        while (isFilling) {
            const auto roll = json.decode(R"({"type": 5, "pips": 3})");
            EXPECT_EQ(roll ? dynamic_cast<const Roll&>(*roll).pips : 0, 3);
            static_cast<void>(Processor::getProcessor(kFirstType));
            ++decoded;
        }
    });
    while (decoded == 0)
        std::this_thread::yield();
    const auto processor = std::make_shared<Ignoring>();
    for (int type = kFirstType; type < kFirstType + kTypeCount; ++type) {
        registerMessage<Roll>();
        Protocol::registerProtocol(type, [] { return std::make_unique<Protocol>(); });
        Processor::registerProcessor(type, processor);
    }
    isFilling = false;
    pushes.join();
    EXPECT_EQ(Processor::getProcessor(kFirstType), processor);
}

TEST_F(Protocols, TheByteCodersWriteTheirLayoutAndRefuseEveryTruncation) {
    const auto check = [](const ProtocolCoder& coder, const StreamCoder& objectCoder, const std::string& expected) {
        std::string bytes;
        coder.encode(Roll(), bytes);
        EXPECT_EQ(bytes, expected);
        EXPECT_TRUE(dynamic_cast<Roll*>(coder.decode(bytes).get()));
        Protocol header;
        EXPECT_TRUE(objectCoder.decode(bytes, header));
        EXPECT_EQ(header.type, 5);
        for (size_t size = 1; size < bytes.size(); ++size) {
            EXPECT_FALSE(coder.decode(bytes.substr(0, size)));
            EXPECT_FALSE(objectCoder.decode(bytes.substr(0, size), header));
        }
    };
    check(BinaryProtocolCoder(), BinaryStreamCoder(), "\5\0\0\0"s);
    check(KeyedProtocolCoder(), KeyedStreamCoder(), "\1\0\0\0\4\0\0\0type\x0C\0\0\0\0\0\0\0\4\0\0\0\5\0\0\0\0\0\0\0"s);
}

TEST(BinaryStream, ReadsBackWhatWasWrittenAndNeverPastTheEnd) {
    BinaryStream stream;
    stream << true << short{-2} << 1.5F << "ab" << std::map<std::string, BinaryStream>{{"k", BinaryStream("v")}};
    EXPECT_EQ(stream.data(), "\1\xFE\xFF\0\0\xC0\x3F\2\0\0\0ab\1\0\0\0\1\0\0\0k\1\0\0\0v"s);

    bool flag = false;
    short number = 0;
    float real = 0;
    std::string text = ">";
    std::map<std::string, BinaryStream> map;
    stream >> flag >> number >> real >> text >> map;
    EXPECT_EQ(std::tuple(flag, number, real, text, map["k"].data()), std::tuple(true, -2, 1.5F, ">ab", "v"));

    const BinaryStream threeBytes("abc");
    EXPECT_THROW(threeBytes >> real, BinaryStreamException);
    EXPECT_EQ(threeBytes.remainingBytes(), 3U);
    EXPECT_THROW(BinaryStream("\xFF\xFF\xFF\xFFxyz") >> text, BinaryStreamException);
}

TEST(KeyedStream, ValuesAreReadByNameInAnyOrderAndAsOftenAsWanted) {
    KeyedStream written;
    written.push("name", "Zoë");
    written.push("nested", Protocol(7));
    written.finishPush();

    const KeyedStream read(written.data());
    Protocol nested;
    std::string name;
    int missing = 3;
    read.pop("nested", nested);
    read.pop("name", name);
    read.pop("name", name);
    read.pop("missing", missing);
    EXPECT_EQ(std::tuple(nested.type, name, missing), std::tuple(7, "ZoëZoë", 3));
}

} // namespace
} // namespace qel
