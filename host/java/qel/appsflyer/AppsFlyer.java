package qel.appsflyer;

import java.util.Map;
import qel.sandbox.Sandbox;

/** AppsFlyer's analytics, written to the journal. */
public final class AppsFlyer {
    private static final Sandbox SANDBOX = new Sandbox("AppsFlyer");

    private AppsFlyer() {}

    public static void init(String devKey, String defaultCurrencyCode) {
        SANDBOX.record("init", devKey, defaultCurrencyCode);
    }

    public static void signIn(int accountType, String accountIdentity) {
        SANDBOX.record("signIn", accountType, accountIdentity);
    }

    public static void signUp(int accountType, String accountIdentity) {
        SANDBOX.record("signUp", accountType, accountIdentity);
    }

    public static void rated(String contentType, String contentId, int rating) {
        SANDBOX.record("rated", contentType, contentId, rating);
    }

    public static void completeTutorial(String tutorialId) {
        SANDBOX.record("completeTutorial", tutorialId);
    }

    public static void unlockedAchievement(String achievementId) {
        SANDBOX.record("unlockedAchievement", achievementId);
    }

    public static void openedFromPushNotification() {
        SANDBOX.record("openedFromPushNotification");
    }

    public static void purchaseStart(float price, String currency, String productType, String productId, int numItems) {
        SANDBOX.record("purchaseStart", price, currency, productType, productId, numItems);
    }

    public static void purchaseCompleted(float price, String currency, String productType, String productId,
                                         int numItems) {
        SANDBOX.record("purchaseCompleted", price, currency, productType, productId, numItems);
    }

    public static void spendCredits(float credits, String itemOrService, int count) {
        SANDBOX.record("spendCredits", credits, itemOrService, count);
    }

    public static void achievedLevel(int level, int score) {
        SANDBOX.record("achievedLevel", level, score);
    }

    public static void share(String what) {
        SANDBOX.record("share", what);
    }

    public static void invite(String what) {
        SANDBOX.record("invite", what);
    }

    public static void reengage(String what) {
        SANDBOX.record("reengage", what);
    }

    public static void update(String what) {
        SANDBOX.record("update", what);
    }

    public static void logEvent(String name) {
        SANDBOX.record("logEvent", name);
    }

    public static void logEvent(String name, Map<String, String> parameters) {
        SANDBOX.record("logEvent", name, parameters);
    }
}
