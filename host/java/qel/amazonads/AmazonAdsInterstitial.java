package qel.amazonads;

import qel.sandbox.AdStock;
import qel.sandbox.Sandbox;

/** Amazon's interstitials, filled with house ads. They need no app key. */
public final class AmazonAdsInterstitial {
    private static final Sandbox SANDBOX = new Sandbox("AmazonAdsInterstitial");
    private static final AdStock ADS = new AdStock(SANDBOX);

    private AmazonAdsInterstitial() {}

    public static void init(String appKey) {
        SANDBOX.record("init", appKey);
    }

    public static void enableDebug(boolean on) {
        SANDBOX.record("enableDebug", on);
    }

    public static void enableGeoLocation(boolean on) {
        SANDBOX.record("enableGeoLocation", on);
    }

    public static void setFloorPrice(float price) {
        SANDBOX.record("setFloorPrice", price);
    }

    public static void setAdvancedOption(String name, String value) {
        SANDBOX.record("setAdvancedOption", name, value);
    }

    public static void loadAd(int location) {
        SANDBOX.record("loadAd", location);
        ADS.load(location, result -> onFinishLoadAd(result, location));
    }

    public static void showAd(int location) {
        SANDBOX.record("showAd", location);
        ADS.show(location);
    }

    private static native void onFinishLoadAd(int result, int location);
}
