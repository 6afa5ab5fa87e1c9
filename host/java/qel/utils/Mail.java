package qel.utils;

import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;

/** Opens the desktop's mail composer. */
public final class Mail {
    private Mail() {}

    public static void send(String recipient, String subject, String body) {
        String address = escape(recipient).replace("%40", "@");
        Utils.openURL("mailto:" + address + "?subject=" + escape(subject) + "&body=" + escape(body));
    }

    private static String escape(String text) {
        return URLEncoder.encode(text, StandardCharsets.UTF_8).replace("+", "%20");
    }
}
