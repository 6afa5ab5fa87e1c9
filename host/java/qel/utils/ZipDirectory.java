package qel.utils;

import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.nio.channels.FileChannel;
import java.nio.charset.StandardCharsets;
import java.nio.file.Path;
import java.util.zip.ZipEntry;

/** Finds where an entry's bytes lie in a zip archive, which java.util.zip does not tell. */
final class ZipDirectory {
    // The sizes of the format's records, and the offsets of their fields.
    private static final int END_SIGNATURE = 0x06054b50;
    private static final int END_SIZE = 22;
    private static final int END_DIRECTORY_OFFSET = 16;
    private static final int ENTRY_SIGNATURE = 0x02014b50;
    private static final int ENTRY_SIZE = 46;
    private static final int ENTRY_METHOD = 10;
    private static final int ENTRY_DATA_SIZE = 24;
    private static final int ENTRY_NAME_LENGTH = 28;
    private static final int ENTRY_EXTRA_LENGTH = 30;
    private static final int ENTRY_COMMENT_LENGTH = 32;
    private static final int ENTRY_HEADER_OFFSET = 42;
    private static final int HEADER_SIZE = 30;
    private static final int HEADER_NAME_LENGTH = 26;
    private static final int HEADER_EXTRA_LENGTH = 28;

    private ZipDirectory() {}

    /** The offset and the size of an entry that is stored without compression, else null. */
    static long[] locateStoredEntry(Path archive, String name) throws IOException {
        try (FileChannel file = FileChannel.open(archive)) {
            return locate(file.map(FileChannel.MapMode.READ_ONLY, 0, file.size()).order(ByteOrder.LITTLE_ENDIAN), name);
        } catch (IndexOutOfBoundsException error) {
            throw new IOException(archive + " is damaged", error);
        }
    }

    private static long[] locate(ByteBuffer zip, String name) {
        int end = zip.limit() - END_SIZE;
        while (zip.getInt(end) != END_SIGNATURE)
            end--;

        ByteBuffer wanted = StandardCharsets.UTF_8.encode(name);
        for (int entry = zip.getInt(end + END_DIRECTORY_OFFSET); zip.getInt(entry) == ENTRY_SIGNATURE;) {
            int nameLength = zip.getChar(entry + ENTRY_NAME_LENGTH);
            if (zip.slice(entry + ENTRY_SIZE, nameLength).equals(wanted))
                return zip.getChar(entry + ENTRY_METHOD) == ZipEntry.STORED ? rangeOf(zip, entry) : null;
            entry += ENTRY_SIZE + nameLength + zip.getChar(entry + ENTRY_EXTRA_LENGTH) +
                     zip.getChar(entry + ENTRY_COMMENT_LENGTH);
        }
        return null;
    }

    private static long[] rangeOf(ByteBuffer zip, int entry) {
        int header = zip.getInt(entry + ENTRY_HEADER_OFFSET);
        int start =
            header + HEADER_SIZE + zip.getChar(header + HEADER_NAME_LENGTH) + zip.getChar(header + HEADER_EXTRA_LENGTH);
        return new long[] {start, zip.getInt(entry + ENTRY_DATA_SIZE)};
    }
}
