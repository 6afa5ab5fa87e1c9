#pragma once

#include <string>

namespace qel {

/// Blocking HTTP and HTTPS requests. Each follows redirects, appends the response to `out`, and succeeds when the final
/// status is 2xx within `timeout` seconds.
class HttpCurl {
public:
    /// Loads the library, once for the process. The first request loads it too; the game calls this on another thread
    /// as it launches, so that its first request need not wait for the library.
    static void open();
    [[nodiscard]] static bool get(const std::string& url, std::string& out, int timeout);
    [[nodiscard]] static bool post(const std::string& url, const std::string& body, std::string& out, int timeout);
};

} // namespace qel
