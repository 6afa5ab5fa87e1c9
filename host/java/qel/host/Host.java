package qel.host;

import java.nio.file.Path;

/** What the desktop tells the Java part, in place of an Android context. Any thread may ask. */
public final class Host {
    /** The answer to a question that was dismissed, or that nobody could be asked. */
    public static final int NO_ANSWER = -1;

    private Host() {}

    /** The folder that holds everything that the device stores. */
    public static Path dataDir() {
        return Path.of(dataDirName());
    }

    /** The app package, a zip archive. */
    public static Path packagePath() {
        return Path.of(packageFileName());
    }

    public static native String packageName();

    /** The key with which the sandbox store signs purchases, and the local server checks them. */
    public static native String storeSigningKey();

    /** True when there is no window, and so nobody to ask or to show anything to. */
    public static native boolean isHeadless();

    /** The desktop's locale, such as "zh_TW.UTF-8"; empty when it names none. */
    public static native String localeName();

    /** The gate server, as "http://HOST:PORT"; empty when there is none. */
    public static native String gateUrl();

    /** Game time since the device started. */
    public static native long upTimeMillis();

    /** Game time since 1970. */
    public static native long currentTimeMillis();

    /**
     * Asks in a native message box and gives the index of the chosen button; the first is the default. It blocks until
     * the main thread has had the answer, so call it on a {@link Worker}.
     */
    public static native int ask(String title, String message, String... buttons);

    /** Ends the app after the current frame. */
    public static native void quit();

    /** True when game time moves only as the game steps it, as in the headless tests. */
    public static native boolean isClockVirtual();

    static native void holdClock();

    static native void releaseClock();

    private static native String dataDirName();

    private static native String packageFileName();

    /** Loads the library that is already in the process, so that its exported callbacks resolve. */
    private static void start(String library) {
        System.setOut(System.err); // Standard output belongs to the script driver.
        System.load(library);
        Warmup.start(); // While the main thread goes on to load the hub.
    }
}
