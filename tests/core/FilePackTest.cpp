#include "engine/files/AppPackage.h"
#include "engine/jni/Jni.h"
#include "framework/core/packs/FilePackLoader.h"
#include "framework/core/packs/FilePackReader.h"
#include "framework/core/packs/FilePackSaver.h"
#include "framework/core/util/CommonUtils.h"
#include "tests/support/DeviceTest.h"
#include "tools/packer/Outputs.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using namespace qel;
using Paths = std::vector<std::string>;

/// Works in the data folder, because the names in a pack are short.
class FilePackTest : public test::DeviceTest {
protected:
    FilePackTest() {
        std::filesystem::current_path(dataDir());
        // The loader and its settings live as long as the process, which may run the tests one after another.
        FilePackConfig::_saverVersion = 0;
        FilePackConfig::_commonHeaderEncryptKey.clear();
        FilePackConfig::_fileHeaderEncrypytKey.clear();
        FilePackConfig::_fileContentEncryptKey.clear();
        FilePackLoader::_loadMode = FilePackLoader::LoadMode::PacksThenLoose;
        for (const auto& [path, content] : m_files)
            CommonUtils::writeFile(path, content);
    }
    ~FilePackTest() override { std::filesystem::current_path(m_startFolder); }

    static bool opens(const std::string& bytes) {
        return CommonUtils::writeFile("altered", bytes) && FilePackLoader::openPack("altered", false);
    }

    const std::filesystem::path m_startFolder = std::filesystem::current_path();
    const packer::Tree m_files = {{"in/empty", ""}, {"in/game.lua", "secret script"}, {"in/roll.mp3", "0123456789"}};
};

TEST_F(FilePackTest, FilesComeBackAndOnlyScriptsAndTheIndexAreEnciphered) {
    FilePackConfig::_commonHeaderEncryptKey = "header";
    FilePackConfig::_fileHeaderEncrypytKey = "index";
    FilePackConfig::_fileContentEncryptKey = "content";
    ASSERT_TRUE(FilePackSaver::save("pack", "in"));
    const std::string pack = test::readFile("pack");
    EXPECT_EQ(pack.size(), 12u + 81 * 3 + 23);
    EXPECT_THAT(pack, testing::HasSubstr("0123456789"));
    EXPECT_THAT(pack, testing::Not(testing::ContainsRegex("secret|game")));

    ASSERT_TRUE(FilePackLoader::openPack("pack", false));
    for (const auto& [path, content] : m_files)
        EXPECT_EQ(FilePackLoader::loadFile(path), content);
    Paths names;
    FilePackLoader::getFileNames(names);
    EXPECT_THAT(names, testing::IsSupersetOf({"in/empty", "in/game.lua", "in/roll.mp3"}));
    EXPECT_TRUE(std::ranges::is_sorted(names));

    FilePackLoader::_loadMode = FilePackLoader::LoadMode::LooseThenPacks;
    EXPECT_TRUE(FilePackLoader::existFile("in/game.lua"));
    FilePackLoader::_loadMode = FilePackLoader::LoadMode::LooseOnly;
    EXPECT_FALSE(FilePackLoader::existFile("in/game.lua"));
}

TEST_F(FilePackTest, ALaterPackWinsAndJavaLearnsWhereItsFilesLie) {
    ASSERT_TRUE(FilePackSaver::save("first", "in") && FilePackLoader::openPack("first", false));
    CommonUtils::writeFile("in/roll.mp3", "abcdef");
    ASSERT_TRUE(FilePackSaver::save("second", Paths{"in/roll.mp3", "in/game.lua"}));
    packer::writeArchive("app.apk", {{"assets/second", test::readFile("second")}});
    ASSERT_TRUE(engine::AppPackage::getInstance().open("app.apk", "app") && FilePackLoader::openPack("second", true));

    const FilePack* pack = nullptr;
    const FilePackRecord* record = nullptr;
    ASSERT_TRUE(FilePackLoader::getFileInfo("in/roll.mp3", pack, record));
    const FilePackReader& reader = *FilePackReader::ofVersion(pack->version);
    EXPECT_EQ(reader.readBytes(*pack, *record, 4, 100), "ef");
    EXPECT_EQ(reader.readBytes(*pack, *record, 6, 1), std::nullopt);

    using JavaRecord = jni::Object<"qel/host/FilePacks$FilePackRecord">;
    const auto ask = [](const char* path) {
        return jni::callStatic<JavaRecord>("qel/host/FilePacks", "nativeGetFilePackRecord", path);
    };
    const JavaRecord answer = ask("in/roll.mp3");
    EXPECT_EQ(answer.call<std::string>("getFilePath"), "second");
    EXPECT_TRUE(answer.call<bool>("isInBundle"));
    EXPECT_EQ(answer.call<int64_t>("getStartOffset"), 12 + 81 * 2);
    EXPECT_EQ(answer.call<int64_t>("getSize"), 6);
    EXPECT_FALSE(ask("unpacked"));
}

TEST_F(FilePackTest, ATruncatedOrForgedPackIsRefused) {
    // A name that no other test packs, so that no pack opened before can hold it.
    CommonUtils::writeFile("in/lone.lua", "secret script");
    ASSERT_TRUE(FilePackSaver::save("pack", Paths{"in/lone.lua"}));
    const std::string pack = test::readFile("pack");
    for (size_t size = 0; size < pack.size(); ++size)
        ASSERT_FALSE(opens(pack.substr(0, size))) << size;

    const std::tuple<const char*, size_t, std::string> forgeries[] = {
        {"tiny header", 0, "\x04"},
        {"huge header", 3, "\xFF"},
        {"unknown version", 4, "\x01"},
        {"one file too many", 8, "\x02"},
        {"huge count", 11, "\xFF"},
        {"endless name", 12, std::string(64, 'n')},
        {"offset in the header", 76, "\x01"},
        {"negative size", 91, "\xFF"},
        {"size that overflows", 84, "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x7F"},
    };
    for (const auto& [what, offset, bytes] : forgeries)
        EXPECT_FALSE(opens(std::string(pack).replace(offset, bytes.size(), bytes))) << what;
    EXPECT_FALSE(FilePackLoader::existFile("in/lone.lua"));

    ASSERT_TRUE(opens(pack));
    EXPECT_EQ(FilePackLoader::loadFile("in/lone.lua"), "secret script");
}

TEST_F(FilePackTest, AFailedSaveKeepsTheOldPack) {
    const std::string longest(63, 'n');
    CommonUtils::writeFile(longest, "fits");
    CommonUtils::writeFile(longest + "n", "too long");
    ASSERT_TRUE(FilePackSaver::save("pack", Paths{longest}));
    EXPECT_FALSE(FilePackSaver::save("pack", Paths{longest + "n"}));
    EXPECT_FALSE(FilePackSaver::save("pack", Paths{"in/game.lua", "missing"}));
    FilePackConfig::_saverVersion = -1;
    EXPECT_FALSE(FilePackSaver::save("pack", "in"));

    ASSERT_TRUE(FilePackLoader::openPack("pack", false));
    EXPECT_EQ(FilePackLoader::loadFile(longest), "fits");
}

} // namespace
