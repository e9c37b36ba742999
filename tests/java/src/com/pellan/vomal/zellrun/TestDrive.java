package com.pellan.vomal.zellrun;

// Test-only natives of the harness's library: they run the game headless on the calling thread,
// in place of the activity's GL thread, and tap its buttons.
final class TestDrive {
    private TestDrive() {}

    // Writes the save file of an earlier session into dataDir: bootCount launches, stages 0.. cleared
    // once with five stars and the given high scores, and a Dura best run, with every leaderboard
    // value that rose still waiting to be submitted.
    static native boolean writeEarlierSave(String dataDir, int bootCount, int[] highScores, int duraStages,
                                           int duraScore);
    // Calls the game's entry hook and launches it in a headless view of width x height pixels.
    static native boolean start(String contentDir, String dataDir, boolean japanese, int width, int height);
    // Runs that many frames of 1/60 s.
    static native void step(int frames);
    // Taps the enabled, shown button whose picture is the named sprite frame; false when there is none.
    static native boolean tapButton(String picture);
    // Ends the run.
    static native void stop();
}
