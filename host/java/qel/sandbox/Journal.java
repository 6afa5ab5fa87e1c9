package qel.sandbox;

import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;
import java.time.LocalDateTime;
import java.time.ZoneOffset;
import java.util.Arrays;
import java.util.Map;
import java.util.StringJoiner;
import java.util.TreeMap;
import qel.host.Host;

/**
 * The readable record of what would have gone to the outside world, a call a line:
 * {@code 2026-03-01T09:30:12Z Flurry.logEvent("Rate", {"result": "agree"})}.
 */
final class Journal {
    private static final String FILE_NAME = "journal.log";
    private static final long MAX_BYTES = 1 << 20;

    /**
     * The journal stays open between calls, as opening, closing and finding the folder for each of the dozens of calls
     * that the game makes as it starts takes milliseconds. Every line is written through at once.
     */
    private static File file;
    private static OutputStream out;
    private static long bytes;
    /** Most calls fall in the same second as the one before, whose text is kept. */
    private static long second = Long.MIN_VALUE;
    private static String time = "";

    private Journal() {}

    static synchronized void record(String sandbox, String method, Object... arguments) {
        long now = Host.currentTimeMillis() / 1000;
        if (now != second) {
            time = LocalDateTime.ofEpochSecond(now, 0, ZoneOffset.UTC) + "Z ";
            second = now;
        }
        String line = time + sandbox + "." + method + describeAll("(", Arrays.asList(arguments), ")") + "\n";
        byte[] text = line.getBytes(StandardCharsets.UTF_8);
        try {
            // Someone may have removed the journal, such as a test that starts it afresh.
            if (out == null || !file.exists() || bytes > MAX_BYTES)
                open();
            out.write(text);
            bytes += text.length;
        } catch (IOException error) {
            close();
            System.err.println("error:Journal.record, " + error.getMessage());
        }
    }

    /** Lets go of the journal, which the next call opens again, in the data folder of the present boot. */
    static synchronized void close() {
        try {
            if (out != null)
                out.close();
        } catch (IOException error) {
            System.err.println("error:Journal.close, " + error.getMessage());
        }
        out = null;
        file = null;
    }

    private static void open() throws IOException {
        close();
        file = Sandbox.file(FILE_NAME);
        if (file.length() > MAX_BYTES)
            file.renameTo(Sandbox.file(FILE_NAME + ".old"));
        bytes = file.length();
        out = new FileOutputStream(file, true);
    }

    private static String describe(Object value) {
        if (value instanceof String text)
            return '"' + text.replace("\\", "\\\\").replace("\"", "\\\"").replace("\n", "\\n") + '"';
        if (value instanceof Object[] array)
            return describe(Arrays.asList(array));
        if (value instanceof Iterable<?> values)
            return describeAll("[", values, "]");
        if (value instanceof Map<?, ?> map)
            return describeMap(map);
        return String.valueOf(value);
    }

    private static String describeAll(String opening, Iterable<?> values, String closing) {
        StringJoiner text = new StringJoiner(", ", opening, closing);
        for (Object value : values)
            text.add(describe(value));
        return text.toString();
    }

    private static String describeMap(Map<?, ?> map) {
        StringJoiner text = new StringJoiner(", ", "{", "}");
        for (Map.Entry<?, ?> entry : new TreeMap<>(map).entrySet())
            text.add(describe(entry.getKey()) + ": " + describe(entry.getValue()));
        return text.toString();
    }
}
