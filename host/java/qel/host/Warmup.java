package qel.host;

import java.io.ByteArrayInputStream;
import java.io.IOException;
import java.io.InputStreamReader;
import java.io.Reader;
import java.io.StringReader;
import java.nio.charset.StandardCharsets;
import java.time.LocalDateTime;
import java.time.ZoneOffset;
import java.util.Properties;
import java.util.StringJoiner;
import java.util.TreeSet;
import java.util.concurrent.ConcurrentHashMap;
import java.util.concurrent.ConcurrentLinkedQueue;
import java.util.concurrent.FutureTask;
import java.util.concurrent.ScheduledThreadPoolExecutor;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.function.Supplier;

/**
 * Runs, once and on a thread of its own, the JDK's code that the kits first run as the game starts: the first lambda,
 * the classes of the concurrent queues, flags and executors that set up handles to their fields, a date, a float
 * written as text, a properties file read and sorted: each costs milliseconds of cold code, which the main thread
 * would otherwise spend while the player waits for the hub. They come in the order in which the kits first need them.
 * It touches no file, starts no thread and keeps no state of the game's.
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
        new ConcurrentLinkedQueue<String>().add(supplier.get());
        new AtomicBoolean().set(true);
        StringJoiner text = new StringJoiner(", ", "(", ")");
        text.add(LocalDateTime.ofEpochSecond(0, 0, ZoneOffset.UTC) + "Z").add(String.valueOf(HALF));
        byte[] bytes = ("line=" + text).getBytes(StandardCharsets.UTF_8);
        Properties properties = new Properties();
        try (Reader in = new InputStreamReader(new ByteArrayInputStream(bytes), StandardCharsets.UTF_8)) {
            properties.load(in);
            properties.load(new StringReader("other=" + properties.getProperty("line")));
        } catch (IOException cannotHappen) {
            throw new AssertionError(cannotHappen);
        }
        new TreeSet<>(properties.stringPropertyNames()).first();
        ConcurrentHashMap.newKeySet().add(bytes.length);
        // An executor without a task has no thread to start.
        ScheduledThreadPoolExecutor executor = new ScheduledThreadPoolExecutor(1);
        executor.shutdown();
        new FutureTask<>(supplier::get).run();
    }
}
