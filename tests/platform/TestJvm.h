#pragma once
#include <jni.h>

#include <string>

// The one Java VM of a test process (a process can create only one): made on first use with the
// test's Java classes on its class path, after which the activity double loads the library of
// the game's JNI natives, as the app does, so the VM runs its JNI_OnLoad. Never destroyed.
class TestJvm {
public:
    static JavaVM* vm();
    // The environment of the calling thread, which must be the thread that made the VM.
    static JNIEnv* env();

    // A Java string as UTF-8 text (its modified UTF-8, the same for the texts used here).
    static std::string text(jstring s);
    // The bridge double's calls since the last take, one per line.
    static std::string takeBridgeCalls();
    // A class of the second Java folder, whose bridge lacks most methods, loaded apart from the
    // class path; a new local reference, or null.
    static jclass loadPartialClass(const char* name);
    // Sets a static boolean of the bridge double ("absent", "failing").
    static void setBridgeFlag(const char* name, bool value);
};
