package qel.sandbox;

import java.util.Set;
import java.util.concurrent.ConcurrentHashMap;
import java.util.function.IntConsumer;

/** The house ads of one kind that an ad network's sandbox has loaded, at most one for each location. */
public final class AdStock {
    private static final int LOADED = 0;
    private static final int NO_FILL = 3;
    private static final int REWARD = 1;
    private static final String PITCH = "Dice are better with company.\nInvite a friend to Tumblevex!";

    private final Sandbox sandbox;
    private final Set<Integer> loadedLocations = ConcurrentHashMap.newKeySet();

    public AdStock(Sandbox sandbox) {
        this.sandbox = sandbox;
        sandbox.forgetsAfresh(loadedLocations::clear);
    }

    /** Answers with the network's result code. */
    public void load(int location, IntConsumer onResult) {
        sandbox.answer(outcome -> {
            if (outcome == Outcome.SUCCESS)
                loadedLocations.add(location);
            onResult.accept(outcome == Outcome.SUCCESS ? LOADED : NO_FILL);
        });
    }

    public boolean has(int location) {
        return loadedLocations.contains(location);
    }

    /** Shows the location's ad and uses it up; does nothing when none has loaded. */
    public void show(int location) {
        if (loadedLocations.remove(location))
            sandbox.answer(() -> Dialog.ask("Advertisement", PITCH, "Close"));
    }

    /** The same for a video, whose reward is reported unless it is broken off. */
    public void showForReward(int location, IntConsumer onReward) {
        if (!loadedLocations.remove(location))
            return;
        sandbox.answer(outcome -> {
            Dialog.ask("Advertisement", PITCH, "Collect reward");
            if (outcome == Outcome.SUCCESS)
                onReward.accept(REWARD);
        });
    }
}
