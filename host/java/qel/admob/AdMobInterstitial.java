package qel.admob;

import qel.sandbox.AdStock;
import qel.sandbox.Sandbox;

/** AdMob's interstitials, filled with house ads. */
public final class AdMobInterstitial {
    private static final Sandbox SANDBOX = new Sandbox("AdMobInterstitial");
    private static final AdStock ADS = new AdStock(SANDBOX);

    private AdMobInterstitial() {}

    public static void init() {
        SANDBOX.record("init");
    }

    public static void addTestDeviceId(String id) {
        SANDBOX.record("addTestDeviceId", id);
    }

    public static void loadAd(int location, String adUnitId) {
        SANDBOX.record("loadAd", location, adUnitId);
        ADS.load(location, result -> onFinishLoadAd(result, location, adUnitId));
    }

    public static void showAd(int location, String adUnitId) {
        SANDBOX.record("showAd", location, adUnitId);
        ADS.show(location);
    }

    private static native void onFinishLoadAd(int result, int location, String adUnitId);
}
