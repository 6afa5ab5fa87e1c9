#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Runs timers and per-frame updates on the main thread: first the updates by priority, then the timers.
///
/// A timer is known by its owner and key. Scheduling one that is pending keeps its callback and changes only the
/// interval. A callback may schedule and unschedule anything, itself included; what it adds starts with the next
/// frame. An owner unschedules its callbacks before it dies; nodes do so by themselves.
class Scheduler {
public:
    using Owner = const void*;
    using Callback = std::function<void()>;
    using Update = std::function<void(float seconds)>;
    /// The seconds until an update has work again: none while it has work every frame.
    using Due = std::function<float()>;

    static Scheduler& getInstance();

    /// Calls back every `interval` seconds, first one interval from now, and once a frame at most.
    void schedule(Owner owner, std::string_view key, float interval, Callback callback);
    /// The timer is no longer pending when its callback runs.
    void scheduleOnce(Owner owner, std::string_view key, float delay, Callback callback);
    void unschedule(Owner owner, std::string_view key);
    [[nodiscard]] bool isScheduled(Owner owner, std::string_view key) const;

    /// Calls back every frame with the frame time, lower priorities first. An owner has one update at most. One that
    /// tells when it is due lets the main loop sleep until then, but still runs in every frame.
    void scheduleUpdate(Owner owner, int priority, Update update, Due due = {});
    void unscheduleUpdate(Owner owner);

    void unscheduleAll(Owner owner);
    /// Holds or lets go what the owner has scheduled so far.
    void setPaused(Owner owner, bool paused);

    /// Lets one frame's time pass.
    void update(float seconds);
    /// Steps of a length fall on its whole multiples of the time that has passed in frames, for every caller at once.
    [[nodiscard]] float getTimeToStep(float step) const;
    /// Whether a step of that length has fallen in the last so many seconds.
    [[nodiscard]] bool hasStepped(float step, float seconds) const;
    /// The seconds until the soonest callback that is due: an update that works every frame, or a timer. A timer of
    /// more than a twentieth of a second that falls due that long or less before an update's next work waits for it.
    [[nodiscard]] float getTimeToNextCall() const;

private:
    struct Entry {
        Owner owner = nullptr;
        std::string key{};
        Update callback{};
        Due due{};
        int priority = 0;
        float interval = 0;
        double elapsed = 0;
        bool repeats = true;
        bool paused = false;
        bool cancelled = false;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    static Entry* find(const Entries& entries, Owner owner, std::string_view key);
    static void cancel(Entries& entries, Owner owner, std::string_view key);
    void addTimer(Owner owner, std::string_view key, float interval, bool repeats, Callback callback);
    void advanceTimer(Entry& timer, float seconds);

    Entries m_updates;
    Entries m_timers;
    /// Room for the copies that a frame runs the callbacks from.
    Entries m_spareUpdates;
    Entries m_spareTimers;
    double m_time = 0;
};

} // namespace engine
