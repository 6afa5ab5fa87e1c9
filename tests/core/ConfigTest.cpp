#include "BuildSettings.h"
#include "engine/files/FileUtils.h"
#include "framework/core/config/Languages.h"
#include "framework/core/config/Localization.h"
#include "framework/core/config/QELConfigMan.h"
#include "framework/core/streams/JsonText.h"
#include "framework/core/util/ClientUtils.h"
#include "framework/core/util/CommonUtils.h"
#include "tests/support/DeviceTest.h"

namespace {

using namespace qel;
using PackagedConfigTest = test::DeviceTest;

TEST_F(PackagedConfigTest, TheChannelFileNamesAStoreAndTextsThatLoad) {
    std::string text = engine::FileUtils::getInstance().getStringFromFile("channel.cfg");
    ASSERT_TRUE(
        CommonUtils::decodeData(text, settings::kChannelKey, settings::kChannelOffset, settings::kChannelMask, true));
    static QELConfig config;
    ASSERT_TRUE(decodeJson(text, config));
    EXPECT_EQ(config.releasePlatform, ReleasePlatform::GooglePlay);
    EXPECT_EQ(config.marketAppId, settings::kPackageName);

    *QELConfigMan::_qelConfig = &config;
    QELConfigMan::initLocalization();
    EXPECT_TRUE(Localization::getInstance().hasLocalizedString("quitdialog.title"));
}

TEST_F(PackagedConfigTest, TheDefaultPortraitAndGameConfigurationOpenAsPlainFiles) {
    const auto& files = engine::FileUtils::getInstance();
    EXPECT_TRUE(test::readFile(files.fullPathForFilename("Cubehall/Portrait/portrait.png")).starts_with("\x89PNG"));
    std::string text;
    EXPECT_TRUE(CommonUtils::loadDataFromFile(files.fullPathForFilename("cfg/data.xml"), text, settings::kGameConfigKey,
                                              settings::kGameConfigOffset, settings::kGameConfigMask, true));
}

TEST_F(PackagedConfigTest, ThePackageShipsAFileMapSoThatUpdatesApply) {
    EXPECT_TRUE(FileMap::isInited());
    EXPECT_TRUE(FileMap::getFileMap().contains("channel.cfg"));
    EXPECT_EQ(FileMap::getFileMap().at("cfg/data.xml").cryptType, CryptType::Plain);
}

TEST(PlatformsTest, EachSystemHasItsOwnStores) {
    const std::tuple<int, int, bool> cases[] = {{2, 1000, true},  {2, 1030, true}, {2, 1031, false},
                                                {2, 7, false},    {1, 1, true},    {1, 7, true},
                                                {1, 1000, false}, {1, 0, false},   {0, 1000, false}};
    for (const auto& [target, store, isValid] : cases)
        EXPECT_EQ(ReleasePlatform::isValidReleasePlatform(target, store), isValid) << target << " " << store;
    EXPECT_EQ(ReleasePlatform::getReleasePlatformName(1019), "AnZhuoShiChang");
    EXPECT_EQ(ReleasePlatform::getReleasePlatformName(INT_MIN), "");
    EXPECT_EQ(PurchasePlatform::getPurchasePlatformName(8), "CMGC");
    EXPECT_EQ(AccountType::getAccountTypeName(7), "Email");
}

TEST(LocalizationTest, ALocaleGivesItsLanguageOrEnglish) {
    const std::pair<const char*, const char*> cases[] = {
        {"zh_CN", "zh-Hans"}, {"zh_HK", "zh-Hant"}, {"zh_Hant_TW", "zh-Hant"},
        {"pt_BR", "pt"},      {"sv", "en"},         {"", "en"}};
    for (const auto& [locale, code] : cases)
        EXPECT_EQ(kLanguageCodes.at(languageIndexOf(locale)), code) << locale;
}

TEST(LocalizationTest, AnUnsupportedLanguageFallsBackToTheDefault) {
    const std::string device(kLanguageCodes.at(ClientUtils::getLanguage()));
    Localization texts;
    texts.init({device, "de"}, "de");
    EXPECT_EQ(texts.getLocalizedFilePath("a.b.png"), "a.b-" + device + ".png");
    texts.init({"de"}, "de");
    EXPECT_EQ(texts.getLocalizedFilePath("readme"), "readme-de");
}

TEST(LocalizationTest, AFileReplacesAllTextsOrNone) {
    const test::TempDir folder;
    Localization texts;
    ASSERT_TRUE(texts.parseLocalizedStringFile(folder.write("first", " \t\"roll\" = \"Throw\";\r\n"
                                                                     "\"roll\" = \"Roll\\n\"; // \"a\" \"remark\"\n"
                                                                     "  \n"
                                                                     "// \"line\" = \"comment\";\n"
                                                                     "/* does not end here */\n"
                                                                     "\"block\" = \"comment\";\n"
                                                                     "but here */ \n"
                                                                     "\"blank\" = \"\";")));
    EXPECT_EQ(texts.getLocalizedString("roll"), "Roll\\n");
    EXPECT_EQ(texts.getLocalizedString("blank", "fallback"), "");
    EXPECT_EQ(texts.getLocalizedString("line"), "line");
    EXPECT_EQ(texts.getLocalizedString("block", "fallback"), "fallback");

    EXPECT_FALSE(texts.parseLocalizedStringFile(folder.write("faulty", "\"hold\" = \"Hold\";\n\"open\" = \"end;")));
    EXPECT_FALSE(texts.parseLocalizedStringFile(folder.write("empty", "")));
    EXPECT_TRUE(texts.hasLocalizedString("roll"));
    EXPECT_FALSE(texts.hasLocalizedString("hold"));

    EXPECT_TRUE(texts.parseLocalizedStringFile(folder.write("second", "\"hold\" = \"Hold\";")));
    EXPECT_FALSE(texts.hasLocalizedString("roll"));
}

} // namespace
