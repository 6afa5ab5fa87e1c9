package qel.utils;

import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Comparator;
import java.util.stream.Stream;
import qel.host.Host;

/** The device's storage. The data folder holds the app's private "internal" storage and the shared "external" one. */
public final class IO {
    private IO() {}

    public static String getInternalFilesDir() {
        return created(internal().resolve("files")).toString();
    }

    public static String getInternalCacheDir() {
        return created(internal().resolve("cache")).toString();
    }

    public static boolean isExternalReadable() {
        return Files.isDirectory(external()) && Files.isReadable(external());
    }

    public static boolean isExternalWritable() {
        return Files.isDirectory(external()) && Files.isWritable(external());
    }

    public static String getExternalFilesDir() {
        return created(external().resolve("files")).toString();
    }

    public static String getExternalCacheDir() {
        return created(external().resolve("cache")).toString();
    }

    public static String getExternalStorageDir() {
        return external().toString();
    }

    public static long getInternalTotalSpace() {
        return internal().toFile().getTotalSpace();
    }

    public static long getInternalFreeSpace() {
        return internal().toFile().getUsableSpace();
    }

    public static long getExternalTotalSpace() {
        return external().toFile().getTotalSpace();
    }

    public static long getExternalFreeSpace() {
        return external().toFile().getUsableSpace();
    }

    /** Removes a directory with everything in it. Links are removed, not followed. */
    public static boolean rmdir(String path) {
        // Java takes the empty path for the working directory.
        if (path.isEmpty())
            return false;
        try (Stream<Path> tree = Files.walk(Path.of(path))) {
            for (Path entry : tree.sorted(Comparator.reverseOrder()).toList())
                Files.delete(entry);
            return true;
        } catch (IOException | UncheckedIOException error) {
            return false;
        }
    }

    /** The offset and the size of an asset inside the package file; null when it is missing or compressed. */
    public static long[] getAssetStartOffsetSize(String path) {
        try {
            return ZipDirectory.locateStoredEntry(Host.packagePath(),
                                                  path.startsWith("assets/") ? path : "assets/" + path);
        } catch (IOException error) {
            return null;
        }
    }

    private static Path internal() {
        return created(Host.dataDir().resolve("internal"));
    }

    private static Path external() {
        return created(Host.dataDir().resolve("external"));
    }

    private static Path created(Path directory) {
        directory.toFile().mkdirs();
        return directory;
    }
}
