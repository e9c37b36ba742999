package com.pellan.vomal.zellrun;

// A bridge that lacks most of the requests the game makes: only onNativeLaunch and
// requestShowWallAd exist as the game calls them; requestWeb takes the wrong argument.
public final class PlatformBridge {
    private static final PlatformBridge instance = new PlatformBridge();
    public static final StringBuilder calls = new StringBuilder();

    public static PlatformBridge get() {
        return instance;
    }

    public void onNativeLaunch() { calls.append("onNativeLaunch\n"); }
    public void requestWeb(int url) { calls.append("requestWeb " + url + "\n"); }
    public void requestShowWallAd(int kind) { calls.append("requestShowWallAd " + kind + "\n"); }
}
