package qel.applovin;

import qel.sandbox.Sandbox;

/** AppLovin, which is only ever started. */
public final class AppLovin {
    private static final Sandbox SANDBOX = new Sandbox("AppLovin");

    private AppLovin() {}

    public static void init() {
        SANDBOX.record("init");
    }
}
