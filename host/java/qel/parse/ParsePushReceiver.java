package qel.parse;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.net.InetSocketAddress;
import java.net.Proxy;
import java.net.Socket;
import java.net.URI;
import java.nio.charset.StandardCharsets;
import java.util.List;
import java.util.concurrent.TimeUnit;
import qel.host.Host;
import qel.sandbox.Outcome;
import qel.sandbox.Sandbox;

/**
 * Fetches the device's pushes from the gate host and hands each to the game. A push that is steered to fail is lost.
 *
 * <p>In real time a poll asks the host to hold it until a push is ready, so that a quiet game asks seldom and a push
 * comes at once. On a virtual clock every poll is answered at once, and pushes come on that clock.
 */
public final class ParsePushReceiver {
    private static final Sandbox SANDBOX = new Sandbox("ParsePushReceiver");
    private static final int POLL_INTERVAL_MILLIS = 1000;
    private static final int TIME_LIMIT_MILLIS = 5000;
    private static final int PATIENCE_SECONDS = 20;
    private static final int HTTP_PORT = 80;
    private static final int MAX_REPLY_BYTES = 1 << 20;
    private static final byte[] REPLY_BUFFER = new byte[512];

    private ParsePushReceiver() {}

    static void keepPolling(String deviceToken) {
        SANDBOX.answerAfter(POLL_INTERVAL_MILLIS, () -> {
            for (String payload : fetch(deviceToken))
                deliver(payload);
            keepPolling(deviceToken);
        });
    }

    private static void deliver(String payload) {
        boolean arrives = SANDBOX.takeOutcome() == Outcome.SUCCESS;
        SANDBOX.record(arrives ? "received" : "lost", payload);
        if (arrives)
            onReceivedPush(payload);
    }

    /** Nothing while the server cannot be reached or understood: the next poll tries again. */
    private static List<String> fetch(String deviceToken) {
        try {
            int patience = Host.isClockVirtual() ? 0 : PATIENCE_SECONDS;
            String query = patience > 0 ? "?wait=" + patience : "";
            return JsonStrings.parse(get(URI.create(Host.gateUrl() + "/push/" + deviceToken + query), patience));
        } catch (IOException | IllegalArgumentException error) {
            return List.of();
        }
    }

    // A plain socket, because the JDK's HTTP clients cost megabytes. HTTP/1.0 makes the body end with the connection.
    private static String get(URI url, int patienceSeconds) throws IOException {
        try (Socket socket = new Socket(Proxy.NO_PROXY)) {
            socket.connect(new InetSocketAddress(url.getHost(), url.getPort() < 0 ? HTTP_PORT : url.getPort()),
                           TIME_LIMIT_MILLIS);
            socket.setSoTimeout(TIME_LIMIT_MILLIS + (int)TimeUnit.SECONDS.toMillis(patienceSeconds));
            String target = url.getRawPath() + (url.getRawQuery() == null ? "" : "?" + url.getRawQuery());
            String request = "GET " + target + " HTTP/1.0\r\nHost: " + url.getRawAuthority() + "\r\n\r\n";
            socket.getOutputStream().write(request.getBytes(StandardCharsets.US_ASCII));

            String reply = readAll(socket.getInputStream());
            int endOfHead = reply.indexOf("\r\n\r\n");
            if (endOfHead < 0 || !reply.startsWith(" 200", reply.indexOf(' ')))
                throw new IOException("the request was refused");
            return reply.substring(endOfHead);
        }
    }

    // InputStream.readNBytes would leave 8 KB of garbage behind on every poll.
    private static String readAll(InputStream in) throws IOException {
        ByteArrayOutputStream reply = new ByteArrayOutputStream();
        for (int count; reply.size() < MAX_REPLY_BYTES && (count = in.read(REPLY_BUFFER)) >= 0;)
            reply.write(REPLY_BUFFER, 0, count);
        return reply.toString(StandardCharsets.UTF_8);
    }

    private static native void onReceivedPush(String payload);
}
