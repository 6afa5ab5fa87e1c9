/*
 * Runs a load through the HTTP service with itself as the handler, and keeps the URL, body and
 * content where listeners can read them through the event's loader. Keys and compression must be
 * set before a post, which packs its data at once. A `shared_ptr` must own the loader, since each
 * request shares it.
 */
#include "framework/core/net/URLLoader.h"

#include "engine/base/Log.h"
#include "framework/core/net/HttpMan.h"

namespace qel {

std::shared_ptr<URLLoader> URLLoader::newInstance() {
    return std::make_shared<URLLoader>();
}

void URLLoader::setEncryptKey(std::string responseKey, std::string requestKey) {
    m_coding.recvKey = std::move(responseKey);
    m_coding.sendKey = std::move(requestKey);
}

void URLLoader::get(const std::string& url, const std::string& identity, int timeout, int queueId) {
    aimAt(url, identity);
    HttpMan::getInstance().get(m_url, shared_from_this(), timeout, queueId);
}

void URLLoader::post(const std::string& url, const std::string& data, const std::string& identity, int timeout,
                     int queueId) {
    aimAt(url, identity);
    std::optional<std::string> body = m_coding.pack(data);
    if (!body) {
        engine::log("error:URLLoader::post, compress failed, length={}", data.size());
        // `m_body` still holds the body of an earlier post here, as it is replaced only once
        // packing has succeeded.
        return HttpMan::getInstance().refuse({.isPost = true, .url = m_url}, shared_from_this());
    }
    m_body = std::move(*body);
    HttpMan::getInstance().post(m_url, m_body, shared_from_this(), timeout, queueId);
}

void URLLoader::aimAt(const std::string& url, const std::string& identity) {
    // With an empty identity, a load of "a/b.png" is named "a/b.png"; with "icon" it is named
    // "icon".
    m_identity = identity.empty() ? url : identity;
    m_url = url;
}

void URLLoader::onRequestStart(const HttpReq&) {
    // Not sent as an outcome, since that would drop an auto-delete loader's listeners before the
    // result arrives.
    dispatchEvent(URLLoadEvent(kEventTypeLoadStart, *this));
}

void URLLoader::onResponseSuccess(const HttpReq&, const std::string& body) {
    // Stored before the event is raised, because listeners fetch the content from the loader.
    m_content = m_coding.unpack(body);
    dispatchOutcome(URLLoadEvent(kEventTypeLoadComplete, *this));
}

void URLLoader::onResponseFailed(const HttpReq&) {
    dispatchOutcome(URLLoadEvent(kEventTypeLoadFailed, *this));
}

} // namespace qel
