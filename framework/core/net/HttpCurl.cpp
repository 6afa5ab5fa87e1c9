#include "framework/core/net/HttpCurl.h"

#include "engine/base/SharedLibrary.h"

#include <curl/curl.h>

#include <memory>

namespace qel {
namespace {

constexpr long kOn = 1;
constexpr long kConnectTimeoutSeconds = 10;
constexpr long kFirstSuccessStatus = 200;
constexpr long kLastSuccessStatus = 299;
/// Servers name the URLs that we fetch, and must not reach local files or other services with them.
constexpr const char* kAllowedProtocols = "http,https";

/// libcurl's functions that the game calls. The library is opened off the main thread instead of before `main`: with
/// the protocols that it brings along, it is among the slowest libraries to load.
struct Curl {
    decltype(&curl_easy_init) init = nullptr;
    decltype(&curl_easy_setopt) setopt = nullptr;
    decltype(&curl_easy_perform) perform = nullptr;
    decltype(&curl_easy_getinfo) getinfo = nullptr;
    decltype(&curl_easy_cleanup) cleanup = nullptr;
};

/// Null where the library, one of its functions or its global start is missing.
const Curl* openCurl() {
    return engine::loadFunctions<Curl>("libcurl.so.4", [](const engine::SharedLibrary& library, Curl& curl) {
        decltype(&curl_global_init) globalInit = nullptr;
        return library.find(globalInit, "curl_global_init") && library.find(curl.init, "curl_easy_init") &&
               library.find(curl.setopt, "curl_easy_setopt") && library.find(curl.perform, "curl_easy_perform") &&
               library.find(curl.getinfo, "curl_easy_getinfo") && library.find(curl.cleanup, "curl_easy_cleanup") &&
               globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    });
}

/// Far more than the largest file that the game downloads, a picture of under 1 MB, or the largest reply of a game
/// server, and little enough that no answer can swell the game by much, as it arrives or as libcurl inflates it.
constexpr size_t kMaxBodySize = size_t{8} * 1024 * 1024;

/// Takes a piece of the body; a short count fails the transfer.
size_t appendToString(char* bytes, size_t size, size_t count, void* out) {
    auto* body = static_cast<std::string*>(out);
    const size_t length = size * count;
    if (!body || length > kMaxBodySize - body->size())
        return 0;
    body->append(bytes, length);
    return length;
}

bool perform(const std::string& url, const std::string* postBody, std::string& out, long timeout) {
    const Curl* curl = openCurl();
    if (!curl)
        return false;
    const std::unique_ptr<CURL, decltype(Curl::cleanup)> handle(curl->init(), curl->cleanup);
    if (!handle)
        return false;
    const auto set = [&](CURLoption option, auto value) {
        return curl->setopt(handle.get(), option, value) == CURLE_OK;
    };

    if (!set(CURLOPT_PROTOCOLS_STR, kAllowedProtocols) || !set(CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols))
        return false;
    set(CURLOPT_NOSIGNAL, kOn);
    set(CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    set(CURLOPT_ACCEPT_ENCODING, "deflate,gzip");
    set(CURLOPT_FOLLOWLOCATION, kOn);
    set(CURLOPT_WRITEFUNCTION, &appendToString);
    set(postBody ? CURLOPT_POST : CURLOPT_HTTPGET, kOn);
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_TIMEOUT, timeout);
    if (postBody) {
        set(CURLOPT_POSTFIELDS, postBody->data());
        set(CURLOPT_POSTFIELDSIZE, static_cast<long>(postBody->size()));
    }
    set(CURLOPT_WRITEDATA, &out);

    long status = 0;
    return curl->perform(handle.get()) == CURLE_OK &&
           curl->getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status) == CURLE_OK && status >= kFirstSuccessStatus &&
           status <= kLastSuccessStatus;
}

} // namespace

void HttpCurl::open() {
    (void)openCurl();
}

bool HttpCurl::get(const std::string& url, std::string& out, int timeout) {
    return perform(url, nullptr, out, timeout);
}

bool HttpCurl::post(const std::string& url, const std::string& body, std::string& out, int timeout) {
    return perform(url, &body, out, timeout);
}

} // namespace qel
