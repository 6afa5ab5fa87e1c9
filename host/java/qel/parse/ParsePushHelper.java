package qel.parse;

import java.io.DataInputStream;
import java.io.FileInputStream;
import java.io.IOException;
import java.io.UncheckedIOException;
import java.util.HexFormat;
import qel.sandbox.Sandbox;

/** Registers the device for pushes, under a token that it keeps from one launch to the next. */
public final class ParsePushHelper {
    private static final Sandbox SANDBOX = new Sandbox("ParsePushHelper");
    private static final String DEVICE_TOKEN = "deviceToken";
    private static final int TOKEN_BYTES = 16;

    private ParsePushHelper() {}

    public static void init() {
        SANDBOX.record("init");
        SANDBOX.answer(() -> {
            if (!SANDBOX.state().has(DEVICE_TOKEN))
                SANDBOX.state().put(DEVICE_TOKEN, createToken());
            String token = SANDBOX.state().get(DEVICE_TOKEN);
            onGetDeviceToken(token);
            ParsePushReceiver.keepPolling(token);
        });
    }

    // SecureRandom would load the JDK's security providers to read the same file.
    private static String createToken() {
        try (DataInputStream random = new DataInputStream(new FileInputStream("/dev/urandom"))) {
            byte[] token = new byte[TOKEN_BYTES];
            random.readFully(token);
            return HexFormat.of().formatHex(token);
        } catch (IOException error) {
            throw new UncheckedIOException(error);
        }
    }

    private static native void onGetDeviceToken(String token);
}
