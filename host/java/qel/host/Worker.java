package qel.host;

import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;
import java.util.concurrent.Executors;
import java.util.concurrent.RejectedExecutionException;
import java.util.concurrent.ScheduledExecutorService;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicInteger;

/** A daemon thread that runs tasks in order. Virtual game time stands still while one of them is due or running. */
public final class Worker {
    /** What waits for the virtual clock, by the up-time at which it is due. */
    private static final TreeMap<Long, List<Runnable>> timers = new TreeMap<>();

    private static final long STOP_PATIENCE_SECONDS = 10;

    private final ScheduledExecutorService executor;
    /** Tasks that hold the clock and have not yet finished. */
    private final AtomicInteger holding = new AtomicInteger();

    public Worker(String name) {
        executor = Executors.newSingleThreadScheduledExecutor(task -> {
            Thread thread = new Thread(task, name);
            thread.setDaemon(true);
            return thread;
        });
    }

    /** Does nothing once the worker has stopped. */
    public void post(Runnable task) {
        if (executor.isShutdown())
            return;
        Host.holdClock();
        holding.incrementAndGet();
        try {
            executor.execute(() -> run(task));
        } catch (RejectedExecutionException stopped) {
            letGo();
        }
    }

    private void run(Runnable task) {
        try {
            task.run();
        } catch (RuntimeException | LinkageError error) {
            System.err.println("error:Worker, a Java task threw");
            error.printStackTrace();
        } finally {
            letGo();
        }
    }

    /** Lets go of the clock for one task, unless `stop` has done so. */
    private void letGo() {
        if (holding.getAndDecrement() > 0)
            Host.releaseClock();
    }

    /** Runs the task once that much game time has passed. */
    public void postAfter(long millis, Runnable task) {
        if (!Host.isClockVirtual()) {
            try {
                executor.schedule(() -> post(task), millis, TimeUnit.MILLISECONDS);
            } catch (RejectedExecutionException stopped) {
                // A stopped worker answers nothing.
            }
            return;
        }
        synchronized (timers) {
            timers.computeIfAbsent(Host.upTimeMillis() + millis, due -> new ArrayList<>()).add(() -> post(task));
        }
    }

    /**
     * Drops the tasks that have not started, waits a while for the one that runs, and lets go of the clock for all of
     * them. The worker takes no more tasks.
     */
    public void stop() {
        executor.shutdownNow();
        try {
            executor.awaitTermination(STOP_PATIENCE_SECONDS, TimeUnit.SECONDS);
        } catch (InterruptedException error) {
            Thread.currentThread().interrupt();
        }
        for (int held = holding.getAndSet(0); held > 0; --held)
            Host.releaseClock();
    }

    /** Drops every task that waits for the virtual clock. */
    public static void dropTimers() {
        synchronized (timers) {
            timers.clear();
        }
    }

    /** The host calls this whenever it has moved the virtual clock. */
    private static void postDueTasks() {
        synchronized (timers) {
            Map<Long, List<Runnable>> due = timers.headMap(Host.upTimeMillis(), true);
            due.values().forEach(tasks -> tasks.forEach(Runnable::run));
            due.clear();
        }
    }
}
