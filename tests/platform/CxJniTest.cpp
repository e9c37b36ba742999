// The JNI string, field and boxing helpers in a real Java VM.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "TestJvm.h"
#include "platform/CxJni.h"

using namespace CxJni;

namespace {

// Supplies the calling thread's JNI environment and helpers that turn results into std::string.
// TearDown fails a test that leaves a Java exception pending, so helpers under test must clear the
// errors they cause.
class CxJniTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_env = TestJvm::env();
        ASSERT_NE(m_env, nullptr);
    }
    void TearDown() override { EXPECT_FALSE(m_env->ExceptionCheck()); }

    // The text of a new Java string, whose reference is released.
    std::string take(jstring s) {
        // A null reference becomes "(null)", so a failed conversion shows up as a text mismatch
        // and not as a crash.
        std::string text = TestJvm::text(s);
        if (s) m_env->DeleteLocalRef(s);
        return text;
    }
    // The bytes of a new buffer up to `length`, whose buffer is released.
    static std::string take(char* buffer, int length) {
        // Built with an explicit length, so zero bytes inside the range are compared too.
        std::string bytes = buffer ? std::string(buffer, length) : "(null)";
        CxJni_ReleaseString(buffer);
        return bytes;
    }
    // The caller owns the returned local reference and must delete it or hand it to take().
    jstring javaString(const char* utf8) { return m_env->NewStringUTF(utf8); }

    jobject newHolder() {
        jclass cls = m_env->FindClass("zellrun/test/FieldHolder");
        // No constructor runs, so the fields start at Java's defaults of zero, false and null.
        jobject holder = cls ? m_env->AllocObject(cls) : nullptr;
        if (cls) m_env->DeleteLocalRef(cls);
        return holder;
    }

    JNIEnv* m_env = nullptr;
};

}  // namespace

TEST_F(CxJniTest, NewStringsDecodeTheirBytesInTheNamedCharacterSet) {
    // Two bytes per kana here: 82 A0 is あ and 82 A2 is い.
    EXPECT_EQ(take(CxJni_NewStringFromMS932(m_env, "\x82\xa0\x82\xa2 ok")), "あい ok");
    EXPECT_EQ(take(CxJni_NewStringFromUTF8(m_env, "あい ok")), "あい ok");
    // ESC $ B switches to two-byte characters and ESC ( B back to ASCII. The length of 8 counts
    // both escapes: 3 + 2 + 3.
    EXPECT_EQ(take(CxJni_NewStringFromJIS(m_env, "\x1b$B$\"\x1b(B", 8)), "あ");
    // The length wins over the terminator: three of the six letters are decoded.
    EXPECT_EQ(take(CxJni_NewStringFromSz(m_env, "abcdef", "US-ASCII", 3)), "abc");
    // Zero bytes are valid input and give an empty Java string, unlike a null pointer, which gives
    // null.
    EXPECT_EQ(take(CxJni_NewStringFromSz(m_env, "", "UTF-8", 0)), "");
}

TEST_F(CxJniTest, NewStringFailsWithoutEnvironmentBytesOrAKnownCharacterSet) {
    EXPECT_EQ(CxJni_NewStringFromSz(nullptr, "abc", "UTF-8", 3), nullptr);
    EXPECT_EQ(CxJni_NewStringFromMS932(m_env, nullptr), nullptr);
    EXPECT_EQ(CxJni_NewStringFromUTF8(m_env, nullptr), nullptr);
    EXPECT_EQ(CxJni_NewStringFromJIS(m_env, nullptr, 4), nullptr);
    EXPECT_EQ(CxJni_NewStringFromSz(m_env, "abc", nullptr, 3), nullptr);
    // The null result is the only sign of failure; the check below shows that no Java exception is
    // left for the caller.
    EXPECT_EQ(CxJni_NewStringFromSz(m_env, "abc", "NO-SUCH-CHARSET", 3), nullptr);
    EXPECT_FALSE(m_env->ExceptionCheck());
    EXPECT_EQ(CxJni_NewStringFromSz(m_env, "abc", "UTF-8", -1), nullptr);
    EXPECT_FALSE(m_env->ExceptionCheck());
}

TEST_F(CxJniTest, AnExceptionPendingBeforeAConversionIsStillPendingAfterIt) {
    jstring hello = javaString("hello");
    jstring message = javaString("raised before");
    // Creates the exception object without throwing it, so that the same object can be raised
    // twice.
    auto* raised = static_cast<jthrowable>(
        CxJni_NewObject(m_env, "java/lang/RuntimeException", "(Ljava/lang/String;)V", message));
    ASSERT_NE(raised, nullptr);

    m_env->Throw(raised);
    jstring converted = CxJni_NewStringFromUTF8(m_env, "converted");
    // The pending exception is fetched and cleared before the result is read, because most JNI
    // functions must not be called while one is pending.
    jthrowable afterNewString = m_env->ExceptionOccurred();
    m_env->ExceptionClear();
    // ExceptionOccurred returns a new local reference, so identity is tested with IsSameObject
    // rather than by comparing pointers.
    EXPECT_TRUE(m_env->IsSameObject(afterNewString, raised));
    EXPECT_EQ(take(converted), "converted");

    m_env->Throw(raised);
    int length = 0;
    char* bytes = CxJni_CreateStringToMS932(m_env, hello, &length);
    jthrowable afterCreate = m_env->ExceptionOccurred();
    m_env->ExceptionClear();
    EXPECT_TRUE(m_env->IsSameObject(afterCreate, raised));
    EXPECT_EQ(take(bytes, length), "hello");

    for (jobject ref : {jobject(hello), jobject(message), jobject(raised), jobject(afterNewString),
                        jobject(afterCreate)}) {
        m_env->DeleteLocalRef(ref);
    }
}

TEST_F(CxJniTest, CreatedBuffersHoldTheEncodedBytesAndTheirTerminator) {
    jstring s = javaString("あい");
    int length = -1;
    char* ms932 = CxJni_CreateStringToMS932(m_env, s, &length);
    ASSERT_NE(ms932, nullptr);
    // The length leaves out the terminator: two kana of two bytes make 4, and the fifth byte
    // compared below is the zero.
    EXPECT_EQ(length, 4);
    EXPECT_EQ(std::string(ms932, 5), std::string("\x82\xa0\x82\xa2\0", 5));
    CxJni_ReleaseString(ms932);

    char* jis = CxJni_CreateStringToJIS(m_env, s, &length);
    ASSERT_NE(jis, nullptr);
    // 3 bytes of escape, 4 of text and 3 of escape make 10. JIS buffers end in two zero bytes, so
    // 12 are compared.
    EXPECT_EQ(length, 10);
    EXPECT_EQ(std::string(jis, 12), std::string("\x1b$B$\"$$\x1b(B\0\0", 12));
    CxJni_ReleaseString(jis);

    // The length pointer may be null. The last argument is the number of zero bytes to append: 6
    // bytes of UTF-8 plus 3 gives the 9 compared.
    char* utf8 = CxJni_CreateStringToSz(m_env, s, "UTF-8", nullptr, 3);
    ASSERT_NE(utf8, nullptr);
    EXPECT_EQ(std::string(utf8, 9), std::string("あい\0\0\0", 9));
    CxJni_ReleaseString(utf8);
    m_env->DeleteLocalRef(s);
}

TEST_F(CxJniTest, CreatingABufferFailsWithoutAStringOrAKnownCharacterSet) {
    jstring s = javaString("abc");
    // An arbitrary starting value: failed calls must leave the out parameter alone, as checked
    // after the last one.
    int length = 7;
    EXPECT_EQ(CxJni_CreateStringToMS932(m_env, nullptr, &length), nullptr);
    EXPECT_EQ(CxJni_CreateStringToSz(nullptr, s, "UTF-8", &length, 1), nullptr);
    EXPECT_EQ(CxJni_CreateStringToSz(m_env, s, nullptr, &length, 1), nullptr);
    EXPECT_EQ(CxJni_CreateStringToSz(m_env, s, "NO-SUCH-CHARSET", &length, 1), nullptr);
    EXPECT_FALSE(m_env->ExceptionCheck());
    EXPECT_EQ(CxJni_CreateStringToSz(m_env, s, "UTF-8", &length, -1), nullptr);
    EXPECT_EQ(length, 7);
    // Null is accepted here, so callers can release the result of a failed creation without
    // testing it.
    CxJni_ReleaseString(nullptr);
    m_env->DeleteLocalRef(s);
}

TEST_F(CxJniTest, SubStringCopiesASliceAndStopsAtTheTerminator) {
    // The arguments are text, start, count and number of terminators. Start 2 and count 3 give
    // "cde", plus one zero byte.
    EXPECT_EQ(take(CxJni_SubString("abcdef", 2, 3, 1), 4), std::string("cde\0", 4));
    // Only two characters remain after the start, and the rest of the five requested bytes are
    // zero.
    EXPECT_EQ(take(CxJni_SubString("abc", 1, 5, 0), 5), std::string("bc\0\0\0", 5));
    // Start 4 lies beyond the terminator at index 3. The copy must find the end of the text first,
    // and not jump to the start and read foreign memory.
    EXPECT_EQ(take(CxJni_SubString("abc", 4, 2, 1), 3), std::string("\0\0\0", 3));
    EXPECT_EQ(take(CxJni_SubString("abc", 0, 0, 2), 2), std::string("\0\0", 2));
    EXPECT_EQ(CxJni_SubString(nullptr, 0, 3, 1), nullptr);
    // A negative start or count is refused with null instead of being clamped to zero.
    EXPECT_EQ(CxJni_SubString("abc", -1, 2, 1), nullptr);
    EXPECT_EQ(CxJni_SubString("abc", 0, -2, 1), nullptr);
}

TEST_F(CxJniTest, FieldsAreSetAndReadByName) {
    jobject holder = newHolder();
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(CxJni_SetFieldShort(m_env, holder, "shortField", -12));
    EXPECT_TRUE(CxJni_SetFieldInt(m_env, holder, "intField", 123456));
    // Too large for 32 bits, so a value cut to an int on the way in or out would be noticed.
    EXPECT_TRUE(CxJni_SetFieldLong(m_env, holder, "longField", 1LL << 40));
    // 2.5 here and -0.125 below are exact in binary, so they can be compared for equality.
    EXPECT_TRUE(CxJni_SetFieldFloat(m_env, holder, "floatField", 2.5f));
    EXPECT_TRUE(Jni_SetFieldDouble(m_env, holder, "doubleField", -0.125));
    EXPECT_TRUE(CxJni_SetFieldBoolean(m_env, holder, "booleanField", JNI_TRUE));
    EXPECT_TRUE(CxJni_SetFieldByte(m_env, holder, "byteField", -7));
    EXPECT_TRUE(CxJni_SetFieldChar(m_env, holder, "charField", 0x3042));
    jstring text = javaString("text");
    EXPECT_TRUE(CxJni_SetFieldObject(m_env, holder, "objectField", text));
    // Takes C text and makes the Java string itself, whereas the object setter above stores a
    // reference it is given.
    EXPECT_TRUE(CxJni_SetFieldStringSz(m_env, holder, "stringField", "ゼル"));
    jintArray ints = m_env->NewIntArray(3);
    EXPECT_TRUE(CxJni_SetFieldIntArray(m_env, holder, "intArrayField", ints));

    jshort shortValue = 0;
    jint intValue = 0;
    jlong longValue = 0;
    jobject object = nullptr;
    EXPECT_TRUE(CxJni_GetFieldShort(m_env, holder, "shortField", &shortValue));
    EXPECT_TRUE(CxJni_GetFieldInt(m_env, holder, "intField", &intValue));
    EXPECT_TRUE(CxJni_GetFieldLong(m_env, holder, "longField", &longValue));
    EXPECT_TRUE(CxJni_GetFieldObject(m_env, holder, "objectField", &object));
    EXPECT_EQ(shortValue, -12);
    EXPECT_EQ(intValue, 123456);
    EXPECT_EQ(longValue, 1LL << 40);
    // The getter hands back a separate local reference to the same object, which needs its own
    // delete at the end.
    EXPECT_TRUE(m_env->IsSameObject(object, text));

    // The remaining fields are read with plain JNI calls, so these setters are checked without
    // relying on the helpers.
    jclass cls = m_env->GetObjectClass(holder);
    EXPECT_EQ(m_env->GetFloatField(holder, m_env->GetFieldID(cls, "floatField", "F")), 2.5f);
    EXPECT_EQ(m_env->GetDoubleField(holder, m_env->GetFieldID(cls, "doubleField", "D")), -0.125);
    EXPECT_EQ(m_env->GetBooleanField(holder, m_env->GetFieldID(cls, "booleanField", "Z")), JNI_TRUE);
    EXPECT_EQ(m_env->GetByteField(holder, m_env->GetFieldID(cls, "byteField", "B")), -7);
    EXPECT_EQ(m_env->GetCharField(holder, m_env->GetFieldID(cls, "charField", "C")), 0x3042);
    auto* stored = static_cast<jstring>(
        m_env->GetObjectField(holder, m_env->GetFieldID(cls, "stringField", "Ljava/lang/String;")));
    EXPECT_EQ(take(stored), "ゼル");
    jobject storedInts = m_env->GetObjectField(holder, m_env->GetFieldID(cls, "intArrayField", "[I"));
    EXPECT_TRUE(m_env->IsSameObject(storedInts, ints));

    for (jobject ref : {jobject(cls), storedInts, object, jobject(ints), jobject(text), holder}) {
        m_env->DeleteLocalRef(ref);
    }
}

TEST_F(CxJniTest, FieldAccessFailsForMissingFieldsObjectsOrOutParameters) {
    jobject holder = newHolder();
    ASSERT_NE(holder, nullptr);
    jint value = 5;
    EXPECT_FALSE(CxJni_SetFieldInt(m_env, holder, "noSuchField", 1));
    EXPECT_FALSE(CxJni_SetFieldInt(m_env, holder, "longField", 1));  // a long, not an int
    EXPECT_FALSE(CxJni_GetFieldInt(m_env, holder, "noSuchField", &value));
    EXPECT_FALSE(CxJni_GetFieldInt(m_env, holder, "intField", nullptr));
    EXPECT_FALSE(CxJni_SetFieldInt(m_env, nullptr, "intField", 1));
    EXPECT_FALSE(CxJni_SetFieldStringSz(m_env, holder, "stringField", nullptr));
    EXPECT_FALSE(m_env->ExceptionCheck());
    // None of the failed reads wrote to the out parameter.
    EXPECT_EQ(value, 5);
    EXPECT_EQ(CxJni_GetFid(m_env, nullptr, "intField", "I"), nullptr);
    EXPECT_EQ(CxJni_GetFid(nullptr, holder, "intField", "I"), nullptr);
    EXPECT_NE(CxJni_GetFid(m_env, holder, "intField", "I"), nullptr);
    EXPECT_EQ(CxJni_GetMid(m_env, holder, "noSuchMethod", "()V"), nullptr);
    // `hashCode` is found because the method lookup includes those inherited from Object.
    EXPECT_NE(CxJni_GetMid(m_env, holder, "hashCode", "()I"), nullptr);
    m_env->DeleteLocalRef(holder);
}

TEST_F(CxJniTest, NumbersAreBoxedAndUnboxed) {
    // Each number is too big for the next smaller type: -300 for a byte, 70000 for a short and
    // -(2^50) for an int.
    jobject boxedShort = CxJni_NewObjectShort(m_env, -300);
    jobject boxedInt = CxJni_NewObjectInt(m_env, 70000);
    jobject boxedLong = CxJni_NewObjectLong(m_env, -(1LL << 50));
    jshort shortValue = 0;
    jint intValue = 0;
    jlong longValue = 0;
    EXPECT_TRUE(CxJni_GetObjectShort(m_env, boxedShort, &shortValue));
    EXPECT_TRUE(CxJni_GetObjectInt(m_env, boxedInt, &intValue));
    EXPECT_TRUE(CxJni_GetObjectLong(m_env, boxedLong, &longValue));
    EXPECT_EQ(shortValue, -300);
    EXPECT_EQ(intValue, 70000);
    EXPECT_EQ(longValue, -(1LL << 50));

    jclass integer = m_env->FindClass("java/lang/Integer");
    EXPECT_TRUE(m_env->IsInstanceOf(boxedInt, integer));

    for (jobject ref : {jobject(integer), boxedShort, boxedInt, boxedLong}) m_env->DeleteLocalRef(ref);
}

TEST_F(CxJniTest, BoxingFailsForMissingClassesConstructorsOrOutParameters) {
    jstring text = javaString("not a number");
    jint value = 9;
    EXPECT_EQ(CxJni_NewObject(m_env, "no/such/Class", "()V"), nullptr);
    // The class exists but has no constructor taking a boolean, so this fails at the constructor
    // lookup, one step later than the line above.
    EXPECT_EQ(CxJni_NewObject(m_env, "java/lang/Integer", "(Z)V", JNI_TRUE), nullptr);
    EXPECT_EQ(CxJni_NewObjectInt(nullptr, 1), nullptr);
    // A String is a valid object but not a number. Unboxing must report failure and leave `value`
    // at 9.
    EXPECT_FALSE(CxJni_GetObjectInt(m_env, text, &value));
    EXPECT_FALSE(CxJni_GetObjectInt(m_env, nullptr, &value));
    jobject boxed = CxJni_NewObjectInt(m_env, 4);
    EXPECT_FALSE(CxJni_GetObjectInt(m_env, boxed, nullptr));
    EXPECT_FALSE(m_env->ExceptionCheck());
    EXPECT_EQ(value, 9);
    m_env->DeleteLocalRef(boxed);
    m_env->DeleteLocalRef(text);
}
