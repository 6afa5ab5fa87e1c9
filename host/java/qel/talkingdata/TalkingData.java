package qel.talkingdata;

import qel.sandbox.Sandbox;

/** The start-up of TalkingData, whose events come through its native kit. */
public final class TalkingData {
    private static final Sandbox SANDBOX = new Sandbox("TalkingData");

    private TalkingData() {}

    public static void startSession(String appId, String channelId) {
        SANDBOX.record("startSession", appId, channelId);
    }
}
