package qel.tapjoy;

import qel.sandbox.Outcome;
import qel.sandbox.Sandbox;

/** Tapjoy, which is only ever connected to. */
public final class TapjoyHelper {
    private static final Sandbox SANDBOX = new Sandbox("TapjoyHelper");

    private TapjoyHelper() {}

    public static void connect(String sdkKey) {
        SANDBOX.record("connect", sdkKey);
        SANDBOX.answer(outcome -> {
            if (outcome == Outcome.SUCCESS)
                onConnectSuccess();
            else
                onConnectFailed();
        });
    }

    private static native void onConnectSuccess();
    private static native void onConnectFailed();
}
