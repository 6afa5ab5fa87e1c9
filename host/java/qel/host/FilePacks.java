package qel.host;

/** Tells Java code, such as a media player, where a packed file lies, so that it can read that range itself. */
public final class FilePacks {
    /** A range of a pack file. The library fills it in. */
    public static final class FilePackRecord {
        private String filePath;
        private boolean inBundle;
        private long startOffset;
        private long size;

        public String getFilePath() {
            return filePath;
        }

        public void setFilePath(String filePath) {
            this.filePath = filePath;
        }

        /** Whether the pack lies inside the app package. */
        public boolean isInBundle() {
            return inBundle;
        }

        public void setInBundle(boolean inBundle) {
            this.inBundle = inBundle;
        }

        public long getStartOffset() {
            return startOffset;
        }

        public void setStartOffset(long startOffset) {
            this.startOffset = startOffset;
        }

        public long getSize() {
            return size;
        }

        public void setSize(long size) {
            this.size = size;
        }
    }

    private FilePacks() {}

    /** Null when no pack holds the file. */
    public static native FilePackRecord nativeGetFilePackRecord(String path);
}
