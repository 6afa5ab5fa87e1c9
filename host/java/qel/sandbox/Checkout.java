package qel.sandbox;

import java.util.function.Consumer;
import qel.host.Host;

/** What the payment sandboxes share: they ask the player, take no money and number their orders. */
public final class Checkout {
    private static final String ORDERS = "orders";

    private final Sandbox sandbox;

    public Checkout(Sandbox sandbox) {
        this.sandbox = sandbox;
    }

    /** Without a window the answer is yes. This waits for the player, so it belongs inside an answer. */
    public static boolean playerAgrees() {
        return Host.isHeadless() ||
            Dialog.ask("Sandbox store", "This is a test purchase. You will not be charged.", "Buy", "Cancel") == 0;
    }

    /** What the journal may hold of a key. */
    public static String mask(String secret) {
        return "*".repeat(secret.length());
    }

    /** Reports, as an answer, whether the payment went through. */
    public void pay(Consumer<Boolean> report) {
        sandbox.answer(outcome -> report.accept(outcome == Outcome.SUCCESS && playerAgrees()));
    }

    /** Counts from 1, across launches. */
    public long nextOrderNumber() {
        return sandbox.state().increment(ORDERS);
    }
}
