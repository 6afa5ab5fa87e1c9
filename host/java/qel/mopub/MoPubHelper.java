package qel.mopub;

import qel.sandbox.AdStock;
import qel.sandbox.Sandbox;

/** MoPub's interstitials and videos, filled with house ads. */
public final class MoPubHelper {
    private static final Sandbox SANDBOX = new Sandbox("MoPubHelper");
    private static final AdStock INTERSTITIALS = new AdStock(SANDBOX);
    private static final AdStock VIDEOS = new AdStock(SANDBOX);

    private MoPubHelper() {}

    public static void init() {
        SANDBOX.record("init");
    }

    public static void loadInterstitial(int location, String adUnitId) {
        SANDBOX.record("loadInterstitial", location, adUnitId);
        INTERSTITIALS.load(location, result -> onFinishLoadInterstitial(result, location, adUnitId));
    }

    public static void showInterstitial(int location, String adUnitId) {
        SANDBOX.record("showInterstitial", location, adUnitId);
        INTERSTITIALS.show(location);
    }

    public static void loadRewardedVideo(int location, String adUnitId) {
        SANDBOX.record("loadRewardedVideo", location, adUnitId);
        VIDEOS.load(location, result -> onFinishLoadRewardedVideo(result, location, adUnitId));
    }

    public static boolean hasRewardedVideo(int location, String adUnitId) {
        return VIDEOS.has(location);
    }

    public static void showRewardedVideo(int location, String adUnitId) {
        SANDBOX.record("showRewardedVideo", location, adUnitId);
        VIDEOS.showForReward(location, amount -> onCompleteRewardedVideo(location, adUnitId, amount));
    }

    private static native void onFinishLoadInterstitial(int result, int location, String adUnitId);
    private static native void onFinishLoadRewardedVideo(int result, int location, String adUnitId);
    private static native void onCompleteRewardedVideo(int location, String adUnitId, int amount);
}
