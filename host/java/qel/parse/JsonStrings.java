package qel.parse;

import java.util.ArrayList;
import java.util.List;

/** Reads a JSON array of strings, which is all the JSON that the Java part meets. */
final class JsonStrings {
    private static final String ESCAPES = "\"\\/bfnrt";
    private static final String ESCAPED = "\"\\/\b\f\n\r\t";
    private static final int UNICODE_DIGITS = 4;

    private final String json;
    private int position;

    private JsonStrings(String json) {
        this.json = json;
    }

    /** Throws IllegalArgumentException for any other text. */
    static List<String> parse(String json) {
        return new JsonStrings(json).readArray();
    }

    private List<String> readArray() {
        List<String> strings = new ArrayList<>();
        require(skip('['));
        while (!skip(']')) {
            require(strings.isEmpty() || skip(','));
            strings.add(readString());
        }
        return strings;
    }

    private String readString() {
        require(skip('"'));
        StringBuilder text = new StringBuilder();
        for (char c = next(); c != '"'; c = next())
            text.append(c == '\\' ? readEscape() : c);
        return text.toString();
    }

    private char readEscape() {
        char kind = next();
        if (kind != 'u') {
            require(ESCAPES.indexOf(kind) >= 0);
            return ESCAPED.charAt(ESCAPES.indexOf(kind));
        }
        position += UNICODE_DIGITS;
        require(position <= json.length());
        return (char)Integer.parseInt(json, position - UNICODE_DIGITS, position, 16);
    }

    /** Passes white space, and then that character if it comes next. */
    private boolean skip(char expected) {
        char c = next();
        while (Character.isWhitespace(c))
            c = next();
        if (c != expected)
            position--;
        return c == expected;
    }

    private char next() {
        require(position < json.length());
        return json.charAt(position++);
    }

    private static void require(boolean wellFormed) {
        if (!wellFormed)
            throw new IllegalArgumentException("not a JSON array of strings");
    }
}
