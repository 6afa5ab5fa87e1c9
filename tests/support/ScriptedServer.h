#pragma once

#include "Classes/protocol/AccountMessages.h"
#include "Classes/protocol/StartupMessages.h"
#include "tests/support/LoopbackServer.h"

#include <json/value.h>

#include <map>
#include <mutex>

namespace test {

/// Gate and logic server on loopback, over the real wire. It lets a guest in, and has nothing to say to any request for
/// which the test gives no answer.
class ScriptedServer {
public:
    static constexpr int64_t kUserId = 7;
    static constexpr int64_t kTime = 1'500'000'000;

    ScriptedServer();

    /// "127.0.0.1:PORT".
    std::string host() const;
    S2CGetServerList serverList() const;
    static S2CCheckVersion currentVersion();
    static S2CUserLogin loginReply();

    /// From now on, answers such requests with this batch.
    template <typename Request>
    void answer(const auto&... replies) {
        S2CProtocolList batch;
        (batch.protocolList.addProtocol(replies), ...);
        answer(Request::kType, batch);
    }
    /// Fails the next requests of that type in transport.
    void lose(int type, int count);

    /// The ids of the requests so far, in the order of their arrival.
    std::vector<int> received() const;
    int countOf(int type) const;
    /// The latest request of that type; null when there was none.
    Json::Value last(int type) const;
    void forget();

    LoopbackServer& http() { return m_http; }

private:
    void answer(int type, const S2CProtocolList& batch);
    LoopbackServer::Response respond(const LoopbackServer::Request& request);

    mutable std::mutex m_mutex;
    std::map<int, S2CProtocolList> m_answers;
    std::map<int, int> m_losses;
    std::vector<Json::Value> m_requests;
    LoopbackServer m_http;
};

} // namespace test
