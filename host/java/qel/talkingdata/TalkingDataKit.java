package qel.talkingdata;

import qel.sandbox.Sandbox;

/** The way into the journal for the stand-in of TalkingData's native kit. */
public final class TalkingDataKit {
    private static final Sandbox SANDBOX = new Sandbox("TalkingDataKit");

    private TalkingDataKit() {}

    public static void record(String function, String[] arguments) {
        SANDBOX.record(function, (Object[])arguments);
    }
}
