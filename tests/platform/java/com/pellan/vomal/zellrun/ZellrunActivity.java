package com.pellan.vomal.zellrun;

// Test double of the activity: declares the natives the game's library exports.
public final class ZellrunActivity {
    static void loadLibrary(String path) {
        System.load(path);
    }

    public native int getBootCount();
    public native float getViewScale();
    public native int getRecordForRanking(int board);
    public native int setSyncedRecordForRanking(int board);
    public native int getRecordForRanking2nd();
}
