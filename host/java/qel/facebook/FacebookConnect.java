package qel.facebook;

import java.util.Arrays;
import java.util.List;
import java.util.Random;
import java.util.Set;
import java.util.StringJoiner;
import java.util.TreeSet;
import qel.sandbox.Sandbox;

/** A social network with one member per device, who stays logged in from one launch to the next. */
public final class FacebookConnect {
    /** One picture of a share: a file or a link. */
    public static final class ShareImage {
        private String source = "";
        private boolean userGenerated;

        public void setImagePath(String path) {
            source = "file:" + path;
        }

        public void setImageUrl(String url) {
            source = url;
        }

        public void setUserGenerated(boolean userGenerated) {
            this.userGenerated = userGenerated;
        }

        @Override
        public String toString() {
            return userGenerated ? source + " (user-generated)" : source;
        }
    }

    private static final Sandbox SANDBOX = new Sandbox("FacebookConnect");
    private static final String USER_ID = "userId";
    private static final String PERMISSIONS = "permissions";
    private static final String GAME_REQUESTS = "gameRequests";
    private static final long FIRST_USER_ID = 100_000_000_000_000L;
    private static final List<String> FRIENDS = List.of("Ada Quill", "Ben Harrow", "Cleo Marsh");
    private static final String NO_RESULT = "{}";

    private FacebookConnect() {}

    public static void init() {
        SANDBOX.record("init");
    }

    public static boolean hasLoggedIn() {
        return SANDBOX.state().has(PERMISSIONS);
    }

    public static boolean checkPermission(String[] permissions) {
        return grantedPermissions().containsAll(Arrays.asList(permissions));
    }

    public static void login(String[] permissions, boolean read) {
        SANDBOX.record("login", permissions, read);
        // Requests that wait for this login would ask for it again and again, so they end with it.
        answer(true, () -> {
            grant(permissions);
            onReqSuccess(NO_RESULT);
        });
    }

    public static void logout() {
        SANDBOX.record("logout");
        SANDBOX.state().remove(PERMISSIONS);
    }

    public static String getSelfId() {
        return hasLoggedIn() ? SANDBOX.state().get(USER_ID) : "";
    }

    public static void getSelfInfo() {
        SANDBOX.record("getSelfInfo");
        String id = getSelfId();
        answerWith("{\"id\": \"" + id + "\", \"name\": \"Robin Vale\", \"gender\": \"male\", \"email\": \"robin." + id +
                   "@example.com\", \"picture\": {\"data\": {\"url\": \"\"}}}");
    }

    /** Lists at most {@code count} friends, leaving out those with the given ids. */
    public static void getInvitableFriends(String[] excludedIds, int count) {
        SANDBOX.record("getInvitableFriends", excludedIds, count);
        StringJoiner friends = new StringJoiner(", ", "{\"data\": [", "]}");
        for (int i = 0, listed = 0; i < FRIENDS.size() && listed < count; i++) {
            String id = Integer.toString(i + 1);
            if (Arrays.asList(excludedIds).contains(id))
                continue;
            friends.add("{\"id\": \"" + id + "\", \"name\": \"" + FRIENDS.get(i) + "\"}");
            listed++;
        }
        answerWith(friends.toString());
    }

    public static void gameRequest(String[] recipients, String title, String message, String data, int count) {
        SANDBOX.record("gameRequest", recipients, title, message, data, count);
        answerWith("{\"requestId\": \"" + SANDBOX.state().increment(GAME_REQUESTS) +
                   "\", \"recipients\": " + Arrays.toString(recipients) + "}");
    }

    public static void shareLinkByDialog(String title, String description, String imageUrl, String contentUrl) {
        SANDBOX.record("shareLinkByDialog", title, description, imageUrl, contentUrl);
        answerWith(NO_RESULT);
    }

    public static void shareImageByDialog(String contentUrl, ShareImage[] images) {
        SANDBOX.record("shareImageByDialog", contentUrl, images);
        answerWith(NO_RESULT);
    }

    public static void shareContentByGraph(String actionType, String objectType, String title, String description,
                                           String imageUrl, String contentUrl) {
        SANDBOX.record("shareContentByGraph", actionType, objectType, title, description, imageUrl, contentUrl);
        answerWith(NO_RESULT);
    }

    public static boolean canAppInvites() {
        return true;
    }

    public static void appInvites(String appLinkUrl, String previewImageUrl) {
        SANDBOX.record("appInvites", appLinkUrl, previewImageUrl);
        answerWith(NO_RESULT);
    }

    private static Set<String> grantedPermissions() {
        return new TreeSet<>(Arrays.asList(SANDBOX.state().get(PERMISSIONS).split(",")));
    }

    private static void grant(String[] permissions) {
        if (!SANDBOX.state().has(USER_ID))
            SANDBOX.state().put(USER_ID, FIRST_USER_ID + new Random().nextLong(FIRST_USER_ID));
        Set<String> granted = grantedPermissions();
        granted.addAll(Arrays.asList(permissions));
        granted.remove("");
        SANDBOX.state().put(PERMISSIONS, String.join(",", granted));
    }

    private static void answerWith(String json) {
        answer(false, () -> onReqSuccess(json));
    }

    private static void answer(boolean clearAll, Runnable succeed) {
        SANDBOX.answer(outcome -> {
            switch (outcome) {
            case SUCCESS:
                succeed.run();
                break;
            case FAILURE:
                onReqFailed(clearAll);
                break;
            case CANCELLED:
                onReqCancel(clearAll);
                break;
            }
        });
    }

    private static native void onReqSuccess(String json);
    private static native void onReqCancel(boolean clearAll);
    private static native void onReqFailed(boolean clearAll);
}
