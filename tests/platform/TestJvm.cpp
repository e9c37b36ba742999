/*
 * Runs one real Java VM inside the test process and wraps the JNI calls the platform tests share.
 * The VM starts on first use, loads the game's library through the Java activity class and stays
 * for the life of the process. The other helpers fetch the calling thread's environment from it,
 * then read text, drain the bridge double's call log, set its flags or load classes from a
 * separate folder. Tests should check that the environment is not null first, as the bridge and
 * class helpers use it unchecked.
 */
#include "TestJvm.h"

#if defined(__SANITIZE_ADDRESS__)
// The VM lives until the process ends and frees nothing it allocated for itself.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer finds this hook by its unmangled name, hence the C linkage. Leaks with a
    // matching library in their call stack are ignored.
    return "leak:libjvm.so\nleak:libjava.so\n";
}
#endif

namespace {

const char kBridgeClass[] = "com/pellan/vomal/zellrun/PlatformBridge";

JavaVM* createVm() {
    std::string classPath = std::string("-Djava.class.path=") + ZELLRUN_TEST_JAVA_CLASSES;
    // The options point into `classPath`, which must stay alive until the VM is created.
    // -Xcheck:jni makes the VM check JNI use, and -Xrs reduces its use of signals.
    JavaVMOption options[] = {{const_cast<char*>(classPath.c_str()), nullptr},
                              {const_cast<char*>("-Xcheck:jni"), nullptr},
                              {const_cast<char*>("-Xrs"), nullptr}};
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = sizeof options / sizeof options[0];
    args.options = options;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) return nullptr;

    // The library is loaded from Java, not with dlopen, so that the VM runs JNI_OnLoad and ties
    // the native methods to the activity's class loader.
    jclass activity = env->FindClass("com/pellan/vomal/zellrun/ZellrunActivity");
    jmethodID load = activity ? env->GetStaticMethodID(activity, "loadLibrary", "(Ljava/lang/String;)V") : nullptr;
    jstring path = env->NewStringUTF(ZELLRUN_TEST_JNI_LIBRARY);
    if (load) env->CallStaticVoidMethod(activity, load, path);
    // A failed load is printed and cleared and the VM is still returned, so the cause stands in
    // the output before the tests that need the library fail.
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        env->ExceptionClear();
    }
    env->DeleteLocalRef(path);
    if (activity) env->DeleteLocalRef(activity);
    return vm;
}

}  // namespace

JavaVM* TestJvm::vm() {
    // A function-local static runs createVm once, even with several threads. A failure is kept as
    // null and not retried.
    static JavaVM* const vm = createVm();
    return vm;
}

JNIEnv* TestJvm::env() {
    JavaVM* javaVm = vm();
    if (!javaVm) return nullptr;
    void* env = nullptr;
    // GetEnv succeeds only on threads attached to the VM, such as the one that created it; on
    // others this returns null.
    return javaVm->GetEnv(&env, JNI_VERSION_1_4) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

std::string TestJvm::text(jstring s) {
    JNIEnv* jni = env();
    if (!jni || !s) return "(null)";
    const char* chars = jni->GetStringUTFChars(s, nullptr);
    std::string result = chars ? chars : "";
    jni->ReleaseStringUTFChars(s, chars);
    return result;
}

std::string TestJvm::takeBridgeCalls() {
    JNIEnv* jni = env();
    jclass bridge = jni->FindClass(kBridgeClass);
    // Taking the log also empties it, so a second call returns just what was logged in between.
    jmethodID take = jni->GetStaticMethodID(bridge, "takeCalls", "()Ljava/lang/String;");
    auto* calls = static_cast<jstring>(jni->CallStaticObjectMethod(bridge, take));
    // The exception stays pending here, so a fixture's TearDown check reports it as well.
    if (jni->ExceptionCheck()) return "(exception)";
    std::string result = text(calls);
    jni->DeleteLocalRef(calls);
    jni->DeleteLocalRef(bridge);
    return result;
}

void TestJvm::setBridgeFlag(const char* name, bool value) {
    JNIEnv* jni = env();
    jclass bridge = jni->FindClass(kBridgeClass);
    // The flags are static Java fields and keep their value between tests until set back.
    jni->SetStaticBooleanField(bridge, jni->GetStaticFieldID(bridge, name, "Z"), value ? JNI_TRUE : JNI_FALSE);
    jni->DeleteLocalRef(bridge);
}

jclass TestJvm::loadPartialClass(const char* name) {
    JNIEnv* jni = env();
    jclass isolation = jni->FindClass("zellrun/test/Isolation");
    // The Java helper takes the folder, then the class name in dotted form, such as
    // "zellrun.test.BridgeRunner", not the slashed form of FindClass.
    jmethodID load = jni->GetStaticMethodID(isolation, "load", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/Class;");
    jstring folder = jni->NewStringUTF(ZELLRUN_TEST_JAVA_PARTIAL_CLASSES);
    jstring className = jni->NewStringUTF(name);
    auto* loaded = static_cast<jclass>(jni->CallStaticObjectMethod(isolation, load, folder, className));
    if (jni->ExceptionCheck()) {
        jni->ExceptionDescribe();
        jni->ExceptionClear();
        // After an exception the call's result means nothing, so it is replaced by null for the
        // caller to test. Otherwise the caller owns the returned local reference.
        loaded = nullptr;
    }
    jni->DeleteLocalRef(className);
    jni->DeleteLocalRef(folder);
    jni->DeleteLocalRef(isolation);
    return loaded;
}
