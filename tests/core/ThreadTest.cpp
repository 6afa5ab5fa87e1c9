/*
 * Drives the threads, signal, queue, pool and timer with real concurrency, and judges them by what
 * each leaves behind: counters, log text or recorded calls. Most waits are for an event rather
 * than a length of time, so a broken hand-over shows as a hang as well as a failed check. The
 * timer test instead steps a virtual clock, in lockstep with the timer's own thread.
 */
#include "engine/base/Clock.h"
#include "framework/core/threads/CountDownLatch.h"
#include "framework/core/threads/Semaphore.h"
#include "framework/core/threads/Signal.h"
#include "framework/core/threads/ThreadPool.h"
#include "framework/core/threads/Timer.h"
#include "framework/core/util/Time.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <limits>
#include <thread>

namespace qel {
namespace {

using namespace std::chrono_literals;

// Counts its passes on the worker thread. The counter is a plain integer, so a test reads it after
// waitStop() has returned.
struct CountingThread : Thread {
    int run() override {
        EXPECT_TRUE(isCurrentThread());
        EXPECT_FALSE(isInMainThread());
        return ++runs == lastRun ? kFinished : kRunAgain;
    }

    int64_t runs = 0;
    // The first comparison already sees runs at 1, so a thread left at 0 keeps asking to run again
    // until it is stopped.
    int64_t lastRun = 0;
};

TEST(Thread, RunsUntilItFinishesOrIsStopped) {
    EXPECT_FALSE(Thread::isInMainThread());
    // Until an id is recorded even this thread does not count as the main one; the check inside
    // run() needs the id to compare with.
    Thread::recordMainThreadId();
    CountingThread finishing;
    CountingThread endless;
    finishing.lastRun = 3;
    ASSERT_TRUE(finishing.start() && endless.start());

    // This thread ends by itself on its third pass. A stop() that comes afterwards must leave no
    // request behind, hence the check of shouldStop().
    finishing.waitStop();
    finishing.stop();
    EXPECT_FALSE(finishing.shouldStop());
    EXPECT_EQ(finishing.runs, 3);
    // run() never finishes here by its own count, so waiting before stopping would block forever.
    endless.stop();
    endless.waitStop();
}

TEST(Thread, OneThatCannotStartIsNotWaitedFor) {
    pthread_attr_t usual;
    pthread_attr_t impossible;
    pthread_getattr_default_np(&usual);
    pthread_attr_init(&impossible);
    // No address space can hold a stack of 2^60 bytes, so creating a thread with these attributes
    // fails. The default applies to the whole process and is put back at the end, or later threads
    // would fail too.
    pthread_attr_setstacksize(&impossible, size_t{1} << 60);
    pthread_setattr_default_np(&impossible);

    const test::LogCapture log;
    CountingThread thread;
    EXPECT_FALSE(thread.start());
    thread.stop();
    thread.waitStop();
    EXPECT_EQ(log.text(), "error:pthread_create failed\n");
    pthread_setattr_default_np(&usual);
}

TEST(Signal, StaysSetUnlessItResetsItself) {
    Signal lasting(false);
    lasting.broadcast();
    lasting.wait();
    lasting.wait();

    Signal passing(true);
    passing.signal();
    passing.wait();
    std::atomic<bool> isSignalled = false;
    const std::jthread other([&] {
        // Set before the signal, so the waiting thread must see it once its wait returns. The
        // earlier wait used up the first signal.
        isSignalled = true;
        passing.signal();
    });
    // The longest time-out there is must not overflow into an early return.
    passing.wait(std::numeric_limits<int>::max());
    EXPECT_TRUE(isSignalled);
    // The signal is used up again, so this returns through its time-out.
    passing.wait(1);
}

TEST(BlockingQueue, DeliversInOrderAndGivesUpAfterItsTimeOut) {
    BlockingQueue<int> queue;
    int value = -1;
    EXPECT_FALSE(queue.pop(value, 1, false));
    const std::jthread producer([&] {
        for (int next = 0; next < 100; ++next)
            queue.push(next);
    });
    for (int expected = 0; expected < 100; ++expected) {
        ASSERT_TRUE(queue.pop(value, 1, true));
        EXPECT_EQ(value, expected);
    }
    EXPECT_FALSE(queue.tryPop(value));
}

struct Job : ThreadPoolTask {
    Job(int key, std::function<void()> function) : work(std::move(function)) { priority = key; }
    void run() override { work(); }

    std::function<void()> work;
};

TEST(ThreadPool, RunsTasksSideBySideAndDropsThoseThatNoThreadTakes) {
    const test::LogCapture log;
    CountDownLatch bothRunning;
    // Each of the two tasks waits here for the other, so a pool that ran them one after the other
    // would hang.
    bothRunning.init(2);
    Semaphore done(0);
    const auto meet = [&] {
        bothRunning.countDown();
        bothRunning.wait();
        done.post();
    };
    // The pool borrows this task, while the others are handed over. Declared before the pool, it
    // also outlives it.
    Job lent(1, meet);
    const auto witness = std::make_shared<int>();

    ThreadPool pool;
    EXPECT_FALSE(pool.start());
    pool.init({{0, 0}, {1, 2}});
    ASSERT_TRUE(pool.start());
    pool.addTask(lent);
    pool.addTask(std::make_unique<Job>(1, meet));
    // No thread serves key 0, and key 7 is not in the table at all. Both tasks hold a copy of the
    // witness, so a count of 1 after the stop proves that they were destroyed without running.
    for (const int key : {0, 7})
        pool.addTask(std::make_unique<Job>(key, [witness] { ADD_FAILURE(); }));
    done.wait();
    done.wait();
    pool.stop(true);
    EXPECT_EQ(witness.use_count(), 1);
    EXPECT_EQ(log.text(), "error:ThreadPool::addTask invalid priority=7\n");
}

struct Ticker : TimerTask {
    // The task is registered in the body, when calls already exists and the timer thread may
    // append to it.
    Ticker(int interval, int repeatCount) : TimerTask(interval, repeatCount) { Timer::getInstance().addTask(*this); }

    bool onStart() override { return note('s'); }
    bool onTimer() override { return note('t'); }
    void onFinish() override { note('f'); }

    bool note(char call) {
        EXPECT_TRUE(Timer::isInTimerThread());
        calls += call;
        return true;
    }

    std::string calls;
};

/// Moves the virtual clock on and returns when the timer has finished a pass at that time.
void passSteps(int steps) {
    for (; steps > 0; --steps) {
        // Once the timer reports the time after the extra millisecond, its pass for the full step
        // is over.
        for (const auto time : {TimerTask::kStepMs * 1ms, 1ms}) {
            engine::Clock::advance(time);
            while (Timer::getInstance().getTimeInMilliSeconds() != Time::getTimeInMilliSeconds())
                std::this_thread::yield();
        }
    }
}

TEST(Timer, CallsEachTaskAsOftenAsItAsks) {
    engine::Clock::makeVirtual();
    Ticker thrice(1, 3);
    Ticker once(1, 0);
    Ticker slow(2, TimerTask::kForever);
    Ticker cancelled(1, 1);
    Timer::getInstance().delTask(cancelled);
    passSteps(4);
    // A task that repeats forever must be taken out before it leaves the scope. Four steps at an
    // interval of 2 gave it two ticks, and removal brings no onFinish().
    Timer::getInstance().delTask(slow);
    passSteps(2);

    EXPECT_EQ(thrice.calls, "stttf");
    // A repeat count of 0 still gives one tick.
    EXPECT_EQ(once.calls, "stf");
    EXPECT_EQ(slow.calls, "stt");
    EXPECT_EQ(cancelled.calls, "");
}

} // namespace
} // namespace qel
