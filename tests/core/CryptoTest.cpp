#include "framework/core/crypto/Base64.h"
#include "framework/core/crypto/Crypt.h"
#include "framework/core/crypto/MD5.h"
#include "framework/core/crypto/RC4.h"
#include "framework/core/crypto/ZLibUtil.h"
#include "framework/core/crypto/crc32.h"
#include "framework/core/streams/Protocol.h"
#include "framework/core/util/CommonUtils.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

using TextPairs = std::vector<std::pair<std::string, std::string>>;

TEST(Crypto, CiphersAndDigestsGiveThePublishedValues) {
    RC4 cipher("Key");
    std::string head = "Plain";
    std::string tail;
    cipher.crypt(head);
    cipher.crypt("text", tail);
    EXPECT_EQ(head + tail, "\xBB\xF3\x16\xE8\xD9\x40\xAF\x0A\xD3");

    EXPECT_EQ(MD5::hexDigest(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(MD5::hexDigest("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(crc32::checksum("123456789"), 0xCBF43926);
}

TEST(Crypto, TheFileCipherMasksShiftsAndReversesTheKeyStream) {
    std::string data = "Pla";
    Crypt::encrypt(data, "Key", 0x20, 0x0F);
    EXPECT_EQ(data, "\xF9\xDC\x94");
    Crypt::decrypt(data, "Key", 0x20, 0x0F);
    EXPECT_EQ(data, "Pla");
}

TEST(Base64, WritesTheStandardFormAndReadsLeniently) {
    std::string out;
    for (const auto& [data, text] :
         TextPairs{{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xFE", "+//+"}}) {
        EXPECT_EQ(Base64::encode(data), text);
        EXPECT_TRUE(Base64::decode(text, out));
        EXPECT_EQ(out, data);
    }
    for (const auto& [text, data] : TextPairs{{"Zm8", ""}, {"Zm\n9v\xFF", "foo"}, {"Zm9v=Zm9v", "foo"}}) {
        EXPECT_TRUE(Base64::decode(text, out));
        EXPECT_EQ(out, data);
    }
    EXPECT_FALSE(Base64::decode("Zm9vZ=", out));
    EXPECT_EQ(out, "foo");
}

TEST(ZLibUtil, RestoresDataOfAnySizeAndRefusesWhatIsIncomplete) {
    std::string noise;
    CommonUtils::randomStr(noise, 100'000, "");
    for (const std::string& data : {std::string("x"), std::string(1'000'000, 'y'), noise}) {
        std::string packed;
        std::string out = "untouched";
        ASSERT_TRUE(ZLibUtil::deflate(data, packed));
        EXPECT_FALSE(ZLibUtil::inflate(packed.substr(0, packed.size() - 1), out));
        EXPECT_FALSE(ZLibUtil::inflate(packed, out, data.size() - 1));
        EXPECT_FALSE(ZLibUtil::inflate("", out) || ZLibUtil::deflate("", out));
        EXPECT_EQ(out, "untouched");
        EXPECT_TRUE(ZLibUtil::inflate(packed + "trailer", out, data.size()));
        EXPECT_TRUE(out == data);
    }
}

class DataFile : public testing::Test {
protected:
    test::TempDir folder;
    const std::string path = folder.path() / "saves" / "game";
    std::string out = "untouched";
};

TEST_F(DataFile, HoldsThePayloadAndItsDigestDeflatedAndEnciphered) {
    ASSERT_TRUE(CommonUtils::saveDataToFile(path, "x", "key", 3, 9, true));
    std::string bytes = test::readFile(path);
    Crypt::decrypt(bytes, "key", 3, 9);
    ASSERT_TRUE(ZLibUtil::inflate(bytes, bytes));
    EXPECT_EQ(bytes, "x" + MD5::digest("x"));
}

TEST_F(DataFile, LoadsOnlyWhenWholeAndWithTheSameSettings) {
    EXPECT_FALSE(CommonUtils::loadDataFromFile(path, out, "key", 3, 9, true));
    for (const bool compress : {false, true}) {
        ASSERT_TRUE(CommonUtils::saveDataToFile(path, "", "key", 3, 9, compress));
        EXPECT_FALSE(CommonUtils::loadDataFromFile(path, out, "key", 3, 9, compress));

        ASSERT_TRUE(CommonUtils::saveDataToFile(path, "payload", "key", 3, 9, compress));
        EXPECT_FALSE(CommonUtils::loadDataFromFile(path, out, "kez", 3, 9, compress));
        EXPECT_FALSE(CommonUtils::loadDataFromFile(path, out, "key", 4, 9, compress));
        EXPECT_FALSE(CommonUtils::loadDataFromFile(path, out, "key", 3, 8, compress));
        EXPECT_FALSE(CommonUtils::loadDataFromFile(path, out, "key", 3, 9, !compress));
        const std::string bytes = test::readFile(path);
        for (size_t index = 0; index < bytes.size(); ++index) {
            std::string damaged = bytes;
            damaged[index] = static_cast<char>(~damaged[index]);
            EXPECT_FALSE(CommonUtils::decodeData(damaged, "key", 3, 9, compress)) << index;
        }
    }
    EXPECT_EQ(out, "untouched");
    EXPECT_TRUE(CommonUtils::loadDataFromFile(path, out, "key", 3, 9, true));
    EXPECT_EQ(out, "payload");
}

TEST_F(DataFile, RecordsComeBackAndOnesOfTheWrongShapeFailWithoutThrowing) {
    const auto check = [this]<typename Form>(const Form& saved) {
        Protocol loaded;
        Form& form = loaded;
        ASSERT_TRUE(CommonUtils::saveObjectToFile(path, saved, "key", 3, 9, true));
        EXPECT_TRUE(CommonUtils::loadObjectFromFile(path, form, "key", 3, 9, true));
        for (const std::string& payload : {std::string(R"({"type": {}})"), std::string(5000, '[')}) {
            ASSERT_TRUE(CommonUtils::saveDataToFile(path, payload, "key", 3, 9, true));
            EXPECT_FALSE(CommonUtils::loadObjectFromFile(path, form, "key", 3, 9, true));
        }
        EXPECT_EQ(loaded.type, 42);
    };
    const Protocol record(42);
    check(static_cast<const JsonStreamObj&>(record));
    check(static_cast<const KeyedStreamObj&>(record));
}

} // namespace
} // namespace qel
