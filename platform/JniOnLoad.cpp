#include <jni.h>

#include "engine/Jni.h"

// Called by the Java VM when it loads the library: keeps the VM for the platform bridge.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    engine::jni::setJavaVM(vm);
    return JNI_VERSION_1_4;
}
