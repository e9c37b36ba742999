package com.pellan.vomal.zellrun;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

// The game's bridge to the platform services, as the harness sees it: every method the game calls
// is recorded with its arguments, in the order of the calls.
public final class PlatformBridge {
    // One call from the game: the method's name and the arguments it was given (a null stays null).
    public record Call(String method, List<Object> arguments) {
        static Call of(String method, Object... arguments) {
            return new Call(method, Arrays.asList(arguments));
        }
    }

    private static final PlatformBridge instance = new PlatformBridge();
    private final List<Call> calls = new ArrayList<>();

    // Called by the game to find the bridge.
    public static PlatformBridge get() {
        return instance;
    }

    // The calls since the last take.
    List<Call> takeCalls() {
        List<Call> taken = List.copyOf(calls);
        calls.clear();
        return taken;
    }

    public void onNativeLaunch() { calls.add(Call.of("onNativeLaunch")); }
    public void requestFinish() { calls.add(Call.of("requestFinish")); }
    public void requestWeb(String url) { calls.add(Call.of("requestWeb", url)); }
    public void requestReview() { calls.add(Call.of("requestReview")); }
    public void requestSendRecordToScoreBoard() { calls.add(Call.of("requestSendRecordToScoreBoard")); }
    public void requestShowScoreBoard() { calls.add(Call.of("requestShowScoreBoard")); }
    public void requestSendSnsMsg(int kind, String text) { calls.add(Call.of("requestSendSnsMsg", kind, text)); }
    public void requestShowChat() { calls.add(Call.of("requestShowChat")); }
    public void requestShowBannerAd() { calls.add(Call.of("requestShowBannerAd")); }
    public void requestShowWallAd(int kind) { calls.add(Call.of("requestShowWallAd", kind)); }
}
