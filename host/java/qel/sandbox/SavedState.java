package qel.sandbox;

import java.io.File;
import java.io.FileOutputStream;
import java.io.FileReader;
import java.io.IOException;
import java.io.OutputStream;
import java.io.Reader;
import java.nio.charset.StandardCharsets;
import java.util.Properties;
import java.util.SortedSet;
import java.util.TreeSet;

/** A sandbox's values by key, in a properties file that is replaced whole on every change. Any thread may use it. */
public final class SavedState {
    private final File file;
    private final Properties values = new Properties();

    SavedState(String name) {
        file = Sandbox.file(name + ".properties");
        if (!file.exists())
            return;
        try (Reader in = new FileReader(file, StandardCharsets.UTF_8)) {
            values.load(in);
        } catch (IOException | IllegalArgumentException error) {
            System.err.println("error:SavedState, cannot read " + file);
        }
    }

    /** Empty when the key is unknown. */
    public String get(String key) {
        return values.getProperty(key, "");
    }

    /** Zero when the key is unknown or holds no number. */
    public long getLong(String key) {
        try {
            return Long.parseLong(values.getProperty(key, "0"));
        } catch (NumberFormatException error) {
            return 0;
        }
    }

    public boolean has(String key) {
        return values.containsKey(key);
    }

    public SortedSet<String> keys() {
        return new TreeSet<>(values.stringPropertyNames());
    }

    public synchronized void put(String key, Object value) {
        values.setProperty(key, value.toString());
        save();
    }

    /** Adds one to a counter and gives its new value. */
    public synchronized long increment(String key) {
        long count = getLong(key) + 1;
        put(key, count);
        return count;
    }

    public synchronized void remove(String key) {
        values.remove(key);
        save();
    }

    // Properties.store would load the JDK's calendars and time zones for a date line, while the game starts.
    private void save() {
        StringBuilder text = new StringBuilder();
        for (String key : keys())
            text.append(escape(key)).append('=').append(escape(get(key))).append('\n');

        File draft = new File(file.getPath() + ".new");
        try {
            try (OutputStream out = new FileOutputStream(draft)) {
                out.write(text.toString().getBytes(StandardCharsets.UTF_8));
            }
            if (!draft.renameTo(file))
                throw new IOException("cannot replace " + file);
        } catch (IOException error) {
            System.err.println("error:SavedState.save, " + error.getMessage());
        }
    }

    private static String escape(String text) {
        StringBuilder escaped = new StringBuilder();
        for (char c : text.toCharArray()) {
            if ("\\=:#! \t\f\r\n".indexOf(c) >= 0)
                escaped.append('\\');
            escaped.append(c == '\n' ? 'n' : c == '\r' ? 'r' : c);
        }
        return escaped.toString();
    }
}
