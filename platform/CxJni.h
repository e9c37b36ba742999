#pragma once
#include <jni.h>

// Small JNI helpers: Java strings from and to byte strings in a named character set, byte-string
// slices, and field, method and boxed-number access by name. Every function answers null (or
// false) when the environment or an object it needs is missing or when a JNI step fails; a Java
// exception raised by a failing step is cleared, so none is left pending for the caller.
namespace CxJni {

// A new Java string: `length` bytes of `bytes` decoded by the Java string constructor that takes
// bytes and a character-set name. An exception already pending on entry is set aside during the
// conversion and raised again at its end.
jstring CxJni_NewStringFromSz(JNIEnv* env, const char* bytes, const char* charsetName, int length);
// The bytes of `s` up to its terminator, decoded as "MS932".
jstring CxJni_NewStringFromMS932(JNIEnv* env, const char* s);
// The bytes of `s` up to its terminator, decoded as "UTF-8".
jstring CxJni_NewStringFromUTF8(JNIEnv* env, const char* s);
// `length` bytes decoded as "ISO-2022-JP".
jstring CxJni_NewStringFromJIS(JNIEnv* env, const char* bytes, int length);

// A new buffer with the bytes of `s` encoded in the named character set, followed by `padding`
// zero bytes; `*outLength` (when given) receives the byte count without the padding. Free it with
// CxJni_ReleaseString. A pending exception is set aside as for CxJni_NewStringFromSz.
char* CxJni_CreateStringToSz(JNIEnv* env, jstring s, const char* charsetName, int* outLength, int padding);
// "MS932" with one zero byte after it.
char* CxJni_CreateStringToMS932(JNIEnv* env, jstring s, int* outLength);
// "ISO-2022-JP" with two zero bytes after it.
char* CxJni_CreateStringToJIS(JNIEnv* env, jstring s, int* outLength);
// Frees a buffer made by the functions of this namespace; null is allowed.
void CxJni_ReleaseString(char* buffer);
// A new buffer of `length` + `padding` bytes: up to `length` characters of `src` from `start`
// (the copy stops at the terminator of `src`), the rest zero.
char* CxJni_SubString(const char* src, int start, int length, int padding);

// Field and method ids looked up on the class of `obj`.
jfieldID CxJni_GetFid(JNIEnv* env, jobject obj, const char* name, const char* signature);
jmethodID CxJni_GetMid(JNIEnv* env, jobject obj, const char* name, const char* signature);

// Set a field of `obj` by name; true when the field was found and set.
bool CxJni_SetFieldShort(JNIEnv* env, jobject obj, const char* name, jshort value);
bool CxJni_SetFieldInt(JNIEnv* env, jobject obj, const char* name, jint value);
bool CxJni_SetFieldLong(JNIEnv* env, jobject obj, const char* name, jlong value);
bool CxJni_SetFieldFloat(JNIEnv* env, jobject obj, const char* name, jfloat value);
bool Jni_SetFieldDouble(JNIEnv* env, jobject obj, const char* name, jdouble value);
bool CxJni_SetFieldBoolean(JNIEnv* env, jobject obj, const char* name, jboolean value);
bool CxJni_SetFieldByte(JNIEnv* env, jobject obj, const char* name, jbyte value);
bool CxJni_SetFieldChar(JNIEnv* env, jobject obj, const char* name, jchar value);
bool CxJni_SetFieldObject(JNIEnv* env, jobject obj, const char* name, jobject value);
bool CxJni_SetFieldString(JNIEnv* env, jobject obj, const char* name, jstring value);
// `value` becomes a Java string through the JNI's modified UTF-8 conversion; false when it is null.
bool CxJni_SetFieldStringSz(JNIEnv* env, jobject obj, const char* name, const char* value);
bool CxJni_SetFieldIntArray(JNIEnv* env, jobject obj, const char* name, jintArray value);

// Read a field of `obj` by name into `*out`; false when the field is missing or `out` is null.
bool CxJni_GetFieldShort(JNIEnv* env, jobject obj, const char* name, jshort* out);
bool CxJni_GetFieldInt(JNIEnv* env, jobject obj, const char* name, jint* out);
bool CxJni_GetFieldLong(JNIEnv* env, jobject obj, const char* name, jlong* out);
// A field of signature "Ljava/lang/Object;"; `*out` receives a new local reference (null when
// the field holds null).
bool CxJni_GetFieldObject(JNIEnv* env, jobject obj, const char* name, jobject* out);

// A new object of `className` made by the constructor of `constructorSignature` with the
// arguments that follow.
jobject CxJni_NewObject(JNIEnv* env, const char* className, const char* constructorSignature, ...);
// A number boxed as "java/lang/Short", "java/lang/Integer" or "java/lang/Long".
jobject CxJni_NewObjectShort(JNIEnv* env, jshort value);
jobject CxJni_NewObjectInt(JNIEnv* env, jint value);
jobject CxJni_NewObjectLong(JNIEnv* env, jlong value);
// The number held by a boxed value, through its shortValue, intValue or longValue method.
bool CxJni_GetObjectShort(JNIEnv* env, jobject obj, jshort* out);
bool CxJni_GetObjectInt(JNIEnv* env, jobject obj, jint* out);
bool CxJni_GetObjectLong(JNIEnv* env, jobject obj, jlong* out);

}  // namespace CxJni
