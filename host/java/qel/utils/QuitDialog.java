package qel.utils;

import java.util.concurrent.atomic.AtomicBoolean;
import qel.host.Host;
import qel.sandbox.Dialog;
import qel.sandbox.Sandbox;

/** Asks whether the player wants to leave, and ends the app if so. */
public final class QuitDialog {
    private record Texts(String title, String content, String confirm, String cancel) {}

    private static final Sandbox SANDBOX = new Sandbox("QuitDialog");
    private static final int CONFIRM_BUTTON = 0;
    private static final AtomicBoolean SHOWING = new AtomicBoolean();

    private static volatile Texts texts;

    static {
        SANDBOX.forgetsAfresh(() -> {
            texts = null;
            SHOWING.set(false);
        });
    }

    private QuitDialog() {}

    /** A desktop's message box can always be closed, whatever {@code cancelable} says. */
    public static void init(String title, String content, String confirm, String cancel, boolean cancelable) {
        SANDBOX.record("init", title, content, confirm, cancel, cancelable);
        texts = new Texts(title, content, confirm, cancel);
    }

    public static void show() {
        SANDBOX.record("show");
        if (texts != null && !SHOWING.getAndSet(true))
            SANDBOX.answer(() -> ask());
    }

    private static void ask() {
        if (Dialog.ask(texts.title(), texts.content(), texts.confirm(), texts.cancel()) == CONFIRM_BUTTON) {
            applicationWillQuit();
            Host.quit();
        }
        SHOWING.set(false);
    }

    private static native void applicationWillQuit();
}
