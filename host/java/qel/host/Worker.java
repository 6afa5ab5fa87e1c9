package qel.host;

import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;
import java.util.concurrent.Executors;
import java.util.concurrent.ScheduledExecutorService;
import java.util.concurrent.TimeUnit;

/** A daemon thread that runs tasks in order. Virtual game time stands still while one of them is due or running. */
public final class Worker {
    /** What waits for the virtual clock, by the up-time at which it is due. */
    private static final TreeMap<Long, List<Runnable>> timers = new TreeMap<>();

    private final ScheduledExecutorService executor;

    public Worker(String name) {
        executor = Executors.newSingleThreadScheduledExecutor(task -> {
            Thread thread = new Thread(task, name);
            thread.setDaemon(true);
            return thread;
        });
    }

    public void post(Runnable task) {
        Host.holdClock();
        executor.execute(() -> {
            try {
                task.run();
            } catch (RuntimeException | LinkageError error) {
                System.err.println("error:Worker, a Java task threw");
                error.printStackTrace();
            } finally {
                Host.releaseClock();
            }
        });
    }

    /** Runs the task once that much game time has passed. */
    public void postAfter(long millis, Runnable task) {
        if (!Host.isClockVirtual()) {
            executor.schedule(() -> post(task), millis, TimeUnit.MILLISECONDS);
            return;
        }
        synchronized (timers) {
            timers.computeIfAbsent(Host.upTimeMillis() + millis, due -> new ArrayList<>()).add(() -> post(task));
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
