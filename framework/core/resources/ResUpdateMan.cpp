#include "framework/core/resources/ResUpdateMan.h"

#include "engine/base/Renewable.h"
#include "engine/files/KeyValueStore.h"
#include "framework/core/android/AndroidUtils.h"
#include "framework/core/config/QELConfigMan.h"
#include "framework/core/resources/ResLoader.h"
#include "framework/core/util/CommonUtils.h"
#include "framework/core/util/Random.h"

#include <sstream>

namespace qel {
namespace {

constexpr char kClientVersionKey[] = "________RESUPDATEMAN_CLIENT_VERSION_______";
constexpr char kCheckpointFile[] = "/update.db";
constexpr size_t kMaxFilesInFlight = 4;
constexpr int kFilesPerCheckpoint = 10;

} // namespace

ResUpdateMan& ResUpdateMan::getInstance() {
    static engine::Renewable<ResUpdateMan> instance;
    return *instance;
}

ResUpdateMan::ResUpdateMan() : m_cacheRoot(AndroidUtils::getWritableCacheDirectory()) {}

void ResUpdateMan::addResServer(const std::string& url) {
    m_servers.push_back(url.ends_with('/') ? url : url + "/");
}

void ResUpdateMan::addSearchPath(std::vector<std::string>& paths) {
    if (AndroidUtils::isExternalWritable())
        paths.push_back(AndroidUtils::getExternalCacheDirectory());
    paths.push_back(AndroidUtils::getInternalCacheDirectory());
}

std::string ResUpdateMan::getResCachePath(const std::string& path) const {
    return m_cacheRoot + "/" + FileMap::getMapDirPrefix() + path;
}

void ResUpdateMan::checkNewVersionFirstRun(const std::string& clientVersion) const {
    auto& store = engine::KeyValueStore::getInstance();
    if (!FileMap::isInited() || store.getStringForKey(kClientVersionKey) == clientVersion)
        return;
    CommonUtils::rmFile(getResCachePath(kFileMapMetaMD5FileRelPath));
    FileMap::init();
    QELConfigMan::initLocalization();
    store.setStringForKey(kClientVersionKey, clientVersion);
    store.flush();
}

bool ResUpdateMan::checkUpdate(const std::string& metaDir, const std::string& metaName) {
    if (!hasResServer())
        return false;
    // Copied first: the arguments may belong to someone whom a listener destroys.
    const StoredName meta{metaDir, metaName};
    reset();
    if (!announce(ResUpdateCheckStartEvent()))
        return true;

    if (!FileMap::isInited() || meta.name == getResVersion()) {
        dispatchEvent(ResUpdateCompleteEvent(false));
    } else if (!meta.isSafe()) {
        dispatchEvent(ResUpdateFailedEvent());
    } else {
        m_update.meta = meta;
        load(meta.getMapPath(), meta.getMapPath(), false,
             duringThisUpdate([this](const std::string& content) { onMetaFileLoaded(content); }),
             duringThisUpdate([this] { onFinishUpdate(false); }), [] {});
    }
    return true;
}

void ResUpdateMan::load(const std::string& name, const std::string& path, bool saveToFile,
                        std::function<void(const std::string&)> onComplete, std::function<void()> onFailed,
                        std::function<void()> onStart) {
    if (!onFailed)
        onFailed = duringThisUpdate([this, name] { onLoadFileFailed(name); });
    if (!onStart)
        onStart = duringThisUpdate([this, name] { onLoadFileStart(name); });
    if (!hasResServer())
        return onFailed();

    const size_t server = m_servers.size() == 1 ? 0 : Random::i32RandomUniform(m_servers.size() - 1);
    const auto loader = std::make_shared<ResLoader>(saveToFile ? std::optional(getResCachePath(path)) : std::nullopt);
    loader->addEventListener(kEventTypeLoadStart, this, std::move(onStart));
    if (onComplete) {
        loader->addEventListener(kEventTypeLoadComplete, this,
                                 [onComplete](const URLLoadEvent& event) { onComplete(event.loader.getContent()); });
    }
    loader->addEventListener(kEventTypeLoadFailed, this, [&failed = *loader, onFailed] {
        if (!failed.tryAgain())
            onFailed();
    });
    loader->addEventListener(kEventTypeResSaveFailed, this, std::move(onFailed));
    loader->download(m_servers[server] + path);
}

bool ResUpdateMan::announce(WEvent&& event) {
    const unsigned serial = m_serial;
    dispatchEvent(event);
    return serial == m_serial;
}

void ResUpdateMan::onMetaFileLoaded(const std::string& content) {
    m_update.metaContent = content;
    if (!checkUpdateList())
        return onFinishUpdate(false);
    if (m_update.queue.empty())
        return onFinishUpdate(true);
    onStartUpdate();
}

bool ResUpdateMan::checkUpdateList() {
    FileMap::Files newFiles;
    if (!FileMap::parseMetaFile(m_update.metaContent, newFiles) || newFiles.empty())
        return false;
    loadUpdatedFileList();

    std::set<std::string> atHand = m_update.downloaded;
    const auto require = [&](const std::string& path, const FileMap::FileInfo& info) {
        if (!atHand.insert(info.getMapPath()).second)
            return;
        m_update.queue.emplace(path, info);
        m_update.bytesToDownload += info.size;
    };

    const FileMap::Files& oldFiles = FileMap::getFileMap();
    for (const auto& [path, old] : oldFiles) {
        const auto renewed = newFiles.find(path);
        if (renewed == newFiles.end())
            m_update.obsolete.insert(old.getMapPath());
        else if (renewed->second.getMapPath() != old.getMapPath())
            require(path, renewed->second);
    }
    for (const auto& [path, info] : newFiles) {
        if (!oldFiles.contains(path))
            require(path, info);
        // Several paths may share a stored file, as after a renaming.
        m_update.obsolete.erase(info.getMapPath());
    }
    m_filesToDownload = static_cast<int>(m_update.queue.size());
    return true;
}

void ResUpdateMan::onStartUpdate() {
    m_update.isDownloading = true;
    if (announce(ResUpdateStartEvent()))
        updateFiles();
}

void ResUpdateMan::updateFiles() {
    while (!m_update.queue.empty() && m_update.inFlight.size() < kMaxFilesInFlight) {
        const auto file = m_update.inFlight.insert(m_update.queue.extract(m_update.queue.begin())).position;
        load(file->first, file->second.getMapPath(), true,
             duringThisUpdate([this, name = file->first](const std::string&) { onFileSaved(name); }));
    }
    if (m_update.inFlight.empty())
        onFinishUpdate(true);
}

void ResUpdateMan::onFileSaved(const std::string& name) {
    const FileMap::FileInfo info = m_update.inFlight.extract(name).mapped();
    ++m_filesDownloaded;
    m_update.bytesDownloaded += info.size;
    m_update.downloaded.insert(info.getMapPath());
    if (m_filesDownloaded - m_filesAtCheckpoint >= kFilesPerCheckpoint)
        saveUpdatedFileList();
    onLoadFileComplete(name);
}

void ResUpdateMan::onLoadFileStart(const std::string& name) {
    if (m_update.isDownloading)
        dispatchEvent(ResUpdateFileStartEvent(name));
}

void ResUpdateMan::onLoadFileComplete(const std::string& name) {
    if (announce(ResUpdateFileCompleteEvent(name)))
        updateFiles();
}

void ResUpdateMan::onLoadFileFailed(const std::string& name) {
    if (m_update.isDownloading && announce(ResUpdateFileFailedEvent(name)))
        onFinishUpdate(false);
}

void ResUpdateMan::onFinishUpdate(bool success) {
    m_update.isDownloading = false;
    const bool installed = success && installNewMap();
    cleanLocalCacheFilesAndComplete(installed, installed);
}

bool ResUpdateMan::installNewMap() const {
    // The pointer comes last, so that it never names a version of which something is missing.
    if (!CommonUtils::writeFile(getResCachePath(m_update.meta.getMapPath()), m_update.metaContent) ||
        !CommonUtils::writeFile(getResCachePath(kFileMapMetaMD5FileRelPath), encodeMapPointer(m_update.meta)) ||
        !FileMap::init())
        return false;
    QELConfigMan::initLocalization();
    return getResVersion() == m_update.meta.name;
}

void ResUpdateMan::cleanLocalCacheFilesAndComplete(bool success, bool updated) {
    const bool hasObsoleteFiles = success && !m_update.obsolete.empty();
    if (hasObsoleteFiles) {
        for (const std::string& path : m_update.obsolete) {
            CommonUtils::rmFile(getResCachePath(path));
            m_update.downloaded.erase(path);
        }
    }
    // Until the list has been read, as when the meta file failed, saving would empty it.
    if (hasObsoleteFiles || (m_filesDownloaded != m_filesAtCheckpoint && !m_update.downloaded.empty()))
        saveUpdatedFileList();

    if (success ? announce(ResUpdateCompleteEvent(updated)) : announce(ResUpdateFailedEvent()))
        reset();
}

void ResUpdateMan::loadUpdatedFileList() {
    const std::string content = CommonUtils::readFile(m_cacheRoot + kCheckpointFile).value_or("");
    std::istringstream lines(decodeMapText(content).value_or(""));
    for (std::string path; std::getline(lines, path) && !path.empty();)
        m_update.downloaded.insert(path);
}

void ResUpdateMan::saveUpdatedFileList() {
    std::string text;
    for (const std::string& path : m_update.downloaded)
        text += path + "\n";
    if (CommonUtils::writeFile(m_cacheRoot + kCheckpointFile, encodeMapText(std::move(text))))
        m_filesAtCheckpoint = m_filesDownloaded;
}

void ResUpdateMan::reset() {
    m_update = {};
    ++m_serial;
}

} // namespace qel
