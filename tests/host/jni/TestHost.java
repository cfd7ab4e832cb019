package test_host;

import java.util.ArrayList;
import java.util.List;

/** A host that notes the calls it gets, and calls the game's native methods on request. */
public class TestHost {
    private static final String TEXT = "\u00e9\ud83d\ude00";
    private static final List<String> calls = new ArrayList<>();

    /** The calls so far, with every character beyond ASCII as its code point. */
    static String takeCalls() {
        StringBuilder text = new StringBuilder();
        String.join("\n", calls).codePoints().forEach(c -> text.append(c < 128 ? "" + (char) c : String.format("<%X>", c)));
        calls.clear();
        return text.toString();
    }

    static void load() { System.loadLibrary("game"); }

    static void trackEvent(String name, String detail) { calls.add("trackEvent " + name + " " + detail); }
    static void showBanner(String placement, int position) { calls.add("showBanner " + placement + " " + position); }
    static void closeBanner() { calls.add("closeBanner"); }
    static boolean hasRewardAd() { return true; }
    static void showRewardAd(String placement, int id) { calls.add("showRewardAd " + placement + " " + id); }
    static boolean hasFull(String placement) { return placement.equals("passlevel"); }
    static void loadFullAd(String placement) { calls.add("loadFullAd " + placement); }
    static void showFullAd(String placement) { calls.add("showFullAd " + placement); }
    static String getConfig(int id) { return id == 11 ? null : TEXT + id; }
    static int getRemoteConfigInt(String key) { return Integer.parseInt(key); }
    static boolean getRemoteConfigBoolean(String key) { return Integer.parseInt(key) != 0; }
    static String getRemoteConfigString(String key) { return key.isEmpty() ? null : key.substring(2); }
    static void rate() { calls.add("rate"); }
    static void onQuit() { calls.add("onQuit"); }

    static native void rr(boolean success, int videoId);
    static native void sns(int a, boolean b, int c);
    static native void lb(boolean a, boolean b, String c, String d);
    static native void sr(int a, boolean b, String c);
    static native void url(int a, boolean b, String c);
    static native void aws(int a, String b);
    static native void awc(int a, String b);
    static native void awd(int a, String b);
    static native void lar(String a, boolean b);
    static native void pv();
    static native void hal(int a, String b);
    static native void gr(double a);
    static native void nd(Object a, long b);

    static class Chat {
        static native void onInit(int value);
        static native void onJoinRoom(String text, int code);
        static native void onJoinAutoAddRoom(String text, int code);
        static native void onLeaveRoom(String text, int code);
        static native void onTalking(String a, String b, boolean flag, String c, String d, int code);
        static native void onGetUserList(String text, int code);
        static native void onGetUserCount(String text, int count, int code);
        static native void onGetTalkHistories(String text, int code);
        static native void onGetRoomInfoByPrefix(String text, int code);
    }

    private static void onAnotherThread(Runnable work) throws InterruptedException {
        Thread thread = new Thread(work);
        thread.start();
        thread.join();
    }

    static void sendBridgeResults() throws InterruptedException {
        onAnotherThread(() -> {
            pv();
            hal(1, TEXT);
            gr(0.5);
            nd(null, 2);
            rr(true, 12);
            sns(1, false, 2);
            lb(true, false, TEXT, null);
            sr(3, true, "sr");
            url(4, false, "url");
            aws(5, "aws");
            awc(6, "awc");
            awd(7, "awd");
            lar("lar", true);
        });
    }

    private static void sendChatResults(String text, int code) throws InterruptedException {
        onAnotherThread(() -> {
            Chat.onInit(4);
            Chat.onJoinRoom(text, code);
            Chat.onJoinAutoAddRoom(text, code);
            Chat.onLeaveRoom(text, code);
            Chat.onTalking("a", "b", false, text, "12345678901234xyz", code);
            Chat.onGetUserList(text, code);
            Chat.onGetUserCount(text, 17, code);
            Chat.onGetTalkHistories(text, code);
            Chat.onGetRoomInfoByPrefix(text, code);
            Pvp.onSetCloudData("a", text, 9, code);
            Pvp.onGetCloudData(text, "b", code);
            Pvp.onGetSimpleId("a", text, code);
        });
    }

    static void sendChatSuccesses() throws InterruptedException { sendChatResults(TEXT, -1); }
    static void sendChatSuccessesWithNullTexts() throws InterruptedException { sendChatResults(null, -1); }
    static void sendChatErrors() throws InterruptedException { sendChatResults(TEXT, 5); }
}

class Pvp {
    static native void onSetCloudData(String a, String b, int value, int code);
    static native void onGetCloudData(String a, String b, int code);
    static native void onGetSimpleId(String a, String b, int code);
}
