#pragma once

#include "framework/core/net/HttpHandler.h"
#include "framework/core/net/LoaderEvents.h"
#include "framework/core/net/WireCoding.h"

namespace qel {

class URLLoader;

inline constexpr std::string_view kEventTypeLoadStart = "kEventTypeLoadStart";
inline constexpr std::string_view kEventTypeLoadComplete = "kEventTypeLoadComplete";
inline constexpr std::string_view kEventTypeLoadFailed = "kEventTypeLoadFailed";

/// News of a load.
struct URLLoadEvent : WEvent {
    URLLoadEvent(std::string_view eventType, URLLoader& source) : WEvent(eventType), loader(source) {}

    URLLoader& loader;
};

/// Fetches or posts to one URL, and raises a start event and then a completion or failure event on the main thread.
/// Without auto-delete it may be started again, also by a listener.
class URLLoader : public HttpHandler, public LoaderEvents {
public:
    /// The time limit of the game's downloads, in seconds.
    static constexpr int kDownloadTimeout = 300;

    [[nodiscard]] static std::shared_ptr<URLLoader> newInstance();

    void setCompress(bool compress) { m_coding.compress = compress; }
    void setEncryptKey(std::string responseKey, std::string requestKey);
    void setAutoDelete(bool isOn) { autoDelete = isOn; }

    /// The caller's name for this load; the URL when it gave none.
    [[nodiscard]] const std::string& getIdentity() const { return m_identity; }
    [[nodiscard]] const std::string& getUrl() const { return m_url; }
    /// The last posted body, as it was sent.
    [[nodiscard]] const std::string& getBody() const { return m_body; }
    /// The last response, unpacked.
    [[nodiscard]] const std::string& getContent() const { return m_content; }

    void get(const std::string& url, const std::string& identity, int timeout, int queueId);
    /// Data that cannot be compressed is not sent, and fails without a start event.
    void post(const std::string& url, const std::string& data, const std::string& identity, int timeout, int queueId);

    void onRequestStart(const HttpReq& request) override;
    void onResponseSuccess(const HttpReq& request, const std::string& body) override;
    void onResponseFailed(const HttpReq& request) override;

private:
    void aimAt(const std::string& url, const std::string& identity);

    std::string m_identity;
    std::string m_url;
    std::string m_body;
    std::string m_content;
    WireCoding m_coding;
};

} // namespace qel
