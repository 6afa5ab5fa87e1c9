#pragma once

#include "framework/core/events/WEventDispatcher.h"
#include "framework/core/resources/FileMap.h"
#include "framework/core/resources/ResUpdateEvents.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace qel {

/// Brings the resources up to date from a resource server: it compares the newest file map with the one in use,
/// downloads what differs into the cache and installs that map. An update that was cut off resumes at its last
/// checkpoint. For the main thread only.
class ResUpdateMan : public WEventDispatcher {
public:
    static ResUpdateMan& getInstance();

    ResUpdateMan();

    void addResServer(const std::string& url);
    [[nodiscard]] bool hasResServer() const { return !m_servers.empty(); }

    /// Appends the folders that may hold downloaded resources.
    static void addSearchPath(std::vector<std::string>& paths);
    [[nodiscard]] const std::string& getResCacheRootDir() const { return m_cacheRoot; }
    /// Where a stored file lies once it is downloaded.
    [[nodiscard]] std::string getResCachePath(const std::string& path) const;
    [[nodiscard]] const std::string& getResVersion() const { return FileMap::getMetaFileMD5(); }

    /// Updates to the version of that meta file, in place of any update that is running; false when there is no server.
    /// The last event may come before this returns.
    bool checkUpdate(const std::string& metaDir, const std::string& metaName);
    /// Goes back to the packaged resources when this version of the app runs for the first time.
    void checkNewVersionFirstRun(const std::string& clientVersion) const;

    [[nodiscard]] int64_t getToDownloadSize() const { return m_update.bytesToDownload; }
    [[nodiscard]] int64_t getDownloadedSize() const { return m_update.bytesDownloaded; }
    [[nodiscard]] int getToDownloadFileNum() const { return m_filesToDownload; }
    /// Counts on from one update to the next.
    [[nodiscard]] int getDownloadedFileNum() const { return m_filesDownloaded; }

    /// Downloads a stored file from any server, in up to three tries. Without `onFailed` and `onStart`, the update
    /// that is running hears of them under `name`.
    void load(const std::string& name, const std::string& path, bool saveToFile,
              std::function<void(const std::string& content)> onComplete, std::function<void()> onFailed = {},
              std::function<void()> onStart = {});

private:
    /// All that is known about the version under examination.
    struct Update {
        bool isDownloading = false;
        StoredName meta;
        std::string metaContent;
        FileMap::Files queue;
        FileMap::Files inFlight;
        /// The stored paths in the cache.
        std::set<std::string> downloaded;
        /// The stored paths that the new version no longer has.
        std::set<std::string> obsolete;
        int64_t bytesToDownload = 0;
        int64_t bytesDownloaded = 0;
    };

    /// Makes a callback do nothing once the update of this moment is over, since its downloads cannot be called back.
    template <typename Callback>
    auto duringThisUpdate(Callback callback) {
        return [this, serial = m_serial, callback](const auto&... arguments) {
            if (serial == m_serial)
                callback(arguments...);
        };
    }
    /// False when a listener has begun another update, so that the caller must leave the state alone.
    bool announce(WEvent&& event);

    void onMetaFileLoaded(const std::string& content);
    [[nodiscard]] bool checkUpdateList();
    void onStartUpdate();
    void updateFiles();
    void onFileSaved(const std::string& name);
    void onLoadFileStart(const std::string& name);
    void onLoadFileComplete(const std::string& name);
    void onLoadFileFailed(const std::string& name);
    void onFinishUpdate(bool success);
    [[nodiscard]] bool installNewMap() const;
    void cleanLocalCacheFilesAndComplete(bool success, bool updated);
    void loadUpdatedFileList();
    void saveUpdatedFileList();
    void reset();

    std::vector<std::string> m_servers;
    std::string m_cacheRoot;
    Update m_update;
    /// Tells one update from the next.
    unsigned m_serial = 0;
    int m_filesToDownload = 0;
    int m_filesDownloaded = 0;
    int m_filesAtCheckpoint = 0;
};

} // namespace qel
