/*
 * Plays gate and logic server with one handler, which unpacks a request, records it, and then
 * either fails it or sends the batch stored for its type. The test's calls and the handler share
 * answers, losses and records under one mutex. The HTTP server is the last member, so it is
 * destroyed before the state that its handler uses.
 */
#include "tests/support/ScriptedServer.h"

#include "framework/core/net/WireCoding.h"
#include "framework/core/streams/JsonText.h"

namespace test {
namespace {

LoopbackServer::Response withStatus(int status) {
    LoopbackServer::Response response;
    response.status = status;
    return response;
}

} // namespace

ScriptedServer::ScriptedServer() {
    // The handler holds a plain pointer to this object, which therefore has to stay where it was
    // built.
    const auto handler = std::bind_front(&ScriptedServer::respond, this);
    m_http.on("/dice/gateserver/api", handler);
    m_http.on("/logic/tumblevex_googleplay_1.0.0/api", handler);

    S2CGetServerInfo info;
    info.serverTime = kTime;
    S2CUserInfo profile;
    profile.userId = kUserId;
    profile.name = "Ada";
    profile.gold = 1000;
    answer<C2SGetServerList>(serverList());
    answer<C2SCheckVersion>(currentVersion());
    answer<C2SGetServerInfo>(info);
    answer<C2SUserLogin>(loginReply(), profile);
}

std::string ScriptedServer::host() const {
    return m_http.url().substr(std::string_view("http://").size());
}

S2CGetServerList ScriptedServer::serverList() const {
    S2CGetServerList list;
    list.logicServers = {m_http.url("/logic")};
    list.resServers = {m_http.url("/res")};
    list.helpDocServer = m_http.url("/docs");
    return list;
}

S2CCheckVersion ScriptedServer::currentVersion() {
    S2CCheckVersion version;
    version.version = "1.0.0";
    return version;
}

S2CUserLogin ScriptedServer::loginReply() {
    S2CUserLogin login;
    login.token = "token-of-ada";
    login.localDataSavePath = "saves/ada";
    return login;
}

void ScriptedServer::answer(int type, const S2CProtocolList& batch) {
    const std::scoped_lock lock(m_mutex);
    // A new batch replaces the former one for that type and is not added to it.
    m_answers[type] = batch;
}

void ScriptedServer::lose(int type, int count) {
    const std::scoped_lock lock(m_mutex);
    m_losses[type] = count;
}

std::vector<int> ScriptedServer::received() const {
    const std::scoped_lock lock(m_mutex);
    std::vector<int> types;
    for (const Json::Value& request : m_requests)
        types.push_back(request["type"].asInt());
    return types;
}

int ScriptedServer::countOf(int type) const {
    // The lock is taken inside received(); taking it here as well would lock a mutex that is not
    // recursive twice.
    return static_cast<int>(std::ranges::count(received(), type));
}

Json::Value ScriptedServer::last(int type) const {
    const std::scoped_lock lock(m_mutex);
    const auto found = std::find_if(m_requests.rbegin(), m_requests.rend(),
                                    [&](const Json::Value& request) { return request["type"].asInt() == type; });
    return found != m_requests.rend() ? *found : Json::Value();
}

void ScriptedServer::forget() {
    const std::scoped_lock lock(m_mutex);
    m_requests.clear();
}

LoopbackServer::Response ScriptedServer::respond(const LoopbackServer::Request& request) {
    const auto wire = qel::WireCoding::ofServer();
    Json::Value message;
    // A body that cannot be parsed is refused before it is recorded, so it does not show in
    // received().
    if (!qel::parseJson(wire.unpack(request.body), message))
        return withStatus(400);

    const std::scoped_lock lock(m_mutex);
    // Recorded before the loss is decided, so a lost request still counts as received.
    m_requests.push_back(message);
    const int type = message["type"].asInt();
    // After lose(type, 2) two requests see 2 and 1 and fail, and the third sees 0 and is answered.
    if (m_losses[type]-- > 0)
        return withStatus(503);
    auto response = withStatus(200);
    // A type without a stored batch gets an empty one here, and so a reply of status 200 without
    // messages.
    response.body = wire.pack(qel::encodeJson(m_answers[type])).value();
    return response;
}

} // namespace test
