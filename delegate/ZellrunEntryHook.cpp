#include <memory>

#include "app/CxPlatformAccess.h"
#include "delegate/CxAppDelegate.h"
#include "engine/Application.h"
#include "engine/Jni.h"
#if ZELLRUN_JNI
#include "platform/CxPlatformBridge.h"
#endif

// Called once by the platform glue before the application runs. A phone passes its JNI environment,
// and the game reaches the Java side through the JNI bridge; the desktop passes none, so no bridge is
// set here (its host installs a bridge of its own afterwards). Then the application delegate is
// made, which registers itself with the engine, unless one is registered already. A build without
// the JNI bridge (ZELLRUN_JNI off) sets no bridge either way.
void zellrunEntryHook(void* jniEnv) {
#if ZELLRUN_JNI
    CxPlatformAccess::m_thisGlobal.m_bridge = jniEnv ? &CxPlatformBridge::m_thisGlobal : nullptr;
#else
    static_cast<void>(jniEnv);
    CxPlatformAccess::m_thisGlobal.m_bridge = nullptr;
#endif
    static std::unique_ptr<CxAppDelegate> delegate;
    if (!engine::Application::getInstance()) delegate = std::make_unique<CxAppDelegate>();
}
