#pragma once

#include "framework/core/net/URLLoader.h"

#include <optional>

namespace qel {

/// Raised in place of the completion when the download could not be written.
inline constexpr std::string_view kEventTypeResSaveFailed = "kEventTypeResSaveFailed";

/// The download of one file of a resource update. It writes the file on the worker thread, and counts its tries.
class ResLoader : public URLLoader {
public:
    /// Without a path the content is only kept.
    explicit ResLoader(std::optional<std::string> savePath) : m_savePath(std::move(savePath)) {}

    void download(const std::string& url);
    /// Repeats a download that has failed; false when its tries are used up.
    [[nodiscard]] bool tryAgain();

    void onResponseSuccess(const HttpReq& request, const std::string& body) override;

private:
    const std::optional<std::string> m_savePath;
    int m_failedTries = 0;
};

} // namespace qel
