#pragma once

namespace test {

/// Leaves the process as a fresh launch finds it, whatever the test before did: the requests and threads that it
/// started are stopped, the events that wait for the main thread are dropped, the scenes are closed, the clock is the
/// machine's, no file utilities but the engine's own are installed, no thread is the main one, and every service behind
/// a `getInstance()` is made anew, and the analytics have no back-end. Each test program calls it after each test.
void startFresh();

} // namespace test
