#include "engine/app/Scheduler.h"

#include "engine/actions/Actions.h"
#include "engine/base/Renewable.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Frame times are rounded, so sixty of them may fall just short of a second.
constexpr double kTimeTolerance = 1e-4;
// A timer due a step of the ornaments or less before their next step runs with it.
constexpr float kLongestTimerWait = kOrnamentStep;

/// The whole steps in a time; one that ends just short of a step counts as reaching it.
double stepsUntil(double time, float step) {
    return std::floor((time + kTimeTolerance) / step);
}

} // namespace

Scheduler& Scheduler::getInstance() {
    static Renewable<Scheduler> instance;
    return *instance;
}

void Scheduler::schedule(Owner owner, std::string_view key, float interval, Callback callback) {
    addTimer(owner, key, interval, true, std::move(callback));
}

void Scheduler::scheduleOnce(Owner owner, std::string_view key, float delay, Callback callback) {
    addTimer(owner, key, delay, false, std::move(callback));
}

void Scheduler::unschedule(Owner owner, std::string_view key) {
    cancel(m_timers, owner, key);
}

bool Scheduler::isScheduled(Owner owner, std::string_view key) const {
    return find(m_timers, owner, key) != nullptr;
}

void Scheduler::scheduleUpdate(Owner owner, int priority, Update update, Due due) {
    if (find(m_updates, owner, {}))
        return;
    const auto place =
        std::find_if(m_updates.begin(), m_updates.end(), [&](const auto& entry) { return entry->priority > priority; });
    m_updates.insert(
        place, std::make_shared<Entry>(
                   Entry{.owner = owner, .callback = std::move(update), .due = std::move(due), .priority = priority}));
}

void Scheduler::unscheduleUpdate(Owner owner) {
    cancel(m_updates, owner, {});
}

void Scheduler::unscheduleAll(Owner owner) {
    unscheduleUpdate(owner);
    Entries owned;
    std::copy_if(m_timers.begin(), m_timers.end(), std::back_inserter(owned),
                 [&](const auto& timer) { return timer->owner == owner; });
    for (const auto& timer : owned)
        unschedule(owner, timer->key);
}

void Scheduler::setPaused(Owner owner, bool paused) {
    for (const Entries* entries : {&m_updates, &m_timers}) {
        for (const auto& entry : *entries) {
            if (entry->owner == owner)
                entry->paused = paused;
        }
    }
}

void Scheduler::update(float seconds) {
    m_time += seconds;
    // The callbacks run from copies of the lists as the frame found them, which they may change. The copies' room is
    // kept for the next frame.
    Entries updates = std::move(m_spareUpdates);
    Entries timers = std::move(m_spareTimers);
    updates.assign(m_updates.begin(), m_updates.end());
    timers.assign(m_timers.begin(), m_timers.end());
    for (const auto& entry : updates) {
        if (!entry->cancelled && !entry->paused)
            entry->callback(seconds);
    }
    for (const auto& timer : timers) {
        if (!timer->cancelled && !timer->paused)
            advanceTimer(*timer, seconds);
    }
    updates.clear();
    timers.clear();
    m_spareUpdates = std::move(updates);
    m_spareTimers = std::move(timers);
}

float Scheduler::getTimeToStep(float step) const {
    return static_cast<float>((stepsUntil(m_time, step) + 1) * step - m_time);
}

bool Scheduler::hasStepped(float step, float seconds) const {
    return stepsUntil(m_time, step) != stepsUntil(m_time - seconds, step);
}

float Scheduler::getTimeToNextCall() const {
    float update = std::numeric_limits<float>::infinity();
    for (const auto& entry : m_updates) {
        if (!entry->paused)
            update = std::min(update, entry->due ? std::max(entry->due(), 0.0f) : 0.0f);
    }
    // A timer of seconds or so that falls due shortly before an update has work again waits for it, so that a still
    // window wakes once for both: a clock's seconds and its ornaments' steps would each wake it otherwise. One that is
    // shorter keeps its pace.
    float timer = std::numeric_limits<float>::infinity();
    float patientTimer = std::numeric_limits<float>::infinity();
    for (const auto& entry : m_timers) {
        if (!entry->paused) {
            float& soonest = entry->interval > kLongestTimerWait ? patientTimer : timer;
            soonest = std::min(soonest, std::max(static_cast<float>(entry->interval - entry->elapsed), 0.0f));
        }
    }
    if (patientTimer < update && update - patientTimer <= kLongestTimerWait)
        patientTimer = update;
    return std::min({update, timer, patientTimer});
}

Scheduler::Entry* Scheduler::find(const Entries& entries, Owner owner, std::string_view key) {
    for (const auto& entry : entries) {
        if (entry->owner == owner && entry->key == key)
            return entry.get();
    }
    return nullptr;
}

void Scheduler::cancel(Entries& entries, Owner owner, std::string_view key) {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const auto& entry) { return entry->owner == owner && entry->key == key; });
    if (found == entries.end())
        return;
    // The callback may own an object that unschedules as it dies, so it must outlive the change to the list.
    const std::shared_ptr<Entry> entry = *found;
    entry->cancelled = true;
    entries.erase(found);
}

void Scheduler::addTimer(Owner owner, std::string_view key, float interval, bool repeats, Callback callback) {
    if (Entry* pending = find(m_timers, owner, key)) {
        pending->interval = interval;
        return;
    }
    m_timers.push_back(std::make_shared<Entry>(Entry{.owner = owner,
                                                     .key = std::string(key),
                                                     .callback = [call = std::move(callback)](float) { call(); },
                                                     .interval = interval,
                                                     .repeats = repeats}));
}

void Scheduler::advanceTimer(Entry& timer, float seconds) {
    timer.elapsed += seconds;
    if (timer.elapsed + kTimeTolerance < timer.interval)
        return;
    // What is left over counts towards the next call, but calls that were missed are not made up for.
    timer.elapsed = timer.interval > 0 ? std::fmod(timer.elapsed - timer.interval, timer.interval) : 0;
    if (!timer.repeats)
        unschedule(timer.owner, timer.key);
    timer.callback(seconds);
}

} // namespace engine
