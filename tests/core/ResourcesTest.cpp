#include "engine/app/Director.h"
#include "engine/files/AppPackage.h"
#include "framework/core/QELCoreInit.h"
#include "framework/core/config/Localization.h"
#include "framework/core/config/QELConfigMan.h"
#include "framework/core/net/HttpMan.h"
#include "framework/core/resources/ResUpdateMan.h"
#include "framework/core/util/CommonUtils.h"
#include "tests/support/DeviceTest.h"
#include "tests/support/EventLoop.h"
#include "tests/support/LoopbackServer.h"
#include "tools/packer/Outputs.h"
#include "tools/packer/Sources.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace {

using namespace qel;
using namespace std::string_literals;
using packer::ResourceSet;
using packer::Tree;
using testing::ElementsAre;

const Tree kPackaged = {
    {"Localized-en.strings", R"("roll" = "Roll";)"},
    {"ui/main.csb", "main"},
    {"ui/help.csb", "help"},
    {"ui/help-en.csb", "English help"},
    {"ui/resources-iphonehd/main.csb", "sharp main"},
    {"small.png", "small\0picture"s},
    {"large.png", std::string(1000, 'p')},
};

/// The packaged resources with some added or changed.
ResourceSet versionWith(Tree changes) {
    changes.insert(kPackaged.begin(), kPackaged.end());
    return ResourceSet(changes);
}

std::string read(const std::string& path) {
    return engine::FileUtils::getInstance().getStringFromFile(path);
}

/// A device whose app package holds kPackaged.
class ResourcesTest : public test::DeviceTest {
protected:
    ResourcesTest() {
        packer::writePackage(m_packaged, packagePath());
        openPackage();
        Localization::getInstance().init({"en"}, "en");
    }

    [[nodiscard]] std::string packagePath() const { return dataDir() / "app/app.apk"; }
    void openPackage() { EXPECT_TRUE(engine::AppPackage::getInstance().open(packagePath(), "app")); }
    static std::string cached(const std::string& path) { return ResUpdateMan::getInstance().getResCachePath(path); }

    const ResourceSet m_packaged{kPackaged};
};

TEST_F(ResourcesTest, ScrambledFilesAreReadByNameWithTheLanguageFirst) {
    QELCoreInit(true, false, true);
    for (const char* path : {"ui/main.csb", "small.png", "large.png"})
        EXPECT_EQ(read(path), kPackaged.at(path));
    EXPECT_EQ(read("ui/help.csb"), "English help");
    EXPECT_EQ(read("missing.csb"), "");

    const std::string stored = m_packaged.servedFiles().at(m_packaged.files().at("large.png").getMapPath());
    EXPECT_EQ(stored.find('p'), kFileMapMaxBitFlipNum);
    EXPECT_EQ(test::readFile(packagePath()).find("main.csb"), std::string::npos);
}

TEST_F(ResourcesTest, HighDefinitionComesFirstOnRequest) {
    QELCoreInit(true, true, false);
    EXPECT_EQ(read("ui/main.csb"), "sharp main");
    EXPECT_EQ(read("ui/help.csb"), "help");
}

TEST_F(ResourcesTest, TheDesignResolutionFollowsTheFrameWithinBounds) {
    const std::tuple<engine::Size, bool, engine::Size> cases[] = {{{1080, 1920}, true, {640, 1136}},
                                                                  {{768, 1024}, true, {640, 640.0f * 1024 / 768}},
                                                                  {{1000, 1000}, true, {640, 852}},
                                                                  {{1920, 1080}, false, {1136, 640}}};
    for (const auto& [frame, portrait, design] : cases) {
        engine::Director::getInstance().setFrameSize(frame);
        QELCoreInit(portrait, false, true);
        EXPECT_EQ(engine::Director::getInstance().getWinSize(), design) << frame.width;
    }
}

TEST_F(ResourcesTest, WithoutAMapOnlyThePackageIsSearched) {
    packer::writeArchive(packagePath(), {{"assets/plain.txt", "packaged"}});
    openPackage();
    CommonUtils::writeFile(ResUpdateMan::getInstance().getResCacheRootDir() + "/plain.txt", "cached");
    QELCoreInit(true, false, true);
    EXPECT_FALSE(FileMap::isInited());
    EXPECT_EQ(read("plain.txt"), "packaged");
}

TEST_F(ResourcesTest, ADamagedDownloadedMapGivesWayToThePackagedOne) {
    QELCoreInit(true, false, true);
    CommonUtils::writeFile(cached("007/DAMAGED"), "damaged");
    CommonUtils::writeFile(cached("007/EMPTY"), encodeMapText("\n"));
    for (const std::string& pointer : {""s, "damaged"s, encodeMapPointer({"007", "MISSING"}),
                                       encodeMapPointer({"007", "DAMAGED"}), encodeMapPointer({"007", "EMPTY"})}) {
        CommonUtils::writeFile(cached(kFileMapMetaMD5FileRelPath), pointer);
        EXPECT_TRUE(FileMap::init());
        EXPECT_EQ(FileMap::getMetaFileMD5(), m_packaged.meta().name);
        EXPECT_FALSE(CommonUtils::isFileExist(cached(kFileMapMetaMD5FileRelPath)));
    }
}

TEST_F(ResourcesTest, PackingAgainRewritesOnlyWhatChanged) {
    const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    std::filesystem::last_write_time(packagePath(), longAgo);
    packer::writePackage(m_packaged, packagePath());
    EXPECT_EQ(std::filesystem::last_write_time(packagePath()), longAgo);

    packer::writePackage(versionWith({{"cfg/data.xml", "first"}}), packagePath());
    packer::writePackage(versionWith({{"cfg/data.xml", "second"}}), packagePath());
    EXPECT_THAT(packer::readTree(dataDir() / "app/assets"), ElementsAre(testing::Pair(testing::_, "second")));
    EXPECT_THROW(versionWith({{"two words.png", "x"}}), std::runtime_error);
}

TEST(MetaFileTest, EndsAtAnEmptyLineAndALaterLineWins) {
    FileMap::Files files;
    ASSERT_TRUE(FileMap::parseMetaFile(encodeMapText("a 1 A 9 1 1\nb\t2  B 7 2 1\na 3 C\n\nc 4 D 1 0 0\n"), files));
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(decodeMapText(FileMap::encodeMetaFile(files)), "a 3 C 0 0 0\nb 2 B 7 2 1\n");
}

/// The running framework and a resource server.
class ResUpdateTest : public ResourcesTest {
protected:
    ResUpdateTest() {
        QELCoreInit(true, false, true);
        m_updates = std::make_unique<ResUpdateMan>();
        m_updates->addResServer(m_server.url("/res"));
        for (const auto type :
             {kEventTypeResUpdateCheckStart, kEventTypeResUpdateStart, kEventTypeResUpdateFileStart,
              kEventTypeResUpdateFileComplete, kEventTypeResUpdateFileFailed, kEventTypeResUpdateFailed})
            m_updates->addEventListener(type, this,
                                        [this, type] { m_heard.emplace_back(type.substr(kPrefix.size())); });
        m_updates->addEventListener(kEventTypeResUpdateComplete, this, [this](const ResUpdateCompleteEvent& event) {
            m_heard.emplace_back(event.updated ? "Installed" : "Unchanged");
        });
    }

    void serve(const ResourceSet& version) {
        for (const auto& [path, bytes] : version.servedFiles())
            m_server.serve("/res/" + path, {bytes});
    }

    /// The last event of the check.
    std::string check(const StoredName& meta) {
        m_heard.clear();
        EXPECT_TRUE(m_updates->checkUpdate(meta.dir, meta.name));
        EXPECT_TRUE(deliverEventsUntilIdle());
        return m_heard.back();
    }

    std::string update(const ResourceSet& version) {
        serve(version);
        return check(version.meta());
    }

    static ResourceSet versionOf25NewFiles() {
        Tree files;
        for (int number = 10; number < 35; ++number)
            files[fmt::format("new/{}.csb", number)] = fmt::format("layout {}", number);
        return versionWith(files);
    }

    static std::string urlOf(const ResourceSet& version, const std::string& path) {
        return "/res/" + version.files().at(path).getMapPath();
    }

    [[nodiscard]] size_t requestsFor(const std::string& url) const {
        return std::ranges::count(m_server.requests(), url, &LoopbackServer::Request::path);
    }

    [[nodiscard]] size_t checkpointSize() const {
        return std::ranges::count(
            decodeMapText(test::readFile(m_updates->getResCacheRootDir() + "/update.db")).value_or(""), '\n');
    }

    static constexpr std::string_view kPrefix = "kEventTypeResUpdate";

    LoopbackServer m_server;
    std::unique_ptr<ResUpdateMan> m_updates;
    std::vector<std::string> m_heard;
};

TEST_F(ResUpdateTest, TheVersionInUseNeedsNoRequest) {
    EXPECT_FALSE(ResUpdateMan().checkUpdate("007", "NEW"));
    check(m_packaged.meta());
    EXPECT_THAT(m_heard, ElementsAre("CheckStart", "Unchanged"));
    EXPECT_TRUE(m_server.requests().empty());
}

TEST_F(ResUpdateTest, NewTextsApplyAtOnceAndUntilTheAppIsUpgraded) {
    static QELConfig config;
    config.localizationConfig.supportedLangs = {"en"};
    config.localizationConfig.defaultLanguage = "en";
    config.localizationConfig.localizedStringFile = "Localized.strings";
    *QELConfigMan::_qelConfig = &config;
    const auto rollText = [] { return Localization::getInstance().getLocalizedString("roll"); };
    m_updates->checkNewVersionFirstRun("1.0.0");

    const ResourceSet version = versionWith({{"Localized-en.strings", R"("roll" = "Throw";)"}});
    update(version);
    EXPECT_THAT(m_heard, ElementsAre("CheckStart", "Start", "FileStart", "FileComplete", "Installed"));
    EXPECT_EQ(rollText(), "Throw");
    EXPECT_EQ(read("ui/main.csb"), "main");

    m_updates->checkNewVersionFirstRun("1.0.0");
    EXPECT_EQ(m_updates->getResVersion(), version.meta().name);
    m_updates->checkNewVersionFirstRun("1.1.0");
    EXPECT_EQ(m_updates->getResVersion(), m_packaged.meta().name);
    EXPECT_EQ(rollText(), "Roll");
}

TEST_F(ResUpdateTest, FourFilesAreInFlightAndEveryTenthIsACheckpoint) {
    // More workers than the limit, so that it is not their number that keeps it.
    HttpMan::getInstance().init({{HttpMan::kDownloadQueue, 4}});
    const ResourceSet version = versionOf25NewFiles();
    serve(version);
    m_updates->addEventListener(kEventTypeResUpdateStart, &m_server, &LoopbackServer::pause);
    std::map<int, size_t> checkpoints;
    m_updates->addEventListener(kEventTypeResUpdateFileComplete, &checkpoints, [&] {
        checkpoints[m_updates->getDownloadedFileNum()] = checkpointSize();
        EXPECT_LE(std::ranges::count(m_heard, "FileStart"), m_updates->getDownloadedFileNum() + 3);
        EXPECT_EQ(m_updates->getDownloadedSize() == m_updates->getToDownloadSize(), checkpoints.size() == 25);
    });

    m_updates->checkUpdate(version.meta().dir, version.meta().name);
    ASSERT_TRUE(deliverEventsUntil([this] { return m_server.requests().size() >= 1 + 4; }));
    m_server.resume();
    ASSERT_TRUE(deliverEventsUntilIdle());

    EXPECT_EQ(m_heard.back(), "Installed");
    EXPECT_THAT((std::array{checkpoints[9], checkpoints[10], checkpoints[19], checkpoints[20], checkpointSize()}),
                ElementsAre(0, 10, 10, 20, 25));
    EXPECT_EQ(m_server.requests().size(), 1u + 25);
    EXPECT_EQ(read("new/34.csb"), "layout 34");
}

TEST_F(ResUpdateTest, AnUpdateThatWasCutOffFetchesOnlyWhatIsMissing) {
    const ResourceSet version = versionOf25NewFiles();
    serve(version);
    const std::string unlucky = urlOf(version, "new/25.csb");
    m_server.serve(unlucky, {.body = "half a file", .cutOff = true});
    check(version.meta());
    EXPECT_THAT(std::vector(m_heard.end() - 2, m_heard.end()), ElementsAre("FileFailed", "Failed"));
    EXPECT_EQ(requestsFor(unlucky), 3u);
    EXPECT_EQ(m_updates->getResVersion(), m_packaged.meta().name);
    const size_t kept = checkpointSize();
    EXPECT_EQ(std::ranges::count(m_heard, "FileComplete"), kept);
    EXPECT_GE(kept, 12u);

    const size_t requestsBefore = m_server.requests().size();
    EXPECT_EQ(update(version), "Installed");
    EXPECT_EQ(m_server.requests().size() - requestsBefore, 1 + 25 - kept);
    for (int number = 10; number < 35; ++number)
        EXPECT_EQ(read(fmt::format("new/{}.csb", number)), fmt::format("layout {}", number));
}

TEST_F(ResUpdateTest, AListenerMayStartOverWhenTheUpdateFails) {
    const ResourceSet version = versionOf25NewFiles();
    serve(version);
    m_server.serve(urlOf(version, "new/12.csb"), {.status = 503});
    m_updates->addEventListener(kEventTypeResUpdateFailed, &version, [&] {
        serve(version);
        m_updates->checkUpdate(version.meta().dir, version.meta().name);
    });
    EXPECT_EQ(check(version.meta()), "Installed");
    EXPECT_EQ(std::ranges::count(m_heard, "Failed"), 1);
    EXPECT_EQ(read("new/12.csb"), "layout 12");
}

TEST_F(ResUpdateTest, AFileThatCannotBeSavedIsNotFetchedAgain) {
    const ResourceSet version = versionWith({{"new.csb", "new"}});
    CommonUtils::mkdir(cached(version.files().at("new.csb").getMapPath()) + "/");
    EXPECT_EQ(update(version), "Failed");
    EXPECT_EQ(requestsFor(urlOf(version, "new.csb")), 1u);
}

TEST_F(ResUpdateTest, AVersionWithoutNewFilesIsInstalledAndOnlyUnusedFilesGo) {
    const ResourceSet first = versionWith({{"old.csb", "renamed later"}, {"gone.csb", "removed later"}});
    ASSERT_EQ(update(first), "Installed");

    update(versionWith({{"renamed.csb", "renamed later"}}));
    EXPECT_THAT(m_heard, ElementsAre("CheckStart", "Installed"));
    EXPECT_EQ(read("renamed.csb"), "renamed later");
    EXPECT_FALSE(CommonUtils::isFileExist(cached(first.files().at("gone.csb").getMapPath())));
    EXPECT_EQ(checkpointSize(), 1u);
}

TEST_F(ResUpdateTest, AFaultyOrHostileVersionFailsAndTouchesNoFile) {
    ASSERT_EQ(update(versionWith({{"new.csb", "new"}})), "Installed");
    const Tree before = packer::readTree(dataDir());
    const auto expectRefused = [&](const StoredName& meta, const std::string& content) {
        m_server.onAny([content](const auto&) { return LoopbackServer::Response{content}; });
        EXPECT_EQ(check(meta), "Failed") << meta.getMapPath() << " "
                                         << decodeMapText(content).value_or("").substr(0, 80);
        EXPECT_TRUE(packer::readTree(dataDir()) == before);
        EXPECT_EQ(read("new.csb"), "new");
    };

    for (const std::string& line : {"a ../.. A"s, "a 1/../../.. A"s, "a 1 .."s, "a 1 2/A"s, "a 1 A\0B"s, "a ..\0 A"s})
        expectRefused({"007", "META"}, encodeMapText("fine 1 F 1 0 0\n" + line + " 1 0 0\n"));
    for (const StoredName& meta : {StoredName{"..", "META"}, {"007", "../META"}, {"007", "META\0"s}})
        expectRefused(meta, encodeMapText("fine 1 F 1 0 0\n"));
    expectRefused({"007", "META"}, encodeMapText("\n"));
    expectRefused({"007", "META"}, "not a meta file");
    // What follows the empty line is never read, but would be inflated.
    expectRefused({"007", "META"}, encodeMapText("fine 1 F 1 0 0\n\n" + std::string(kFileMapMaxInflatedSize, 'x')));
}

TEST_F(ResUpdateTest, AMapThatDoesNotTakeEffectIsAFailure) {
    engine::FileUtils::getInstance().setSearchPaths({});
    EXPECT_EQ(update(versionWith({{"new.csb", "new"}})), "Failed");
    EXPECT_EQ(read("ui/main.csb"), "main");
}

} // namespace
