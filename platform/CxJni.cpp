/*
 * Wraps JNI for native code: it converts strings between Java and byte charsets, reads and writes
 * object fields by name, and creates and unwraps boxed numbers. Failures come back as null or
 * false, with the Java exception that caused them cleared. The two central string conversions set
 * aside an exception already pending on entry and raise it again afterwards; the field, method and
 * object calls do not, so they need to start with none pending. Returned Java objects are local
 * references, while returned char buffers belong to the caller until CxJni_ReleaseString.
 */
#include "platform/CxJni.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace CxJni {

namespace {

// True when the last JNI step raised an exception; the exception is cleared.
bool failed(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// Takes the pending exception, if any, out of the way of a conversion.
jthrowable setAsidePending(JNIEnv* env) {
    // ExceptionOccurred does not clear the exception, and most JNI calls are not allowed while one
    // is pending. The returned local reference keeps the throwable alive meanwhile.
    jthrowable pending = env->ExceptionOccurred();
    if (pending) env->ExceptionClear();
    return pending;
}

// Raises again an exception taken by setAsidePending.
void raiseAgain(JNIEnv* env, jthrowable pending) {
    if (!pending) return;
    env->Throw(pending);
    // The VM now holds the exception as pending, so the local reference can go.
    env->DeleteLocalRef(pending);
}

// Runs new String(byte[], charsetName) in Java, so the charset decoding is Java's own. Needs no
// exception pending on entry. Each step runs only if the one before succeeded, and the cleanup
// below is reached from every later failure.
jstring newString(JNIEnv* env, const char* bytes, const char* charsetName, int length) {
    jbyteArray array = env->NewByteArray(length);
    if (failed(env) || !array) return nullptr;
    env->SetByteArrayRegion(array, 0, length, reinterpret_cast<const jbyte*>(bytes));
    // If the copy failed, charset stays null and the block below is skipped, yet the array is
    // still released.
    jstring charset = failed(env) ? nullptr : env->NewStringUTF(charsetName);
    jstring result = nullptr;
    if (!failed(env) && charset) {
        jclass stringClass = env->FindClass("java/lang/String");
        if (!failed(env) && stringClass) {
            jmethodID constructor = env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
            if (!failed(env) && constructor) {
                // An unknown charset name makes the constructor throw, which ends as a null
                // result.
                result = static_cast<jstring>(env->NewObject(stringClass, constructor, array, charset));
                if (failed(env)) result = nullptr;
            }
            env->DeleteLocalRef(stringClass);
        }
        env->DeleteLocalRef(charset);
    }
    env->DeleteLocalRef(array);
    return result;
}

// Encodes through String.getBytes(charsetName) and copies the bytes to a malloc buffer with
// `padding` zero bytes behind them. "AB" in MS932 with padding 1 gives the bytes 'A', 'B', 0 and a
// length of 2. On failure outLength is left unwritten.
char* createBytes(JNIEnv* env, jstring s, const char* charsetName, int* outLength, int padding) {
    jclass stringClass = env->GetObjectClass(s);
    jmethodID getBytes = env->GetMethodID(stringClass, "getBytes", "(Ljava/lang/String;)[B");
    // DeleteLocalRef is permitted with an exception pending, so it can come before the check.
    env->DeleteLocalRef(stringClass);
    if (failed(env) || !getBytes) return nullptr;
    jstring charset = env->NewStringUTF(charsetName);
    if (failed(env) || !charset) return nullptr;
    auto* array = static_cast<jbyteArray>(env->CallObjectMethod(s, getBytes, charset));
    env->DeleteLocalRef(charset);
    if (failed(env) || !array) return nullptr;
    const jsize length = env->GetArrayLength(array);
    auto* buffer = static_cast<char*>(std::malloc(static_cast<size_t>(length) + padding));
    if (buffer) {
        env->GetByteArrayRegion(array, 0, length, reinterpret_cast<jbyte*>(buffer));
        // The zeros act as terminator and are not counted in outLength; with padding 0 the buffer
        // has none.
        std::memset(buffer + length, 0, padding);
        if (outLength) *outLength = length;
    }
    env->DeleteLocalRef(array);
    return buffer;
}

// Shared body of the setters. The signature must match the field's declared type exactly,
// otherwise the lookup finds nothing and the result is false. `set` is the JNIEnv member that fits
// T.
template <typename T>
bool setField(JNIEnv* env, jobject obj, const char* name, const char* signature, T value,
              void (JNIEnv::*set)(jobject, jfieldID, T)) {
    jfieldID field = CxJni_GetFid(env, obj, name, signature);
    if (!field) return false;
    (env->*set)(obj, field, value);
    return !failed(env);
}

// Shared body of the getters, the mirror of setField. When the field is not found, *out keeps its
// old value.
template <typename T>
bool getField(JNIEnv* env, jobject obj, const char* name, const char* signature, T* out,
              T (JNIEnv::*get)(jobject, jfieldID)) {
    if (!out) return false;
    jfieldID field = CxJni_GetFid(env, obj, name, signature);
    if (!field) return false;
    *out = (env->*get)(obj, field);
    return !failed(env);
}

// Calls a no-argument method such as intValue on a boxed number.
template <typename T>
bool unbox(JNIEnv* env, jobject obj, const char* method, const char* signature, T* out,
           T (JNIEnv::*call)(jobject, jmethodID, ...)) {
    if (!out) return false;
    jmethodID mid = CxJni_GetMid(env, obj, method, signature);
    if (!mid) return false;
    // Held in a local first, so that a throwing call leaves *out untouched.
    const T value = (env->*call)(obj, mid);
    if (failed(env)) return false;
    *out = value;
    return true;
}

}  // namespace

// `length` counts bytes, not characters, and no terminator is needed. The result is a local
// reference.
jstring CxJni_NewStringFromSz(JNIEnv* env, const char* bytes, const char* charsetName, int length) {
    if (!env || !bytes || !charsetName) return nullptr;
    jthrowable pending = setAsidePending(env);
    jstring result = newString(env, bytes, charsetName, length);
    raiseAgain(env, pending);
    return result;
}

// The text ends at the first zero byte, which is not part of the string.
jstring CxJni_NewStringFromMS932(JNIEnv* env, const char* s) {
    if (!s) return nullptr;
    return CxJni_NewStringFromSz(env, s, "MS932", static_cast<int>(std::strlen(s)));
}

jstring CxJni_NewStringFromUTF8(JNIEnv* env, const char* s) {
    if (!s) return nullptr;
    return CxJni_NewStringFromSz(env, s, "UTF-8", static_cast<int>(std::strlen(s)));
}

// Takes an explicit length, so the bytes need no terminator; null input is rejected by the called
// function.
jstring CxJni_NewStringFromJIS(JNIEnv* env, const char* bytes, int length) {
    return CxJni_NewStringFromSz(env, bytes, "ISO-2022-JP", length);
}

// Returns a buffer to be freed with CxJni_ReleaseString, or null.
char* CxJni_CreateStringToSz(JNIEnv* env, jstring s, const char* charsetName, int* outLength, int padding) {
    if (!env || !s || !charsetName || padding < 0) return nullptr;
    jthrowable pending = setAsidePending(env);
    char* result = createBytes(env, s, charsetName, outLength, padding);
    raiseAgain(env, pending);
    return result;
}

char* CxJni_CreateStringToMS932(JNIEnv* env, jstring s, int* outLength) {
    return CxJni_CreateStringToSz(env, s, "MS932", outLength, 1);
}

// Ends the text with two zero bytes, where the MS932 version has one.
char* CxJni_CreateStringToJIS(JNIEnv* env, jstring s, int* outLength) {
    return CxJni_CreateStringToSz(env, s, "ISO-2022-JP", outLength, 2);
}

// Matches the malloc and calloc used for the buffers here; null is accepted.
void CxJni_ReleaseString(char* buffer) {
    std::free(buffer);
}

// Copies up to `length` bytes from byte offset `start`, so a multi-byte character can be cut in
// two. The buffer has length + padding bytes whatever was copied. "HELLO" with start 3 and length
// 4 gives "LO" followed by zeros.
char* CxJni_SubString(const char* src, int start, int length, int padding) {
    if (!src || start < 0 || length < 0 || padding < 0) return nullptr;
    auto* buffer = static_cast<char*>(std::calloc(static_cast<size_t>(length) + padding, 1));
    if (!buffer) return nullptr;
    // Stops at the terminator or at the end of the wanted range, so nothing beyond either is read.
    // In the example the limit is 7, the result 5, and 5 - 3 = 2 bytes are copied. A start at or
    // past the end copies nothing.
    const size_t available = strnlen(src, static_cast<size_t>(start) + length);
    if (available > static_cast<size_t>(start)) {
        std::memcpy(buffer, src + start, available - start);
    }
    return buffer;
}

// Looks up an instance field, inherited ones included, from the object's runtime class. A missing
// field gives null with the NoSuchFieldError cleared.
jfieldID CxJni_GetFid(JNIEnv* env, jobject obj, const char* name, const char* signature) {
    if (!env || !obj) return nullptr;
    jclass cls = env->GetObjectClass(obj);
    jfieldID field = env->GetFieldID(cls, name, signature);
    env->DeleteLocalRef(cls);
    return failed(env) ? nullptr : field;
}

jmethodID CxJni_GetMid(JNIEnv* env, jobject obj, const char* name, const char* signature) {
    if (!env || !obj) return nullptr;
    jclass cls = env->GetObjectClass(obj);
    jmethodID method = env->GetMethodID(cls, name, signature);
    env->DeleteLocalRef(cls);
    return failed(env) ? nullptr : method;
}

bool CxJni_SetFieldShort(JNIEnv* env, jobject obj, const char* name, jshort value) {
    return setField(env, obj, name, "S", value, &JNIEnv::SetShortField);
}

bool CxJni_SetFieldInt(JNIEnv* env, jobject obj, const char* name, jint value) {
    return setField(env, obj, name, "I", value, &JNIEnv::SetIntField);
}

bool CxJni_SetFieldLong(JNIEnv* env, jobject obj, const char* name, jlong value) {
    return setField(env, obj, name, "J", value, &JNIEnv::SetLongField);
}

bool CxJni_SetFieldFloat(JNIEnv* env, jobject obj, const char* name, jfloat value) {
    return setField(env, obj, name, "F", value, &JNIEnv::SetFloatField);
}

bool Jni_SetFieldDouble(JNIEnv* env, jobject obj, const char* name, jdouble value) {
    return setField(env, obj, name, "D", value, &JNIEnv::SetDoubleField);
}

bool CxJni_SetFieldBoolean(JNIEnv* env, jobject obj, const char* name, jboolean value) {
    return setField(env, obj, name, "Z", value, &JNIEnv::SetBooleanField);
}

bool CxJni_SetFieldByte(JNIEnv* env, jobject obj, const char* name, jbyte value) {
    return setField(env, obj, name, "B", value, &JNIEnv::SetByteField);
}

bool CxJni_SetFieldChar(JNIEnv* env, jobject obj, const char* name, jchar value) {
    return setField(env, obj, name, "C", value, &JNIEnv::SetCharField);
}

// Finds only fields declared as java.lang.Object; a field declared as String needs
// CxJni_SetFieldString.
bool CxJni_SetFieldObject(JNIEnv* env, jobject obj, const char* name, jobject value) {
    return setField(env, obj, name, "Ljava/lang/Object;", value, &JNIEnv::SetObjectField);
}

bool CxJni_SetFieldString(JNIEnv* env, jobject obj, const char* name, jstring value) {
    // T is given explicitly because value is a jstring while SetObjectField takes a jobject, and
    // deduction would conflict.
    return setField<jobject>(env, obj, name, "Ljava/lang/String;", value, &JNIEnv::SetObjectField);
}

// `value` must be in JNI's modified UTF-8.
bool CxJni_SetFieldStringSz(JNIEnv* env, jobject obj, const char* name, const char* value) {
    if (!env || !value) return false;
    jstring s = env->NewStringUTF(value);
    if (failed(env) || !s) return false;
    const bool set = CxJni_SetFieldString(env, obj, name, s);
    // The field now refers to the string itself, so the local reference is no longer needed.
    env->DeleteLocalRef(s);
    return set;
}

bool CxJni_SetFieldIntArray(JNIEnv* env, jobject obj, const char* name, jintArray value) {
    return setField<jobject>(env, obj, name, "[I", value, &JNIEnv::SetObjectField);
}

bool CxJni_GetFieldShort(JNIEnv* env, jobject obj, const char* name, jshort* out) {
    return getField(env, obj, name, "S", out, &JNIEnv::GetShortField);
}

bool CxJni_GetFieldInt(JNIEnv* env, jobject obj, const char* name, jint* out) {
    return getField(env, obj, name, "I", out, &JNIEnv::GetIntField);
}

bool CxJni_GetFieldLong(JNIEnv* env, jobject obj, const char* name, jlong* out) {
    return getField(env, obj, name, "J", out, &JNIEnv::GetLongField);
}

// On success *out is a new local reference, or null if the field holds null.
bool CxJni_GetFieldObject(JNIEnv* env, jobject obj, const char* name, jobject* out) {
    return getField(env, obj, name, "Ljava/lang/Object;", out, &JNIEnv::GetObjectField);
}

// The variable arguments must match constructorSignature in number and type, as nothing checks
// them here. className uses slashes, as in "java/lang/Long".
jobject CxJni_NewObject(JNIEnv* env, const char* className, const char* constructorSignature, ...) {
    if (!env) return nullptr;
    jclass cls = env->FindClass(className);
    if (failed(env) || !cls) return nullptr;
    jobject result = nullptr;
    jmethodID constructor = env->GetMethodID(cls, "<init>", constructorSignature);
    if (!failed(env) && constructor) {
        va_list args;
        va_start(args, constructorSignature);
        result = env->NewObjectV(cls, constructor, args);
        va_end(args);
        if (failed(env)) result = nullptr;
    }
    env->DeleteLocalRef(cls);
    return result;
}

jobject CxJni_NewObjectShort(JNIEnv* env, jshort value) {
    // A short is promoted to int when passed through "...", which the cast spells out.
    return CxJni_NewObject(env, "java/lang/Short", "(S)V", static_cast<jint>(value));
}

jobject CxJni_NewObjectInt(JNIEnv* env, jint value) {
    return CxJni_NewObject(env, "java/lang/Integer", "(I)V", value);
}

jobject CxJni_NewObjectLong(JNIEnv* env, jlong value) {
    return CxJni_NewObject(env, "java/lang/Long", "(J)V", value);
}

// Works on other Number types too, with Java's narrowing: an Integer of 70000 gives 70000 - 65536
// = 4464.
bool CxJni_GetObjectShort(JNIEnv* env, jobject obj, jshort* out) {
    return unbox(env, obj, "shortValue", "()S", out, &JNIEnv::CallShortMethod);
}

bool CxJni_GetObjectInt(JNIEnv* env, jobject obj, jint* out) {
    return unbox(env, obj, "intValue", "()I", out, &JNIEnv::CallIntMethod);
}

bool CxJni_GetObjectLong(JNIEnv* env, jobject obj, jlong* out) {
    return unbox(env, obj, "longValue", "()J", out, &JNIEnv::CallLongMethod);
}

}  // namespace CxJni
