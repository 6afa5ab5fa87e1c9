// What a client sends to the local server, once its body has been unpacked. A request without a token gets that of a
// guest who has logged in, so that the fuzzer reaches past the check of the token.

#include "framework/core/config/Platforms.h"
#include "framework/core/streams/JsonText.h"
#include "server/GameServer.h"
#include "tests/fuzz/Fuzz.h"
#include "tests/support/TempDir.h"
#include <json/value.h>

namespace {

constexpr char kOrigin[] = "http://127.0.0.1:1";
constexpr int kLoginType = 100000;

class Server {
public:
    Server() : m_game({.dataDir = m_folder.path(), .seed = 1}) {
        Json::Value login;
        login["type"] = kLoginType;
        login["accountType"] = qel::AccountType::Android;
        login["identity"] = "fuzzing-device";
        Json::Value answer;
        if (qel::parseJson(m_game.answer(login, kOrigin), answer))
            m_token = answer["protocolList"]["protocols"][0]["token"].asString();
        // Without a login every request would stop at the check of its token.
        if (m_token.empty())
            __builtin_trap();
    }

    void answer(const std::string& text) {
        Json::Value request;
        if (!qel::parseStrictJson(text, request) || !request.isObject())
            return;
        if (!request.isMember("token"))
            request["token"] = m_token;
        Json::Value answer;
        // Whatever the request, the answer is JSON.
        if (!qel::parseJson(m_game.answer(std::move(request), kOrigin), answer))
            __builtin_trap();
    }

private:
    test::TempDir m_folder;
    server::GameServer m_game;
    std::string m_token;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Server server;
    server.answer(fuzz::asText(data, size));
    return 0;
}
