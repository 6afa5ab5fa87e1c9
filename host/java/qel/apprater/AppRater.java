package qel.apprater;

import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicBoolean;
import qel.host.Host;
import qel.sandbox.Dialog;
import qel.sandbox.Outcome;
import qel.sandbox.Sandbox;
import qel.sandbox.SavedState;

/** Counts launches, days and events, and asks for a rating once there are enough of each. */
public final class AppRater {
    private record Conditions(int uses, int events, long millisUntilPrompt, long millisUntilRemind) {}

    private static final Sandbox SANDBOX = new Sandbox("AppRater");
    private static final String USES = "uses";
    private static final String EVENTS = "events";
    private static final String FIRST_USE_TIME = "firstUseTime";
    private static final String POSTPONED_TIME = "postponedTime";
    private static final String VERDICT = "verdict";
    private static final int RATE_BUTTON = 0;
    private static final int REMIND_BUTTON = 2;
    /** The game sets the texts after {@code init}, so a prompt at launch leaves it a moment. */
    private static final int LAUNCH_DELAY_MILLIS = 1000;
    private static final AtomicBoolean PROMPTING = new AtomicBoolean();

    private static volatile Conditions conditions;
    private static volatile boolean previewMode;
    private static volatile String title = "";
    private static volatile String message = "";
    private static volatile String[] buttons = {};
    private static volatile String rateUrl = "";

    static {
        SANDBOX.forgetsAfresh(() -> {
            PROMPTING.set(false);
            conditions = null;
            previewMode = false;
            title = message = rateUrl = "";
            buttons = new String[0];
        });
    }

    private AppRater() {}

    public static void init(int usesUntilPrompt, int eventsUntilPrompt, float daysUntilPrompt, float daysUntilRemind,
                            boolean promptAtLaunch) {
        SANDBOX.record("init", usesUntilPrompt, eventsUntilPrompt, daysUntilPrompt, daysUntilRemind, promptAtLaunch);
        if (conditions == null && SANDBOX.state().increment(USES) == 1)
            SANDBOX.state().put(FIRST_USE_TIME, Host.currentTimeMillis());
        conditions =
            new Conditions(usesUntilPrompt, eventsUntilPrompt, toMillis(daysUntilPrompt), toMillis(daysUntilRemind));
        if (promptAtLaunch)
            SANDBOX.answerAfter(LAUNCH_DELAY_MILLIS, AppRater::promptIfDue);
    }

    public static void enablePreviewMode() {
        SANDBOX.record("enablePreviewMode");
        previewMode = true;
    }

    public static void setRateTitle(String text) {
        SANDBOX.record("setRateTitle", text);
        title = text;
    }

    public static void setRateMsg(String text) {
        SANDBOX.record("setRateMsg", text);
        message = text;
    }

    public static void setButtonLabel(String rate, String remind, String refuse) {
        SANDBOX.record("setButtonLabel", rate, remind, refuse);
        buttons = new String[] {rate, refuse, remind};
    }

    public static void setRateUrl(String url) {
        SANDBOX.record("setRateUrl", url);
        rateUrl = url;
    }

    public static void setTestNetworkUrl(String url) {
        SANDBOX.record("setTestNetworkUrl", url);
    }

    public static void logEvent(boolean prompt) {
        SANDBOX.record("logEvent", prompt);
        SANDBOX.state().increment(EVENTS);
        if (prompt)
            promptIfDue();
    }

    public static void checkPrompt() {
        SANDBOX.record("checkPrompt");
        promptIfDue();
    }

    private static long toMillis(float days) {
        return (long)((double)days * TimeUnit.DAYS.toMillis(1));
    }

    private static boolean isDue() {
        SavedState state = SANDBOX.state();
        long now = Host.currentTimeMillis();
        return conditions != null && !state.has(VERDICT) && state.getLong(USES) >= conditions.uses() &&
            state.getLong(EVENTS) >= conditions.events() &&
            now - state.getLong(FIRST_USE_TIME) >= conditions.millisUntilPrompt() &&
            now - state.getLong(POSTPONED_TIME) >= conditions.millisUntilRemind();
    }

    private static void promptIfDue() {
        if (!(previewMode || isDue()) || PROMPTING.getAndSet(true))
            return;
        SANDBOX.answer(outcome -> {
            takeAnswer(Dialog.ask(title, message, buttons), outcome == Outcome.SUCCESS);
            PROMPTING.set(false);
        });
    }

    private static void takeAnswer(int button, boolean storeIsReachable) {
        if (button == REMIND_BUTTON) {
            SANDBOX.state().put(POSTPONED_TIME, Host.currentTimeMillis());
            onRemindToRate();
        } else if (button != RATE_BUTTON) {
            SANDBOX.state().put(VERDICT, "declined");
            onDeclineToRate();
        } else if (storeIsReachable) {
            SANDBOX.record("openStore", rateUrl);
            SANDBOX.state().put(VERDICT, "rated");
            onAttemptToRate();
        } else {
            onConnectNetworkFailed();
        }
    }

    private static native void onConnectNetworkFailed();
    private static native void onAttemptToRate();
    private static native void onRemindToRate();
    private static native void onDeclineToRate();
}
