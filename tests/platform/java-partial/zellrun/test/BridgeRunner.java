package zellrun.test;

import com.pellan.vomal.zellrun.PlatformBridge;

// Runs the native requests inside a native method of this class, so they find the bridge of
// this class's own folder.
public final class BridgeRunner {
    static native void runRequests();

    static String runAndTakeCalls() {
        runRequests();
        String taken = PlatformBridge.calls.toString();
        PlatformBridge.calls.setLength(0);
        return taken;
    }
}
