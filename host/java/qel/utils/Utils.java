package qel.utils;

import java.io.IOException;
import java.lang.ProcessBuilder.Redirect;
import java.nio.charset.StandardCharsets;
import java.util.Locale;
import java.util.UUID;
import java.util.regex.Pattern;
import qel.host.Host;

/** Facts about the device, and the way to its other apps. A desktop has no SIM card and no mobile network. */
public final class Utils {
    private static final String APP_NAME = "Tumblevex";
    private static final int ICON_ID = 1;
    private static final int SHORTEST_LANGUAGE = 2;
    private static final int LONGEST_LANGUAGE = 3;
    private static final int REGION_LENGTH = 2;
    /** The characters that end a line for a regular expression's dot. */
    private static final String LINE_ENDS = "\n\r\u0085\u2028\u2029";

    /** Compiled at its first use rather than with the class, whose clock the game reads as it starts. */
    private static final class Patterns {
        /** Links come from servers, and xdg-open would as readily run a local file. */
        static final Pattern OPENABLE_LINK = Pattern.compile("(?i)(https?|mailto):.+");
    }

    private Utils() {}

    /** The same for as long as the data folder stays where it is. */
    public static String getUDID() {
        return UUID.nameUUIDFromBytes(Host.dataDir().toString().getBytes(StandardCharsets.UTF_8)).toString();
    }

    public static String createUUID() {
        return UUID.randomUUID().toString();
    }

    /** Such as "en" or "zh_TW". */
    public static String getCurrentLanguage() {
        return locale().toString();
    }

    public static String getMobileISOCountryCode() {
        return "";
    }

    public static String getSimCardISOCountryCode() {
        return "";
    }

    public static String getLocaleISOCountryCode() {
        return locale().getCountry();
    }

    public static String getLocalizedAppName() {
        return APP_NAME;
    }

    public static int getIconId() {
        return ICON_ID;
    }

    public static long sysUpTimeMillis() {
        return Host.upTimeMillis();
    }

    /** Hands a web, mail or store link to the desktop; headless, it is only logged. */
    public static boolean openURL(String url) {
        String link = url.replaceFirst("^market://", "https://play.google.com/store/apps/");
        if (!Patterns.OPENABLE_LINK.matcher(link).matches()) {
            System.err.println("error:Utils.openURL, refused " + url);
            return false;
        }
        if (Host.isHeadless()) {
            System.err.println("info:Utils.openURL, " + link);
            return true;
        }
        try {
            new ProcessBuilder("xdg-open", link)
                .redirectOutput(Redirect.DISCARD)
                .redirectError(Redirect.DISCARD)
                .start()
                .getOutputStream()
                .close();
            return true;
        } catch (IOException error) {
            System.err.println("error:Utils.openURL, " + error.getMessage());
            return false;
        }
    }

    /**
     * The host's, because Java's own default knows only the locales that are installed. A name such as "zh_TW.UTF-8" or
     * "de@euro" is read by hand: the game asks for the language as it starts, when a first regular expression costs
     * milliseconds of cold code.
     */
    private static Locale locale() {
        String name = Host.localeName();
        int languageEnd = 0;
        while (languageEnd < name.length() && isBetween(name.charAt(languageEnd), 'a', 'z'))
            ++languageEnd;
        int regionEnd = languageEnd;
        if (name.startsWith("_", languageEnd) && languageEnd + REGION_LENGTH < name.length() &&
            isBetween(name.charAt(languageEnd + 1), 'A', 'Z') && isBetween(name.charAt(languageEnd + 2), 'A', 'Z'))
            regionEnd = languageEnd + 1 + REGION_LENGTH;
        if (languageEnd < SHORTEST_LANGUAGE || languageEnd > LONGEST_LANGUAGE || !isModifier(name.substring(regionEnd)))
            return Locale.US;
        String region = regionEnd > languageEnd ? name.substring(languageEnd + 1, regionEnd) : null;
        return new Locale.Builder().setLanguage(name.substring(0, languageEnd)).setRegion(region).build();
    }

    private static boolean isBetween(char c, char first, char last) {
        return c >= first && c <= last;
    }

    /** Nothing, or an encoding or modifier such as ".UTF-8" or "@euro" on one line. */
    private static boolean isModifier(String text) {
        if (text.isEmpty())
            return true;
        if (text.charAt(0) != '.' && text.charAt(0) != '@')
            return false;
        for (char c : text.toCharArray()) {
            if (LINE_ENDS.indexOf(c) >= 0)
                return false;
        }
        return true;
    }
}
