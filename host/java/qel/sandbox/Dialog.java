package qel.sandbox;

import java.util.List;
import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;
import qel.host.Host;

/** A sandbox's question to the player, in a native message box. */
public final class Dialog {
    private static final Queue<String> STEERED_BUTTONS = new ConcurrentLinkedQueue<>();

    private Dialog() {}

    /** Answers the next question with the button of that label, in the player's place. */
    public static void steer(String button) {
        STEERED_BUTTONS.add(button);
    }

    static void forgetSteering() {
        STEERED_BUTTONS.clear();
    }

    /**
     * Gives the index of the chosen button. The last one is the way out: it also counts as chosen when the box is
     * closed or there is no window. This waits for the player, so it belongs inside an answer.
     */
    public static int ask(String title, String message, String... buttons) {
        Journal.record("Dialog", "ask", title, message, buttons);
        String steered = STEERED_BUTTONS.poll();
        int chosen = steered != null ? List.of(buttons).indexOf(steered) : Host.ask(title, message, buttons);
        return chosen < 0 ? buttons.length - 1 : chosen;
    }
}
