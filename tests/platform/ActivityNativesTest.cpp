// The activity's native methods, called from Java in a real VM that loaded the game's library.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "TestJvm.h"
#include "ccx/CCxUtilScreen.h"
#include "engine/Jni.h"
#include "progress/CxGameEntity.h"

namespace {

// Gives each test a Java activity object and known ranking records in the global progress model.
// Board n starts unsynced with the value 100 + n, so reading the wrong board shows in the number.
// The model is shared by the whole process, hence the reset in TearDown.
class ActivityNativesTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_env = TestJvm::env();
        ASSERT_NE(m_env, nullptr);
        m_class = m_env->FindClass("com/pellan/vomal/zellrun/ZellrunActivity");
        ASSERT_NE(m_class, nullptr);
        // AllocObject skips the constructors, so the native methods can be called without the
        // activity's Java start-up running.
        m_activity = m_env->AllocObject(m_class);
        ASSERT_NE(m_activity, nullptr);
        for (unsigned board = 0; board < CxGameEntity::kRankBoardCount; ++board) {
            entity().m_rankRecords[board] = {0, 100 + board};
        }
        // Filling the records is no change to save; starting clean lets a test see which call sets
        // the flag.
        entity().m_dirty = false;
    }
    void TearDown() override {
        entity().resetRankRecordData();
        EXPECT_FALSE(m_env->ExceptionCheck());
        m_env->DeleteLocalRef(m_activity);
        m_env->DeleteLocalRef(m_class);
    }

    static CxGameEntity& entity() { return CxGameEntity::m_thisGlobal; }

    // Looks the method up by name and signature on every call and gives -1 when it is missing. The
    // argument is also passed to "()I" methods, where JNI does not read it.
    jint callInt(const char* name, const char* signature, jint argument = 0) {
        jmethodID method = m_env->GetMethodID(m_class, name, signature);
        EXPECT_NE(method, nullptr) << name;
        const jint result = method ? m_env->CallIntMethod(m_activity, method, argument) : -1;
        EXPECT_FALSE(m_env->ExceptionCheck()) << name;
        return result;
    }

    JNIEnv* m_env = nullptr;
    jclass m_class = nullptr;
    jobject m_activity = nullptr;
};

}  // namespace

TEST_F(ActivityNativesTest, LoadingTheLibraryStoresTheJavaVm) {
    EXPECT_EQ(engine::jni::getJavaVM(), TestJvm::vm());

    // RTLD_NOLOAD gives a handle only if the library is already in the process, so a non-null
    // result shows that the VM loaded it. The handle adds a reference, which dlclose drops again.
    void* library = dlopen(ZELLRUN_TEST_JNI_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(library, nullptr);
    auto* onLoad = reinterpret_cast<jint (*)(JavaVM*, void*)>(dlsym(library, "JNI_OnLoad"));
    ASSERT_NE(onLoad, nullptr);
    // Cleared first, so the pointer found afterwards can only come from this JNI_OnLoad call.
    engine::jni::setJavaVM(nullptr);
    EXPECT_EQ(onLoad(TestJvm::vm(), nullptr), JNI_VERSION_1_4);
    EXPECT_EQ(engine::jni::getJavaVM(), TestJvm::vm());
    dlclose(library);
}

TEST_F(ActivityNativesTest, BootCountAndViewScaleAreThoseOfTheProgressModelAndTheScreen) {
    // Both values live in globals that TearDown does not reset, so they are saved here and put
    // back at the end.
    const unsigned bootCount = entity().m_bootCount;
    const float viewScale = ccx::CCxUtilScreen::m_thisGlobal.m_viewScale;
    entity().m_bootCount = 17;
    // 1.6875 is 27/16, exact in a float, so it can be compared for equality after the trip through
    // Java.
    ccx::CCxUtilScreen::m_thisGlobal.m_viewScale = 1.6875f;

    EXPECT_EQ(callInt("getBootCount", "()I"), 17);
    jmethodID getViewScale = m_env->GetMethodID(m_class, "getViewScale", "()F");
    ASSERT_NE(getViewScale, nullptr);
    EXPECT_EQ(m_env->CallFloatMethod(m_activity, getViewScale), 1.6875f);
    EXPECT_FALSE(m_env->ExceptionCheck());

    entity().m_bootCount = bootCount;
    ccx::CCxUtilScreen::m_thisGlobal.m_viewScale = viewScale;
}

TEST_F(ActivityNativesTest, RecordForRankingIsTheUnsubmittedValueOfTheBoard) {
    // Marks board 6 as synced with value 0; it must read 0 while its neighbours still give 106 - 1
    // = 105 and 107.
    entity().m_rankRecords[6] = {1, 0};
    for (jint board = 0; board < 8; ++board) {
        EXPECT_EQ(callInt("getRecordForRanking", "(I)I", board), board == 6 ? 0 : 100 + board) << board;
    }
    // Indexes just past either end give 0 instead of reading outside the records.
    EXPECT_EQ(callInt("getRecordForRanking", "(I)I", 8), 0);
    EXPECT_EQ(callInt("getRecordForRanking", "(I)I", -1), 0);
    EXPECT_EQ(callInt("getRecordForRanking2nd", "()I"), 0);
}

TEST_F(ActivityNativesTest, SyncedRecordMarksTheBoardSubmitted) {
    EXPECT_EQ(callInt("setSyncedRecordForRanking", "(I)I", 3), 1);
    EXPECT_EQ(entity().m_rankRecords[3].synced, 1u);
    // Submitting also clears the value, so later queries for this board give 0.
    EXPECT_EQ(entity().m_rankRecords[3].value, 0u);
    EXPECT_TRUE(entity().m_dirty);
    EXPECT_EQ(callInt("getRecordForRanking", "(I)I", 3), 0);
    EXPECT_EQ(callInt("getRecordForRanking", "(I)I", 4), 104);

    // Lowered again so that the refused indexes 8 and -1 can be shown to change nothing.
    entity().m_dirty = false;
    EXPECT_EQ(callInt("setSyncedRecordForRanking", "(I)I", 8), 0);
    EXPECT_EQ(callInt("setSyncedRecordForRanking", "(I)I", -1), 0);
    EXPECT_FALSE(entity().m_dirty);
    for (unsigned board = 0; board < CxGameEntity::kRankBoardCount; ++board) {
        if (board != 3) {
            EXPECT_EQ(entity().m_rankRecords[board].value, 100 + board) << board;
        }
    }
}
