package qel.host;

import java.io.IOException;
import java.io.StringReader;
import java.time.LocalDateTime;
import java.time.ZoneOffset;
import java.util.Properties;
import java.util.function.Supplier;

/**
 * Runs, once and on a thread of its own, the JDK's code that the kits first run as the game starts: the first lambda,
 * date, float written as text and properties file each cost milliseconds of cold code, which the main thread would
 * otherwise spend while the player waits for the hub. It touches no file and no state of the game's.
 */
final class Warmup {
    /** A number of the rating kit's settings, whose text is the first of a float. */
    private static final float HALF = 0.5f;

    private Warmup() {}

    /** Not by a lambda or a method reference, whose first use is part of what the thread takes off the main one. */
    static void start() {
        Thread thread = new Thread("Warm-up") {
            @Override
            public void run() {
                warm();
            }
        };
        thread.setDaemon(true);
        thread.start();
    }

    private static void warm() {
        Supplier<String> supplier = () -> "en_US.UTF-8";
        String line = LocalDateTime.ofEpochSecond(0, 0, ZoneOffset.UTC) + "Z " + supplier.get() + " " + HALF;
        try {
            new Properties().load(new StringReader("line=" + line));
        } catch (IOException cannotHappen) {
            throw new AssertionError(cannotHappen);
        }
    }
}
