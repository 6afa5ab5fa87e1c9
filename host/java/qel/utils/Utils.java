package qel.utils;

import java.io.IOException;
import java.lang.ProcessBuilder.Redirect;
import java.nio.charset.StandardCharsets;
import java.util.Locale;
import java.util.UUID;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import qel.host.Host;

/** Facts about the device, and the way to its other apps. A desktop has no SIM card and no mobile network. */
public final class Utils {
    private static final String APP_NAME = "Tumblevex";
    private static final int ICON_ID = 1;

    /** Compiled at their first use rather than with the class, whose clock the game reads as it starts. */
    private static final class Patterns {
        static final Pattern LOCALE_NAME = Pattern.compile("([a-z]{2,3})(?:_([A-Z]{2}))?(?:[.@].*)?");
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

    /** The host's, because Java's own default knows only the locales that are installed. */
    private static Locale locale() {
        Matcher parts = Patterns.LOCALE_NAME.matcher(Host.localeName());
        if (!parts.matches())
            return Locale.US;
        return new Locale.Builder().setLanguage(parts.group(1)).setRegion(parts.group(2)).build();
    }
}
