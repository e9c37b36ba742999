/*
 * Keeps one process-wide pointer, null until set, read and written without locking.
 */
#include "engine/Jni.h"

namespace engine::jni {

namespace {
void* g_javaVM = nullptr;
}

void* getJavaVM() {
    return g_javaVM;
}

void setJavaVM(void* vm) {
    g_javaVM = vm;
}

}  // namespace engine::jni
