package qel.facebook;

import qel.sandbox.Sandbox;

/** The start-up of the Facebook SDK. */
public final class FacebookSDK {
    private static final Sandbox SANDBOX = new Sandbox("FacebookSDK");

    private FacebookSDK() {}

    public static void init(String appId) {
        SANDBOX.record("init", appId);
    }

    public static boolean isFBAppInstalled() {
        return true;
    }
}
