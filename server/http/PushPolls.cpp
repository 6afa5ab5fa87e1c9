/*
 * Holds polls for pushes on one thread until each can be answered. Callers only append a poll or
 * set flags under m_mutex and signal m_changed. The thread moves new polls into a list of its own,
 * asks the game about each without holding the lock, and then sleeps until a flag is set or the
 * earliest time at which a poll must be looked at again.
 */
#include "server/http/PushPolls.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "framework/core/streams/JsonText.h"
#include "server/GameServer.h"

#include <json/value.h>

#include <algorithm>

namespace server {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// The longest that a poll for pushes may ask to wait.
constexpr auto kLongestPatience = 60s;

HttpResponse listOf(const std::vector<std::string>& payloads) {
    // Made an array from the start, so that no payloads give an empty list rather than null.
    Json::Value list(Json::arrayValue);
    for (const std::string& payload : payloads)
        list.append(payload);
    return {.type = "application/json", .body = qel::toStyledJson(list)};
}

} // namespace

PushPolls::PushPolls(GameServer& game, std::size_t waitingAtMost)
    : m_game(game), m_waitingAtMost(waitingAtMost), m_thread([this] { run(); }) {}

void PushPolls::add(std::string deviceToken, std::chrono::seconds patience, HttpResponder responder) {
    // A patience of -5 s becomes 0, which is answered at the first look, and 90 s becomes 60.
    const auto deadline = Clock::now() + std::clamp(patience, 0s, kLongestPatience);
    {
        const std::scoped_lock lock(m_mutex);
        m_arrived.push_back({std::move(deviceToken), deadline, std::move(responder)});
        m_hasChanged = true;
    }
    m_changed.notify_one();
}

void PushPolls::wake() {
    {
        const std::scoped_lock lock(m_mutex);
        m_hasChanged = true;
    }
    m_changed.notify_one();
}

void PushPolls::stopWaiting() {
    {
        const std::scoped_lock lock(m_mutex);
        // From the next round on no poll may wait: those held, and those added later, are answered
        // with whatever there is.
        m_isStopping = m_hasChanged = true;
    }
    m_changed.notify_one();
}

void PushPolls::finish() {
    {
        const std::scoped_lock lock(m_mutex);
        m_isStopping = m_isFinishing = m_hasChanged = true;
    }
    m_changed.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

void PushPolls::run() {
    std::vector<Poll> waiting;
    std::unique_lock lock(m_mutex);
    while (true) {
        for (Poll& poll : m_arrived)
            waiting.push_back(std::move(poll));
        m_arrived.clear();
        // Cleared under the lock before the look: a wake that comes during the look sets it again,
        // and the wait below then returns at once.
        m_hasChanged = false;
        const bool mayWait = !m_isStopping && !engine::Clock::isVirtual();
        if (m_isFinishing && waiting.empty())
            return;
        lock.unlock();

        // Every poll is looked at again, since nothing tells whose pushes the news are.
        auto nextLook = Clock::time_point::max();
        std::vector<Poll> stillWaiting;
        for (Poll& poll : waiting) {
            // Earlier polls keep their places. With a limit of 2 and three polls that have no
            // pushes, the first two wait on and the third gets an empty list now.
            if (const auto again = answerOrWait(poll, mayWait && stillWaiting.size() < m_waitingAtMost)) {
                nextLook = std::min(nextLook, *again);
                stillWaiting.push_back(std::move(poll));
            }
        }
        waiting = std::move(stillWaiting);

        lock.lock();
        if (nextLook == Clock::time_point::max())
            m_changed.wait(lock, [this] { return m_hasChanged; });
        else
            m_changed.wait_until(lock, nextLook, [this] { return m_hasChanged; });
    }
}

std::optional<std::chrono::steady_clock::time_point> PushPolls::answerOrWait(Poll& poll, bool mayWait) {
    try {
        GameServer::Pushes pushes = m_game.takePushes(poll.deviceToken);
        if (!pushes.payloads.empty() || !mayWait || Clock::now() >= poll.deadline) {
            poll.responder.send(listOf(pushes.payloads));
            return std::nullopt;
        }
        // Looked at again at its deadline, or sooner if the game expects a change before that.
        return std::min(poll.deadline, pushes.nextChange);
    } catch (const std::exception& failure) {
        engine::log("error:PushPolls, a poll has failed: {}", failure.what());
        poll.responder.send({.status = HttpResponse::kServerError});
        return std::nullopt;
    }
}

} // namespace server
