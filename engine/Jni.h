#pragma once

// The application entry hook: defined by the game, called once by the platform glue before the
// application runs, with the JNI environment on Android and null on the desktop.
void zellrunEntryHook(void* jniEnv);

namespace engine::jni {

// The Java VM that loaded the library, or null.
void* getJavaVM();
void setJavaVM(void* vm);

}  // namespace engine::jni
