#pragma once

#include "engine/app/MainLoop.h"

#include <functional>

namespace host {

/// Runs the game a frame at a time: at the pace of the real clock, or on the virtual one as fast as the answers to its
/// requests come.
class Frames {
public:
    explicit Frames(engine::MainLoop& loop) : m_loop(loop) {}

    void runOne();
    void runFor(double seconds);
    /// Runs frames until the condition holds; false when the time runs out or the game ends first.
    bool runUntil(const std::function<bool()>& condition, double seconds);
    [[nodiscard]] static bool hasEnded();

    /// On the virtual clock, takes in what is under way on other threads without letting game time pass.
    static void settle();

private:
    engine::MainLoop& m_loop;
};

} // namespace host
