#pragma once

#include "server/http/HttpExchange.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

class GameServer;

/// The polls for pushes, all looked at by one thread of their own: a poll that waits for a push holds no thread
/// meanwhile, only its place in a list, which the thread looks at again whenever a push may have become ready.
class PushPolls {
public:
    /// Only so many polls may wait at once.
    PushPolls(GameServer& game, std::size_t waitingAtMost);
    ~PushPolls() { finish(); }
    PushPolls(const PushPolls&) = delete;
    PushPolls& operator=(const PushPolls&) = delete;

    /// Answers with the JSON array of the device's pushes once one is ready, or once its patience has passed. It
    /// waits for none when others fill the places to wait, and on a virtual clock, which would not move meanwhile.
    void add(std::string deviceToken, std::chrono::seconds patience, HttpResponder responder);
    /// A request may have queued a push.
    void wake();
    /// Answers the waiting polls at once, and every poll from now on.
    void stopWaiting();
    /// Answers every poll that has come, and ends the thread.
    void finish();

private:
    struct Poll {
        std::string deviceToken;
        std::chrono::steady_clock::time_point deadline;
        HttpResponder responder;
    };

    void run();
    /// Answers the poll when it has pushes or may wait no longer; else gives the moment to look at it again.
    [[nodiscard]] std::optional<std::chrono::steady_clock::time_point> answerOrWait(Poll& poll, bool mayWait);

    GameServer& m_game;
    const std::size_t m_waitingAtMost;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Poll> m_arrived;
    /// Since the thread last looked: a poll has come, a push may have been queued, or it is told to stop.
    bool m_hasChanged = false;
    bool m_isStopping = false;
    bool m_isFinishing = false;
    std::thread m_thread;
};

} // namespace server
