package qel.chartboost;

import qel.sandbox.AdStock;
import qel.sandbox.Sandbox;

/** Chartboost's interstitials, videos and page of other apps, filled with house ads. */
public final class ChartboostAd {
    private static final Sandbox SANDBOX = new Sandbox("ChartboostAd");
    private static final AdStock INTERSTITIALS = new AdStock(SANDBOX);
    private static final AdStock VIDEOS = new AdStock(SANDBOX);
    private static final AdStock APP_PAGES = new AdStock(SANDBOX);

    private ChartboostAd() {}

    public static void init(String appId, String appSignature) {
        SANDBOX.record("init", appId, appSignature);
    }

    public static void cacheInterstitial(int location, String name) {
        SANDBOX.record("cacheInterstitial", location, name);
        INTERSTITIALS.load(location, result -> onFinishCacheInterstitial(result, location, name));
    }

    public static void showInterstitial(int location, String name) {
        SANDBOX.record("showInterstitial", location, name);
        INTERSTITIALS.show(location);
    }

    public static void cacheRewardedVideo(int location, String name) {
        SANDBOX.record("cacheRewardedVideo", location, name);
        VIDEOS.load(location, result -> onFinishCacheRewardedVideo(result, location, name));
    }

    public static boolean hasRewardedVideo(int location, String name) {
        return VIDEOS.has(location);
    }

    public static void showRewardedVideo(int location, String name) {
        SANDBOX.record("showRewardedVideo", location, name);
        VIDEOS.showForReward(location, amount -> onCompleteRewardedVideo(location, name, amount));
    }

    public static void cacheMoreApps(int location, String name) {
        SANDBOX.record("cacheMoreApps", location, name);
        APP_PAGES.load(location, result -> onFinishCacheMoreApps(result, location, name));
    }

    public static void showMoreApps(int location, String name) {
        SANDBOX.record("showMoreApps", location, name);
        APP_PAGES.show(location);
    }

    private static native void onFinishCacheInterstitial(int result, int location, String name);
    private static native void onFinishCacheRewardedVideo(int result, int location, String name);
    private static native void onFinishCacheMoreApps(int result, int location, String name);
    private static native void onCompleteRewardedVideo(int location, String name, int amount);
}
