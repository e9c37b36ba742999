package com.pellan.vomal.zellrun;

// The activity's side of the game library: it loads the library as the phone does and declares
// the values the game exports to Java.
public final class ZellrunActivity {
    // Loads libzellrun from java.library.path; the VM then runs the library's JNI_OnLoad.
    static void loadLibrary() {
        System.loadLibrary("zellrun");
    }

    public native int getBootCount();
    public native float getViewScale();
    public native int getRecordForRanking(int board);
    public native int setSyncedRecordForRanking(int board);
    public native int getRecordForRanking2nd();
}
