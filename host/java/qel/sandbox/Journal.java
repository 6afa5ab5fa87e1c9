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

    private Journal() {}

    static synchronized void record(String sandbox, String method, Object... arguments) {
        LocalDateTime now = LocalDateTime.ofEpochSecond(Host.currentTimeMillis() / 1000, 0, ZoneOffset.UTC);
        String line = now + "Z " + sandbox + "." + method + describeAll("(", Arrays.asList(arguments), ")") + "\n";

        File file = Sandbox.file(FILE_NAME);
        if (file.length() > MAX_BYTES)
            file.renameTo(Sandbox.file(FILE_NAME + ".old"));
        try (OutputStream out = new FileOutputStream(file, true)) {
            out.write(line.getBytes(StandardCharsets.UTF_8));
        } catch (IOException error) {
            System.err.println("error:Journal.record, " + error.getMessage());
        }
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
