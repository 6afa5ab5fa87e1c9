package qel.umengshare;

import java.util.List;
import java.util.Map;
import qel.sandbox.Outcome;
import qel.sandbox.Sandbox;

/** A share service that posts to the journal. It reports nothing but success. */
public final class UMengShare {
    private static final Sandbox SANDBOX = new Sandbox("UMengShare");

    private UMengShare() {}

    public static boolean init(String appKey, List<Integer> platforms, Map<Integer, String> platformKeys) {
        SANDBOX.record("init", appKey, platforms, platformKeys);
        return SANDBOX.takeOutcome() == Outcome.SUCCESS;
    }

    public static void share(String title, String text, String link, String imagePath) {
        SANDBOX.record("share", title, text, link, imagePath);
        SANDBOX.answer(outcome -> {
            if (outcome == Outcome.SUCCESS)
                onShareSuccess();
        });
    }

    private static native void onShareSuccess();
}
