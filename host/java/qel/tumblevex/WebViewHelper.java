package qel.tumblevex;

import qel.sandbox.Sandbox;
import qel.utils.Utils;

/** The app's web view. On the desktop, the player's browser shows the page. */
public final class WebViewHelper {
    private static final Sandbox SANDBOX = new Sandbox("WebViewHelper");

    private WebViewHelper() {}

    public static void openUrl(String url) {
        SANDBOX.record("openUrl", url);
        Utils.openURL(url);
    }
}
