#include "framework/core/net/HttpCurl.h"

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

size_t appendToString(char* bytes, size_t size, size_t count, void* out) {
    if (!out)
        return 0;
    static_cast<std::string*>(out)->append(bytes, size * count);
    return size * count;
}

bool perform(const std::string& url, const std::string* postBody, std::string& out, long timeout) {
    static const bool isReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    const std::unique_ptr<CURL, void (*)(CURL*)> handle(isReady ? curl_easy_init() : nullptr, curl_easy_cleanup);
    if (!handle)
        return false;
    const auto set = [&handle](CURLoption option, auto value) {
        return curl_easy_setopt(handle.get(), option, value) == CURLE_OK;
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
    return curl_easy_perform(handle.get()) == CURLE_OK &&
           curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status) == CURLE_OK &&
           status >= kFirstSuccessStatus && status <= kLastSuccessStatus;
}

} // namespace

bool HttpCurl::get(const std::string& url, std::string& out, int timeout) {
    return perform(url, nullptr, out, timeout);
}

bool HttpCurl::post(const std::string& url, const std::string& body, std::string& out, int timeout) {
    return perform(url, &body, out, timeout);
}

} // namespace qel
