/*
 * Checks how file names resolve across update folders and the app package, and how stored settings
 * persist. The package is a small archive written to a temporary folder and opened in the shared
 * AppPackage, which every FileUtils then reads from. Lookups are cached, so the order of writes,
 * purges and reads matters.
 */
#include "engine/files/AppPackage.h"
#include "engine/files/FileUtils.h"
#include "engine/files/KeyValueStore.h"
#include "tests/support/TempDir.h"
#include "tools/packer/Outputs.h"

#include <gtest/gtest.h>

namespace {

using engine::FileUtils;

class FileUtilsTest : public testing::Test {
protected:
    FileUtilsTest() {
        packer::writeArchive(m_folder.path() / "app.apk", {{"assets/Cubehall/Common/title.png", "packaged"}});
        EXPECT_TRUE(engine::AppPackage::getInstance().open(m_folder.path() / "app.apk", "app"));
    }

    test::TempDir m_folder;
};

TEST_F(FileUtilsTest, SearchPathsWinInOrderAndThePackageComesLast) {
    const test::TempDir updates;
    const std::string picture = "Cubehall/Common/title.png";
    updates.write("second/" + picture, "updated");
    FileUtils files;
    EXPECT_EQ(files.fullPathForFilename(picture), "assets/" + picture);
    EXPECT_FALSE(files.getDataFromFile(picture).empty());

    // The empty path stands first, yet the update wins: the packaged copy is the last resort
    // wherever that path is listed.
    files.setSearchPaths({"", updates.path() / "first", updates.path() / "second"});
    EXPECT_EQ(files.getStringFromFile(picture), "updated");

    updates.write("first/" + picture, "newer");
    // The first folder now has a match, but the earlier lookup is remembered until the purge.
    EXPECT_EQ(files.getStringFromFile(picture), "updated");
    files.purgeCachedEntries();
    EXPECT_EQ(files.getStringFromFile(picture), "newer");

    updates.write("first/Cubehall/Common/hd/title.png", "sharper");
    // A new resolution order takes effect without a purge.
    files.setSearchResolutionsOrder({"hd"});
    EXPECT_EQ(files.getStringFromFile(picture), "sharper");
}

TEST_F(FileUtilsTest, FoldersAndMissingFilesReadAsEmpty) {
    for (const std::string& name :
         std::vector<std::string>{"", "missing.png", "Cubehall/", "Cubehall", m_folder.path()}) {
        EXPECT_FALSE(FileUtils::getInstance().isFileExist(name)) << name;
        EXPECT_TRUE(FileUtils::getInstance().getDataFromFile(name).empty()) << name;
    }
}

TEST(KeyValueStoreTest, ValuesOutliveTheProcessWithoutAFlush) {
    const test::TempDir folder;
    engine::KeyValueStore before;
    before.open(folder.path() / "store");
    before.setBoolForKey("sound_on", false);
    before.setStringForKey("odd key", "a \"quoted\"\nline\\");

    // Opened while the first store is still alive and has not been flushed, so the values must
    // have reached the disk when they were set.
    engine::KeyValueStore after;
    after.open(folder.path() / "store");
    // The default is the opposite of the stored value, so a lost entry would show.
    EXPECT_FALSE(after.getBoolForKey("sound_on", true));
    EXPECT_TRUE(after.getBoolForKey("music_on", true));
    EXPECT_EQ(after.getStringForKey("odd key"), "a \"quoted\"\nline\\");
}

} // namespace
