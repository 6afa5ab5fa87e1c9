package qel.localnotif;

import qel.sandbox.Sandbox;

/** The device's reminders, written to the journal. Delays are in seconds. */
public final class LocalNotification {
    private static final Sandbox SANDBOX = new Sandbox("LocalNotification");

    private LocalNotification() {}

    public static void scheduleNotification(int id, String ticker, String title, String message, long delay,
                                            String sound) {
        SANDBOX.record("scheduleNotification", id, ticker, title, message, delay, sound);
    }

    public static void scheduleNotifications(int[] ids, String[] tickers, String[] titles, String[] messages,
                                             long[] delays, String sound) {
        for (int i = 0; i < ids.length; i++)
            scheduleNotification(ids[i], tickers[i], titles[i], messages[i], delays[i], sound);
    }

    public static void cancelAllNotifications() {
        SANDBOX.record("cancelAllNotifications");
    }
}
