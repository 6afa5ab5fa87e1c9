package qel.flurry;

import java.util.Map;
import qel.sandbox.Sandbox;

/** Flurry's analytics, written to the journal. */
public final class Flurry {
    private static final Sandbox SANDBOX = new Sandbox("Flurry");

    private Flurry() {}

    public static void startSession(String apiKey) {
        SANDBOX.record("startSession", apiKey);
    }

    public static void logEvent(String name) {
        SANDBOX.record("logEvent", name);
    }

    public static void logEvent(String name, Map<String, String> parameters) {
        SANDBOX.record("logEvent", name, parameters);
    }
}
