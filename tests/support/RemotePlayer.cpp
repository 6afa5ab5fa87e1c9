/*
 * Plays the part of another client by sending messages straight to the server over HTTP. A request
 * is filled in by send, packed and posted by postText, and its reply decoded into an Answer, which
 * holds a list of messages whether the server sent one or a batch. send also keeps the token from
 * a login for the requests that follow.
 */
#include "tests/support/RemotePlayer.h"

#include "Classes/logic/requests/S2CProtocolManager.h"
#include "framework/core/config/Platforms.h"
#include "framework/core/net/WireCoding.h"
#include "framework/core/streams/JsonText.h"
#include "framework/core/streams/ProtocolCoder.h"

#include <httplib.h>
#include <json/value.h>

namespace test {
namespace {

httplib::Client connect(int port) {
    httplib::Client client("127.0.0.1", port);
    client.set_tcp_nodelay(true);
    // A request that the server holds back on purpose, as takePushes can ask for, has to be
    // answered within this minute.
    client.set_read_timeout(std::chrono::minutes(1));
    return client;
}

HttpResult resultOf(const httplib::Result& result) {
    // A request that got no answer gives a default HttpResult and does not throw.
    return result ? HttpResult{result->status, result->body} : HttpResult();
}

std::unique_ptr<qel::Protocol> decode(const std::string& text) {
    static std::once_flag once;
    // The decoder needs the factories before its first message, and players on several threads may
    // get here together.
    std::call_once(once, registerReplyFactories);
    auto message = qel::JsonProtocolCoder::getDefaultInstance().decode(text);
    if (!message)
        throw std::runtime_error("not a message: " + text);
    return message;
}

} // namespace

std::vector<int> Answer::types() const {
    std::vector<int> ids;
    for (const auto& message : messages)
        ids.push_back(message->type);
    return ids;
}

ServerError Answer::error() const {
    const auto errors = all<S2CError>();
    // The first error counts when there are several; none means Success.
    return errors.empty() ? ServerError::Success : static_cast<ServerError>(errors.front().errorCode);
}

RemotePlayer::RemotePlayer(int serverPort, std::string deviceId) : port(serverPort), device(std::move(deviceId)) {
    // The login comes first because send takes the token from its reply and puts it on later
    // requests.
    ask<C2SUserLogin>(qel::AccountType::Android, device);
    ask<C2SDeviceToken>(device);
}

Answer RemotePlayer::send(C2SProtocolBase&& request) {
    request.version = "1.0.0";
    request.targetPlatform = qel::TargetPlatform::Android;
    request.releasePlatform = qel::ReleasePlatform::GooglePlay;
    request.token = token;
    Answer answer = postText(port, qel::encodeJson(request));
    // Any answer with a login renews the identity, so it has to bring the user's info as well.
    // Other answers leave the token, id and name as they are.
    for (const S2CUserLogin& login : answer.all<S2CUserLogin>()) {
        token = login.token;
        id = answer.get<S2CUserInfo>().userId;
        name = answer.get<S2CUserInfo>().name;
    }
    return answer;
}

Answer RemotePlayer::takePushes(std::chrono::seconds patience) const {
    // A patience of 5 seconds gives "?wait=5"; with 0 the query is left out.
    const std::string query = patience.count() > 0 ? fmt::format("?wait={}", patience.count()) : "";
    Json::Value payloads;
    if (!qel::parseJson(httpGet(port, "/push/" + device + query).body, payloads))
        throw std::runtime_error("the pushes cannot be read");
    Answer answer;
    // Each entry of the array is a string that holds a whole message as JSON, so it is decoded a
    // second time.
    for (const Json::Value& payload : payloads)
        answer.messages.push_back(decode(payload.asString()));
    return answer;
}

HttpResult httpGet(int port, const std::string& path) {
    return resultOf(connect(port).Get(path));
}

HttpResult postBody(int port, const std::string& body) {
    return resultOf(connect(port).Post("/tumblevex_googleplay_1.0.0/api", body, "application/x-www-form-urlencoded"));
}

Answer postText(int port, const std::string& text) {
    const auto wire = qel::WireCoding::ofClient();
    // Throws when the text cannot be packed or the reply is not a message, so a caller always gets
    // at least a decoded reply.
    auto reply = decode(wire.unpack(postBody(port, wire.pack(text).value()).body));
    Answer answer;
    // A batch of three becomes three messages, and a lone message a list of one. The contents are
    // moved out because the batch itself is destroyed on return.
    if (auto* batch = dynamic_cast<S2CProtocolList*>(reply.get()))
        answer.messages = std::move(batch->protocolList.protocols);
    else
        answer.messages.push_back(std::move(reply));
    return answer;
}

} // namespace test
