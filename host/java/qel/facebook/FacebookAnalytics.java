package qel.facebook;

import java.util.Map;
import qel.sandbox.Sandbox;

/** Facebook's app events, written to the journal. */
public final class FacebookAnalytics {
    private static final Sandbox SANDBOX = new Sandbox("FacebookAnalytics");

    private FacebookAnalytics() {}

    public static void init() {
        SANDBOX.record("init");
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

    public static void achievedLevel(int level) {
        SANDBOX.record("achievedLevel", level);
    }

    public static void logEvent(String name) {
        SANDBOX.record("logEvent", name);
    }

    public static void logEvent(String name, Map<String, String> parameters) {
        SANDBOX.record("logEvent", name, parameters);
    }
}
