package qel.sandbox;

import java.io.File;
import java.util.Map;
import java.util.Queue;
import java.util.concurrent.ConcurrentHashMap;
import java.util.concurrent.ConcurrentLinkedQueue;
import java.util.function.Consumer;
import qel.host.Host;
import qel.host.Worker;

/**
 * What a wrapper class has in place of its outside SDK: a journal, a saved state and a thread to answer from.
 *
 * <p>A native callback blocks until the game's next frame, and the game's listeners call straight back into Java. So
 * a wrapper calls back only from an answer, never under a lock, and never waits for an answer.
 */
public final class Sandbox {
    private static final String FOLDER = "sandbox";
    private static final Map<String, Queue<Outcome>> STEERED_OUTCOMES = new ConcurrentHashMap<>();
    private static final Queue<Sandbox> ALL = new ConcurrentLinkedQueue<>();

    private final String name;
    private Worker worker;
    private SavedState state;
    private final Queue<Runnable> forgetters = new ConcurrentLinkedQueue<>();

    /** The name is the wrapper's simple class name. */
    public Sandbox(String name) {
        this.name = name;
        ALL.add(this);
    }

    /**
     * Makes every sandbox as on a device that has just been set up: the answers still due are dropped, the steering is
     * forgotten, and the saved state is read anew from the data folder of the present boot.
     */
    public static void startAfresh() {
        Journal.close();
        STEERED_OUTCOMES.clear();
        Dialog.forgetSteering();
        Worker.dropTimers();
        ALL.forEach(Sandbox::forget);
    }

    /** Adds what a wrapper keeps in memory to what `startAfresh` forgets. */
    public void forgetsAfresh(Runnable forget) {
        forgetters.add(forget);
    }

    private synchronized void forget() {
        if (worker != null)
            worker.stop();
        worker = null;
        state = null;
        forgetters.forEach(Runnable::run);
    }

    /** Decides how the next request to the sandbox of that name ends; several decisions apply in turn. */
    public static void steer(String name, String outcome) {
        STEERED_OUTCOMES.computeIfAbsent(name, key -> new ConcurrentLinkedQueue<>()).add(Outcome.valueOf(outcome));
    }

    /** Writes a call into the journal. */
    public void record(String method, Object... arguments) {
        Journal.record(name, method, arguments);
    }

    /** What this sandbox remembers from one launch to the next. */
    public synchronized SavedState state() {
        if (state == null)
            state = new SavedState(name);
        return state;
    }

    /** Success, unless another outcome has been steered. */
    public Outcome takeOutcome() {
        Queue<Outcome> outcomes = STEERED_OUTCOMES.get(name);
        Outcome outcome = outcomes == null ? null : outcomes.poll();
        return outcome == null ? Outcome.SUCCESS : outcome;
    }

    /** Runs the answer once, on this sandbox's thread and after its earlier answers. Virtual time waits for it. */
    public void answer(Runnable answer) {
        worker().post(answer);
    }

    /** The same for a request that can fail or be cancelled. */
    public void answer(Consumer<Outcome> answer) {
        Outcome outcome = takeOutcome();
        answer(() -> answer.accept(outcome));
    }

    /** Answers once that much game time has passed. */
    public void answerAfter(long millis, Runnable answer) {
        worker().postAfter(millis, answer);
    }

    /** A file in the folder that all sandboxes share. */
    static File file(String fileName) {
        File folder = Host.dataDir().resolve(FOLDER).toFile();
        folder.mkdir();
        return new File(folder, fileName);
    }

    private synchronized Worker worker() {
        if (worker == null)
            worker = new Worker(name);
        return worker;
    }
}
