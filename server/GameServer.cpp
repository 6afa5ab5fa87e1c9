/*
 * Runs the game on its database, one caller at a time under m_mutex. Requests and looks at pushes
 * first go through catchUp, so that overdue timers take effect before anything newer does; photos
 * are read without that. The work itself then runs in a transaction, and answer turns what is
 * thrown into an encoded error. A background thread takes the same mutex to fold the database's
 * log.
 */
#include "server/GameServer.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "framework/core/streams/JsonText.h"
#include "server/Routes.h"
#include "server/Schema.h"
#include "server/house/House.h"
#include "server/house/SampleAccount.h"
#include "server/players/Profile.h"
#include "server/players/Pushes.h"
#include "server/tournaments/Tournaments.h"

#include <fmt/format.h>

namespace server {
namespace {

Seconds now() {
    return std::chrono::duration_cast<std::chrono::seconds>(engine::Clock::wallTime()).count();
}

// Returns the path so that it can be used among the initialisers: making the resources folder also
// makes the data folder around it, which must exist before the database in it is opened.
std::filesystem::path madeFolder(const std::filesystem::path& path) {
    std::filesystem::create_directories(path);
    return path;
}

std::string encodeError(ServerError error) {
    S2CError reply;
    reply.errorCode = static_cast<int>(error);
    return qel::encodeJson(reply);
}

} // namespace

GameServer::GameServer(const LocalServer::Options& options)
    : m_catalog(Catalog::load(madeFolder(options.dataDir / "resources"))),
      m_db(options.dataDir / "server.db", requireWorld), m_chance(options.seed, options.loadedDie) {
    try {
        m_db.transact([&] {
            createSchema(m_db);
            // A tournament marks a world that has been set up, so a restart leaves it as it is.
            // One transaction covers the whole setup, so that a half-made world cannot pass this
            // test later.
            if (m_db.contains<Tournament>("TRUE"))
                return;
            World world = worldAt(now());
            house::moveIn(world);
            tournaments::open(world);
            if (options.seed)
                createSampleAccount(world);
        });
    } catch (const std::exception& failure) {
        m_db.refuse(fmt::format("cannot be served ({})", failure.what()));
    }
    // The interval is captured by value, since the options belong to the caller and the thread
    // outlives the constructor.
    m_folding = std::jthread(
        [this, every = options.foldLogEvery](const std::stop_token& stop) { foldLogRegularly(stop, every); });
}

void GameServer::foldLogRegularly(const std::stop_token& stop, std::chrono::milliseconds every) {
    // Real time, also on a virtual clock: it is the file on the disk that a copy takes.
    std::condition_variable_any stopped;
    std::unique_lock lock(m_mutex);
    // The wait releases the mutex and takes it back before it returns, so requests get through
    // between folds and none runs during one. A stop request ends the wait at once.
    while (!stopped.wait_for(lock, stop, every, [&] { return stop.stop_requested(); })) {
        try {
            m_db.foldLog();
        } catch (const std::exception& failure) {
            engine::log("error:GameServer::foldLogRegularly, {}", failure.what());
        }
    }
}

World GameServer::catchUp() {
    const Seconds time = now();
    // Looks for one timer at a time, because a timer may set another that is already due. At time
    // 100, with timers due at 40 and 90, one that the first sets for 70 still runs before the
    // second.
    while (const auto timer = m_db.find<Timer>("due <= ? ORDER BY due, id LIMIT 1", time)) {
        World world = worldAt(timer->due);
        try {
            m_db.transact([&] {
                m_db.remove(*timer);
                dispatch(world, *timer);
            });
        } catch (...) {
            // Left in place, it would come first again and fail every request after this one.
            engine::log("error:GameServer::catchUp, alarm {} of {} has failed", static_cast<int>(timer->alarm),
                        timer->subject);
            // The failed transaction has also undone the removal, so it is repeated on its own.
            m_db.transact([&] { m_db.remove(*timer); });
        }
    }
    return worldAt(time);
}

std::string GameServer::answer(Json::Value request, const std::string& origin) {
    try {
        std::unique_lock lock(m_mutex);
        Call call{catchUp(), origin};
        // A refusal undoes only the request: the timers that catchUp ran were committed in
        // transactions of their own.
        m_db.transact([&] { dispatch(call, qel::JsonStream(request, qel::Fractions::Refuse)); });
        // The reply belongs to this call alone, so others need not wait while it is encoded.
        lock.unlock();
        return qel::encodeJson(call.answer);
    } catch (const Refusal& refusal) {
        return encodeError(refusal.error);
    } catch (const std::exception& failure) {
        engine::log("error:GameServer::answer, {}", failure.what());
        return encodeError(ServerError::ServerException);
    }
}

GameServer::Pushes GameServer::takePushes(const std::string& deviceToken) {
    const std::scoped_lock lock(m_mutex);
    World world = catchUp();
    Pushes found;
    m_db.transact([&] { found.payloads = pushes::take(world, deviceToken); });
    if (found.payloads.empty())
        found.nextChange = nextChange(world, deviceToken);
    return found;
}

std::chrono::steady_clock::time_point GameServer::nextChange(World& world, const std::string& deviceToken) {
    std::optional<Seconds> next = pushes::nextHeldBack(world, deviceToken);
    // The earliest timer counts whomever it concerns, since it may bring this device a push. With
    // a push held back until 500 and a timer due at 450, the result is 450.
    if (const auto timer = m_db.find<Timer>("TRUE ORDER BY due LIMIT 1"))
        next = std::min(next.value_or(timer->due), timer->due);
    if (!next)
        return std::chrono::steady_clock::time_point::max();
    // Carries the moment from the wall clock over to the steady one by the time that is left: due
    // at 450 with the wall clock at 430.5, it lies 19.5 seconds from now.
    return std::chrono::steady_clock::now() + (std::chrono::seconds(*next) - engine::Clock::wallTime());
}

std::optional<Blob> GameServer::findPhoto(const std::string& name) {
    const std::scoped_lock lock(m_mutex);
    const auto photo = m_db.find<Photo>("name = ?", name);
    return photo ? std::optional(photo->bytes) : std::nullopt;
}

} // namespace server
