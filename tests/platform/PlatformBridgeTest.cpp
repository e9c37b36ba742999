// The JNI platform bridge against a Java double of the bridge class in a real VM.
#include <gtest/gtest.h>

#include <thread>

#include "TestJvm.h"
#include "engine/Jni.h"
#include "platform/CxPlatformBridge.h"

namespace {

CxPlatformBridge& bridge() {
    return CxPlatformBridge::m_thisGlobal;
}

// Issues the requests in a fixed order that the expected logs depend on.
// requestSendRecordToAchievement makes no Java call, so it has no line in those logs.
void requestEverything() {
    bridge().onLaunch();
    bridge().requestFinish();
    bridge().requestWeb("https://example.com/zellrun?from=credits");
    bridge().requestReview();
    bridge().requestSendRecordToScoreBoard();
    bridge().requestSendRecordToAchievement();
    bridge().requestShowScoreBoard();
    bridge().requestSendSnsMsg(2, "cleared", nullptr);
    bridge().requestShowChat();
    bridge().requestShowBannerAd();
    bridge().requestShowWallAd(3);
}

// Ends on a missing method, so that no later request can clear what a missing one leaves pending.
void JNICALL runRequests(JNIEnv*, jclass) {
    requestEverything();
    // The partial bridge class has requestShowWallAd but not requestFinish, so this puts a missing
    // method last.
    bridge().requestFinish();
}

// The Java double logs the calls it receives, and the tests compare that log as text. Log, flags
// and VM pointer outlive a single test, so SetUp discards old log lines and TearDown restores the
// rest, even after an assertion has ended a test early.
class PlatformBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(TestJvm::env(), nullptr);
        TestJvm::takeBridgeCalls();
    }
    void TearDown() override {
        engine::jni::setJavaVM(TestJvm::vm());
        TestJvm::setBridgeFlag("absent", false);
        TestJvm::setBridgeFlag("failing", false);
        EXPECT_FALSE(TestJvm::env()->ExceptionCheck());
    }
};

}  // namespace

TEST(PlatformBridgeQueries, ScoreBoardIsAvailableAndSharingIsNot) {
    EXPECT_TRUE(bridge().isValidScoreBoard());
    EXPECT_FALSE(bridge().isValidSns(0));
    EXPECT_FALSE(bridge().isValidSns(1));
}

TEST_F(PlatformBridgeTest, EveryRequestCallsItsJavaMethodWithItsArguments) {
    requestEverything();
    // One line per call: the method name, then its arguments separated by spaces. The third
    // argument of requestSendSnsMsg does not appear.
    EXPECT_EQ(TestJvm::takeBridgeCalls(),
              "onNativeLaunch\n"
              "requestFinish\n"
              "requestWeb https://example.com/zellrun?from=credits\n"
              "requestReview\n"
              "requestSendRecordToScoreBoard\n"
              "requestShowScoreBoard\n"
              "requestSendSnsMsg 2 cleared\n"
              "requestShowChat\n"
              "requestShowBannerAd\n"
              "requestShowWallAd 3\n");
}

TEST_F(PlatformBridgeTest, ShareTextWithNonAsciiCharactersArrivesIntact) {
    // Share text is taken as UTF-8, unlike the web address in the next test, so the two requests
    // need different conversions.
    bridge().requestSendSnsMsg(1, "ステージ 12 クリア！ ★5 #Zellrun", nullptr);
    EXPECT_EQ(TestJvm::takeBridgeCalls(), "requestSendSnsMsg 1 ステージ 12 クリア！ ★5 #Zellrun\n");
}

TEST_F(PlatformBridgeTest, UrlBytesAreDecodedAsMS932) {
    // The last character tells MS932 from plain Shift_JIS: Java decodes 81 60 as the full-width
    // tilde in the former and as a wave dash in the latter.
    bridge().requestWeb("\x83\x5b\x83\x8b\x81\x60");  // MS932 bytes of ゼル and the full-width tilde
    EXPECT_EQ(TestJvm::takeBridgeCalls(), "requestWeb ゼル～\n");
}

TEST_F(PlatformBridgeTest, MissingStringsArriveAsNull) {
    // A null pointer still makes the call and arrives as Java null, which the log prints as
    // "null"; the request is not dropped.
    bridge().requestWeb(nullptr);
    bridge().requestSendSnsMsg(0, nullptr, nullptr);
    EXPECT_EQ(TestJvm::takeBridgeCalls(), "requestWeb null\nrequestSendSnsMsg 0 null\n");
}

TEST_F(PlatformBridgeTest, WithoutTheLibrarysJavaVmNothingReachesJava) {
    // Clears the engine's pointer only. TestJvm keeps its own, so the log can still be read.
    engine::jni::setJavaVM(nullptr);
    requestEverything();
    engine::jni::setJavaVM(TestJvm::vm());
    EXPECT_EQ(TestJvm::takeBridgeCalls(), "");
}

TEST_F(PlatformBridgeTest, AThreadNotAttachedToTheVmRequestsNothing) {
    // A JNI environment belongs to one thread, and this new one has none. The requests must
    // neither attach it nor crash; joining first makes sure they are finished before the log is
    // read.
    std::thread worker(requestEverything);
    worker.join();
    EXPECT_EQ(TestJvm::takeBridgeCalls(), "");
    // The main thread still gets through, so the refusal applies to the worker thread alone.
    bridge().requestReview();
    EXPECT_EQ(TestJvm::takeBridgeCalls(), "requestReview\n");
}

TEST_F(PlatformBridgeTest, NoBridgeObjectMeansNoCallAndNoPendingException) {
    TestJvm::setBridgeFlag("absent", true);
    requestEverything();
    // Checked before the log is read, since reading it makes JNI calls that need a clear exception
    // state.
    EXPECT_FALSE(TestJvm::env()->ExceptionCheck());
    TestJvm::setBridgeFlag("absent", false);
    EXPECT_EQ(TestJvm::takeBridgeCalls(), "");
}

TEST_F(PlatformBridgeTest, AnExceptionThrownByJavaIsNotLeftPending) {
    // With this flag the double logs the call and then throws, so the requests still appear in the
    // log below.
    TestJvm::setBridgeFlag("failing", true);
    bridge().requestWeb("https://example.com/");
    EXPECT_FALSE(TestJvm::env()->ExceptionCheck());
    bridge().requestShowWallAd(0);
    EXPECT_FALSE(TestJvm::env()->ExceptionCheck());
    TestJvm::setBridgeFlag("failing", false);
    bridge().requestShowBannerAd();
    EXPECT_EQ(TestJvm::takeBridgeCalls(), "requestWeb https://example.com/\nrequestShowWallAd 0\nrequestShowBannerAd\n");
}

TEST_F(PlatformBridgeTest, RequestsWhoseJavaMethodIsMissingDoNothing) {
    JNIEnv* env = TestJvm::env();
    // Loads a runner from a separate folder, where the bridge class lacks most of its methods.
    jclass runner = TestJvm::loadPartialClass("zellrun.test.BridgeRunner");
    ASSERT_NE(runner, nullptr);
    JNINativeMethod natives[] = {{const_cast<char*>("runRequests"), const_cast<char*>("()V"),
                                  reinterpret_cast<void*>(&runRequests)}};
    // The requests have to start from a native method of this runner: FindClass uses the class
    // loader of the calling Java class, and so finds the partial bridge instead of the full one.
    ASSERT_EQ(env->RegisterNatives(runner, natives, 1), JNI_OK);
    jmethodID run = env->GetStaticMethodID(runner, "runAndTakeCalls", "()Ljava/lang/String;");
    ASSERT_NE(run, nullptr);

    auto* calls = static_cast<jstring>(env->CallStaticObjectMethod(runner, run));
    ASSERT_FALSE(env->ExceptionCheck());  // the native requests left nothing pending
    // Just the two methods the partial bridge has were logged, the second after a run of missing
    // ones, so a failed lookup does not stop later requests.
    EXPECT_EQ(TestJvm::text(calls), "onNativeLaunch\nrequestShowWallAd 3\n");
    EXPECT_EQ(TestJvm::takeBridgeCalls(), "");  // the full bridge of the class path heard nothing
    env->DeleteLocalRef(calls);
    env->DeleteLocalRef(runner);
}
