/*
 * Carries the game's platform requests into Java one at a time: findBridgeMethod gets the thread's
 * environment, the bridge object and the method id, the request makes its call, and release cleans
 * up. Nothing found is kept between requests, so the lookup is repeated for each one. The two
 * validity questions are answered with constants and do not reach Java.
 */
#include "platform/CxPlatformBridge.h"

#include <jni.h>

#include "engine/Jni.h"
#include "platform/CxJni.h"

CxPlatformBridge CxPlatformBridge::m_thisGlobal;

namespace {

constexpr const char* kBridgeClass = "com/pellan/vomal/zellrun/PlatformBridge";
constexpr const char* kBridgeGetSignature = "()Lcom/pellan/vomal/zellrun/PlatformBridge;";

// The Java bridge object and one of its methods, found for one request.
struct BridgeMethod {
    JNIEnv* env = nullptr;
    jobject object = nullptr;
    jmethodID method = nullptr;
};

void clearException(JNIEnv* env) {
    if (env->ExceptionCheck()) env->ExceptionClear();
}

// The environment of the calling thread, or null when it is not attached to the library's VM.
JNIEnv* attachedEnv() {
    auto* vm = static_cast<JavaVM*>(engine::jni::getJavaVM());
    if (!vm) return nullptr;
    void* env = nullptr;
    // GetEnv reports the environment of an attached thread but attaches none, so nothing has to be
    // detached afterwards.
    if (vm->GetEnv(&env, JNI_VERSION_1_4) != JNI_OK) return nullptr;
    return static_cast<JNIEnv*>(env);
}

// Finds the bridge object and its method `name`; false (holding nothing) when either is missing.
bool findBridgeMethod(const char* name, const char* signature, BridgeMethod& found) {
    JNIEnv* env = attachedEnv();
    if (!env) return false;
    jclass cls = env->FindClass(kBridgeClass);
    if (!cls) {
        clearException(env);
        return false;
    }
    jobject object = nullptr;
    jmethodID get = env->GetStaticMethodID(cls, "get", kBridgeGetSignature);
    if (get) object = env->CallStaticObjectMethod(cls, get);
    // JNI lookups must not run with an exception pending, so whatever "get" raised is cleared
    // first; a missing object is noticed further down.
    clearException(env);
    jmethodID method = env->GetMethodID(cls, name, signature);
    clearException(env);
    // The method id outlives this reference, since the bridge object keeps its class loaded.
    env->DeleteLocalRef(cls);
    if (!object || !method) {
        if (object) env->DeleteLocalRef(object);
        return false;
    }
    found = {env, object, method};
    return true;
}

// Ends a request: drops an exception the Java method may have thrown and the object reference.
void release(const BridgeMethod& call) {
    clearException(call.env);
    call.env->DeleteLocalRef(call.object);
}

void callVoid(const char* name) {
    BridgeMethod call;
    if (!findBridgeMethod(name, "()V", call)) return;
    call.env->CallVoidMethod(call.object, call.method);
    release(call);
}

}  // namespace

void CxPlatformBridge::onLaunch() {
    callVoid("onNativeLaunch");
}

void CxPlatformBridge::requestFinish() {
    callVoid("requestFinish");
}

void CxPlatformBridge::requestWeb(const char* url) {
    BridgeMethod call;
    if (!findBridgeMethod("requestWeb", "(Ljava/lang/String;)V", call)) return;
    jstring jurl = CxJni::CxJni_NewStringFromMS932(call.env, url);
    // A failed conversion leaves jurl null and the call is still made, so the Java method has to
    // accept null.
    call.env->CallVoidMethod(call.object, call.method, jurl);
    if (jurl) call.env->DeleteLocalRef(jurl);
    release(call);
}

void CxPlatformBridge::requestReview() {
    callVoid("requestReview");
}

bool CxPlatformBridge::isValidScoreBoard() {
    return true;
}

void CxPlatformBridge::requestSendRecordToScoreBoard() {
    callVoid("requestSendRecordToScoreBoard");
}

void CxPlatformBridge::requestShowScoreBoard() {
    callVoid("requestShowScoreBoard");
}

bool CxPlatformBridge::isValidSns(int) {
    return false;
}

// The image is not passed on, and isValidSns is not consulted: Java receives the kind and the text
// even though that answer is false.
void CxPlatformBridge::requestSendSnsMsg(int kind, const char* text, engine::Image*) {
    BridgeMethod call;
    if (!findBridgeMethod("requestSendSnsMsg", "(ILjava/lang/String;)V", call)) return;
    jstring jtext = CxJni::CxJni_NewStringFromUTF8(call.env, text);
    call.env->CallVoidMethod(call.object, call.method, static_cast<jint>(kind), jtext);
    if (jtext) call.env->DeleteLocalRef(jtext);
    release(call);
}

void CxPlatformBridge::requestShowChat() {
    callVoid("requestShowChat");
}

void CxPlatformBridge::requestShowBannerAd() {
    callVoid("requestShowBannerAd");
}

void CxPlatformBridge::requestShowWallAd(int kind) {
    BridgeMethod call;
    if (!findBridgeMethod("requestShowWallAd", "(I)V", call)) return;
    // CallVoidMethod takes unchecked variadic arguments, so the type must match the "I" of the
    // signature.
    call.env->CallVoidMethod(call.object, call.method, static_cast<jint>(kind));
    release(call);
}
