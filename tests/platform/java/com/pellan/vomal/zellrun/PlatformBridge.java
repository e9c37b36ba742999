package com.pellan.vomal.zellrun;

// Test double of the Java bridge: every call is written to a log that the native tests read.
public final class PlatformBridge {
    private static final PlatformBridge instance = new PlatformBridge();
    private static final StringBuilder calls = new StringBuilder();
    // When set, get() answers null.
    static boolean absent;
    // When set, every request throws after logging itself.
    static boolean failing;

    public static PlatformBridge get() {
        return absent ? null : instance;
    }

    // The calls since the last take, one per line.
    static String takeCalls() {
        String taken = calls.toString();
        calls.setLength(0);
        return taken;
    }

    private void record(String call) {
        calls.append(call).append('\n');
        if (failing) throw new IllegalStateException(call);
    }

    public void onNativeLaunch() { record("onNativeLaunch"); }
    public void requestFinish() { record("requestFinish"); }
    public void requestWeb(String url) { record("requestWeb " + url); }
    public void requestReview() { record("requestReview"); }
    public void requestSendRecordToScoreBoard() { record("requestSendRecordToScoreBoard"); }
    public void requestShowScoreBoard() { record("requestShowScoreBoard"); }
    public void requestSendSnsMsg(int kind, String text) { record("requestSendSnsMsg " + kind + " " + text); }
    public void requestShowChat() { record("requestShowChat"); }
    public void requestShowBannerAd() { record("requestShowBannerAd"); }
    public void requestShowWallAd(int kind) { record("requestShowWallAd " + kind); }
}
