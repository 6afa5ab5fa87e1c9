#pragma once

namespace test {

/// Leaves the process as a fresh launch finds it, whatever the test before did:
/// - the requests that it started and the Java part's answers are stopped, and the Java sandboxes forget it all;
/// - the events that wait for the main thread are dropped and the scenes are closed;
/// - the clock is the machine's, no thread is the main one, and only the engine's own file utilities are installed;
/// - every service behind a `getInstance()` is made anew at its next use, and the analytics have no back-end;
/// - the environment's variables, and with them the time zone, are those that the program was launched with.
/// Each test program calls it after each test.
void startFresh();

} // namespace test
