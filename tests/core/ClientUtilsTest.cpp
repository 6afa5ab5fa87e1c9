/*
 * Checks the helpers that ask the device about language, storage, identity, links and packaged
 * files, with a desktop standing in for the phone. The fixture sets a Taiwanese locale and then
 * boots a device whose files lie under dataDir(), so the expected answers do not depend on the
 * user's own settings. Several tests remove, damage or block files in that folder and then ask
 * again. The last two measure labels and wrapped text.
 */
#include "framework/core/util/ClientUtils.h"
#include "engine/files/AppPackage.h"
#include "engine/scene/Label.h"
#include "framework/core/android/AndroidUtils.h"
#include "framework/core/android/IOBridge.h"
#include "framework/core/android/UtilsBridge.h"
#include "framework/core/config/Languages.h"
#include "framework/core/config/QELConfigMan.h"
#include "framework/core/util/CommonUtils.h"
#include "framework/core/util/WUserDefault.h"
#include "tests/support/DeviceTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tools/packer/Outputs.h"

#include <gmock/gmock.h>

namespace {

using namespace qel;
using namespace std::chrono_literals;
using testing::HasSubstr;
namespace fs = std::filesystem;

/// Sets the locale before the device boots, and gives back the one before.
struct DesktopLocale {
    explicit DesktopLocale(const char* name) {
        // Copied into a string, since setenv() may invalidate the pointer from getenv(). An empty
        // optional means that the variable was not set at all, which differs from set but empty
        // and is restored with unsetenv().
        if (const char* set = std::getenv("LC_ALL"))
            before = set;
        setenv("LC_ALL", name, 1);
    }
    ~DesktopLocale() { before ? setenv("LC_ALL", before->c_str(), 1) : unsetenv("LC_ALL"); }
    // A copy would restore the variable a second time, perhaps too early.
    DesktopLocale(const DesktopLocale&) = delete;
    DesktopLocale& operator=(const DesktopLocale&) = delete;

    std::optional<std::string> before;
};

struct TaiwaneseDesktop : DesktopLocale {
    TaiwaneseDesktop() : DesktopLocale("zh_TW.UTF-8") {}
};

// The order of the bases matters: the first is constructed first and destroyed last, so the locale
// is in place before DeviceTest starts and stays until it is gone.
class ClientUtilsTest : private TaiwaneseDesktop, public test::DeviceTest {
protected:
    // The settings are kept in two copies, and the tests below spoil one at a time. The external
    // name is joined without a slash, so that directory has to end with one itself.
    static std::string internalCopy() { return ClientUtils::getInternalDocumentDirectory() + "/.userdefault"; }
    static std::string externalCopy() { return AndroidUtils::getExternalPublicDirectory() + ".userdefault"; }

    // A new WUserDefault has to go back to the files, as it would after a restart. The answer
    // "none" cannot be mistaken for an id, which has 36 characters.
    static std::string deviceIdAfterRestart() {
        std::string id;
        return WUserDefault().get("____UDIDKEY____", id) ? id : "none";
    }
};

TEST_F(ClientUtilsTest, TheDesktopAnswersEveryQuestion) {
    const test::LogCapture log;
    EXPECT_EQ(kLanguageCodes.at(ClientUtils::getLanguage()), "zh-Hant");
    EXPECT_EQ(ClientUtils::getISOCountryCode(), "TW");
    EXPECT_EQ(ClientUtils::getLocalizedAppName(), "Tumblevex");
    EXPECT_NE(ClientUtils::createUDID(), ClientUtils::createUDID());
    EXPECT_FALSE(qel_android_utils_getUDID().empty());
    EXPECT_NE(AndroidUtils::getIconId(), 0);
    EXPECT_GT(qel_android_getInternalTotalSpace(), ClientUtils::getInternalAvailSize());
    EXPECT_GT(qel_android_getExternalTotalSpace(), AndroidUtils::getExternalAvailSize());

    // A set drops duplicates, so a size of 4 proves that no two of the directories are the same.
    // Each must also lie exactly two levels below dataDir().
    const std::set<fs::path> folders = {
        ClientUtils::getInternalCacheDirectory(), ClientUtils::getInternalDocumentDirectory(),
        AndroidUtils::getExternalCacheDirectory(), AndroidUtils::getExternalDocumentDirectory()};
    EXPECT_EQ(folders.size(), 4u);
    for (const fs::path& folder : folders)
        EXPECT_TRUE(is_directory(folder) && equivalent(folder / "../..", dataDir())) << folder;
    EXPECT_EQ(log.text(), "");
}

// The accepted names have two or three small letters, perhaps followed by _ and two capitals, and
// then end or go on with a dot or @. "pt_BRA" has one capital too many and "pt_BR-x" goes on with
// another sign, so both fall back to en_US. A line break spoils the name even behind the dot.
TEST(DesktopLocaleTest, TheLanguageIsTheLocaleNamesOrElseAmericanEnglish) {
    const std::pair<const char*, const char*> cases[] = {
        {"zh_TW.UTF-8", "zh_TW"}, {"de@euro", "de"},   {"fil_PH", "fil_PH"}, {"pt", "pt"},
        {"C.UTF-8", "en_US"},     {"POSIX", "en_US"},  {"", "en_US"},        {"english", "en_US"},
        {"en_us", "en_US"},       {"pt_BRA", "en_US"}, {"pt_BR-x", "en_US"}, {"de.UTF-8\nfr", "en_US"},
    };
    const test::TempDir data;
    for (const auto& [name, language] : cases) {
        // Made before the boot in each round, so that the device finds this locale.
        const DesktopLocale desktop(name);
        test::bootDevice(data.path());
        EXPECT_EQ(qel_android_utils_getCurrentLanguage(), language) << name;
    }
}

TEST_F(ClientUtilsTest, UpTimeFollowsTheGameClock) {
    engine::Clock::makeVirtual();
    const int64_t start = ClientUtils::sysUpTime();
    engine::Clock::advance(1999ms);
    // Seconds are rounded down, so 1999 ms count as 1. That needs a start on a full second, which
    // the next line checks as well: from 5.001 s the same step would reach 7.000 s and count as 2.
    EXPECT_EQ(ClientUtils::sysUpTime(), start + 1);
    EXPECT_EQ(ClientUtils::sysUpTimeInMillis(), start * 1000 + 1999);
}

TEST_F(ClientUtilsTest, TheDeviceIdOutlivesTheLossOfOneCopy) {
    const std::string id = ClientUtils::getUDID();
    EXPECT_EQ(id.size(), 36u);
    // The id must not stand in the file as plain text.
    EXPECT_EQ(test::readFile(internalCopy()).find(id), std::string::npos);
    EXPECT_EQ(deviceIdAfterRestart(), id);

    fs::remove(internalCopy());
    EXPECT_EQ(deviceIdAfterRestart(), id);

    // Now the external copy alone holds the id. Saving an unrelated value has to write the id back
    // into the damaged copy too, or it would be lost when the external one is removed.
    CommonUtils::writeFile(internalCopy(), "damaged");
    WUserDefault().put("other", 1);
    fs::remove(externalCopy());
    EXPECT_EQ(deviceIdAfterRestart(), id);
}

TEST_F(ClientUtilsTest, WithoutExternalStorageTheInternalOneServes) {
    // A plain file takes the folder's place, so no directory can be created below it.
    CommonUtils::writeFile(dataDir() / "external", "not a folder");
    EXPECT_EQ(AndroidUtils::getWritableCacheDirectory(), ClientUtils::getInternalCacheDirectory());
    EXPECT_EQ(AndroidUtils::getExternalAvailSize(), 0);
    const std::string id = ClientUtils::getUDID();
    EXPECT_EQ(deviceIdAfterRestart(), id);
}

TEST_F(ClientUtilsTest, RemovingAFolderDoesNotFollowLinks) {
    CommonUtils::writeFile(dataDir() / "doomed/deep/file", "x");
    CommonUtils::writeFile(dataDir() / "kept/file", "x");
    // A removal that followed this link would delete kept/file as well.
    fs::create_directory_symlink(dataDir() / "kept", dataDir() / "doomed/link");
    EXPECT_TRUE(ClientUtils::rmdir(dataDir() / "doomed"));
    EXPECT_FALSE(exists(dataDir() / "doomed"));
    EXPECT_TRUE(exists(dataDir() / "kept/file"));
}

TEST_F(ClientUtilsTest, LinksAndMailReachTheDesktopButLocalFilesDoNot) {
    // Static because QELConfigMan still holds its address after the test has ended.
    static QELConfig config;
    config.releasePlatform = 1001;
    config.marketAppId = "com.dice";
    *QELConfigMan::_qelConfig = &config;
    EXPECT_FALSE(ClientUtils::openAppLink());
    EXPECT_EQ(ClientUtils::getMarketAppUrlOnBrowser(), "");
    EXPECT_EQ(ClientUtils::getMarketAppUrlOnMobile(ReleasePlatform::GooglePlay, "com.dice"),
              "market://details?id=com.dice");
    EXPECT_THAT(ClientUtils::getMarketAppUrlOnMobile(ReleasePlatform::AppStore, "42"),
                testing::EndsWith("/app/id42?mt=8"));

    // The desktop writes the addresses it opens to stderr, one to a line, so they can be checked
    // there.
    testing::internal::CaptureStderr();
    config.releasePlatform = ReleasePlatform::GooglePlay;
    EXPECT_TRUE(ClientUtils::openAppLink());
    EXPECT_FALSE(ClientUtils::openURL("file:///etc/passwd"));
    // An unescaped & in the subject would start a new field of the address. The é becomes its two
    // UTF-8 bytes, C3 and A9.
    ClientUtils::sendMail("help@dice.example", "Five & more", "é\n");
    const std::string opened = testing::internal::GetCapturedStderr();
    EXPECT_THAT(opened, HasSubstr("/store/apps/details?id=com.dice\n"));
    EXPECT_THAT(opened, HasSubstr("mailto:help@dice.example?subject=Five%20%26%20more&body=%C3%A9%0A\n"));
}

TEST_F(ClientUtilsTest, ARangeOfAPackagedFileStaysInsideItsEntry) {
    // The entry b has 12 bytes and another entry after it, so a read past its end could bring in
    // foreign bytes. The entry code lies outside assets/ and must not be found as a resource.
    packer::writeArchive(dataDir() / "app.apk", {{"assets/a", "first"}, {"assets/b", "0123456789AB"}, {"code", "x"}});
    ASSERT_TRUE(engine::AppPackage::getInstance().open(dataDir() / "app.apk", "app"));

    std::string found;
    EXPECT_TRUE(ClientUtils::findResBundlePath("b", found));
    EXPECT_FALSE(ClientUtils::findResBundlePath("code", found));
    EXPECT_EQ(ClientUtils::readRes("assets/a", true), "first");

    std::string five(5, ' ');
    // 7 + 5 = 12 ends exactly with the entry. From 10 the string cannot be filled, so this form
    // fails, while the form with a count returns the 2 bytes that are left. An offset of 12 gives
    // no value rather than an empty text.
    EXPECT_TRUE(ClientUtils::preadRes("b", true, 7, five));
    EXPECT_EQ(five, "789AB");
    EXPECT_FALSE(ClientUtils::preadRes("b", true, 10, five));
    EXPECT_EQ(ClientUtils::preadRes("b", true, 10, 5), "AB");
    EXPECT_EQ(ClientUtils::preadRes("b", true, 12, -1), std::nullopt);
    EXPECT_EQ(ClientUtils::preadRes("missing", true, 0, 1), std::nullopt);
}

TEST(ScreenHelpersTest, TypeShrinksToFitAndGrowsOnlyUpToALimit) {
    const auto fontSizeAfter = [](auto adjust) {
        const auto label = engine::Label::create("Five of a kind", "", 20);
        // Replaces the measured size, so that the results below do not depend on the font.
        label->setDimensions({200, 50});
        adjust(*label);
        return label->getStyle().fontSize;
    };
    // The font scales with the box: 20 * 100 / 200 = 10. A width of 400 would allow 40, but
    // without a limit the label does not grow, and with a limit of 30 it stops there. A limit of
    // 15, below the label's own 20, does not shrink it. In the last case the height decides: 20 *
    // 25 / 50 = 10.
    EXPECT_EQ(fontSizeAfter([](auto& label) { ClientUtils::adjustFontSize(label, 100); }), 10);
    EXPECT_EQ(fontSizeAfter([](auto& label) { ClientUtils::adjustFontSize(label, 400); }), 20);
    EXPECT_EQ(fontSizeAfter([](auto& label) { ClientUtils::adjustFontSize(label, 400, 30); }), 30);
    EXPECT_EQ(fontSizeAfter([](auto& label) { ClientUtils::adjustFontSize(label, 400, 15); }), 20);
    EXPECT_EQ(fontSizeAfter([](auto& label) { ClientUtils::adjustFontSize(label, 400, 25, 30); }), 10);
}

TEST_F(ClientUtilsTest, ABubbleReachesOutAroundItsWrappedText) {
    const std::string text = "A text that is too long for one line";
    const engine::Size size = ClientUtils::calcContentSize(text, "", 20, 120);
    // A width of 0 means no wrapping, so the text is compared with its height on one line.
    EXPECT_GT(size.height, ClientUtils::calcContentSize(text, "", 20, 0).height);

    const auto bubble = ClientUtils::createScale9Text(text, "", 20, engine::kBlack, {}, {},
                                                      "Cubehall/Portrait/portrait.png", 4, 4, 4, 4, 10, 120);
    EXPECT_EQ(bubble->getContentSize(), size);
    EXPECT_EQ(dynamic_cast<engine::Label&>(*bubble->getChildren().back()).getTextSize(), size);
    // The background reaches 10 past the text on each side without adding to the content size: a
    // text of 120 x 60 would get a background of 140 x 80, starting at (-10, -10).
    EXPECT_EQ(bubble->getChildren().front()->getBoundingBox(),
              (engine::Rect{-10, -10, size.width + 20, size.height + 20}));
}

} // namespace
