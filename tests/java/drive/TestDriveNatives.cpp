// The natives of the test-only Java class "com/pellan/vomal/zellrun/TestDrive". On a phone the
// activity's GL thread runs the game's frames and hands it the touches; in the Java harness the
// calling Java thread does that here, through a headless host, so every bridge request reaches the
// Java side on an attached thread as it does on the device. Built only into the test library.
#include <jni.h>

#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/HeadlessHost.h"
#include "engine/Jni.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "progress/CxGameEntity.h"

namespace {

// Leaderboards fed by the Dura best run: cleared-stage count, then total score.
constexpr unsigned kBoardDuraStages = 6;
constexpr unsigned kBoardDuraScore = 7;
constexpr unsigned kFiveStars = 5;

std::unique_ptr<engine::HeadlessHost> g_host;

std::string utf8(JNIEnv* env, jstring s) {
    if (!s) return {};
    const char* chars = env->GetStringUTFChars(s, nullptr);
    if (!chars) return {};
    std::string text = chars;
    env->ReleaseStringUTFChars(s, chars);
    return text;
}

bool isShown(const engine::Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

// The first enabled, shown button under `node` whose normal picture is `frame`.
engine::MenuItemSprite* findButton(engine::Node* node, const engine::SpriteFrame* frame) {
    if (auto* item = dynamic_cast<engine::MenuItemSprite*>(node)) {
        auto* picture = dynamic_cast<engine::Sprite*>(item->getNormalImage());
        if (picture && picture->getSpriteFrame() == frame && item->isEnabled() && isShown(item)) return item;
    }
    for (engine::Node* child : node->getChildren()) {
        if (engine::MenuItemSprite* found = findButton(child, frame)) return found;
    }
    return nullptr;
}

}  // namespace

extern "C" {

// Writes the save file an earlier session leaves behind: `bootCount` launches, stages 0.. cleared
// once with five stars and the given high scores, and a Dura best run; every leaderboard value that
// rose is still waiting to be submitted, as the game leaves it after those results.
JNIEXPORT jboolean JNICALL Java_com_pellan_vomal_zellrun_TestDrive_writeEarlierSave(JNIEnv* env, jclass,
                                                                                     jstring dataDir,
                                                                                     jint bootCount,
                                                                                     jintArray highScores,
                                                                                     jint duraStages,
                                                                                     jint duraScore) {
    engine::FileUtils::getInstance()->setWritablePath(utf8(env, dataDir));
    CxGameEntity earlier;
    if (!earlier.load(0)) return JNI_FALSE;
    earlier.m_bootCount = static_cast<unsigned>(bootCount);
    const jsize stages = highScores ? env->GetArrayLength(highScores) : 0;
    if (static_cast<size_t>(stages) > earlier.m_stagePlays.size()) return JNI_FALSE;
    jint* scores = stages ? env->GetIntArrayElements(highScores, nullptr) : nullptr;
    for (jsize i = 0; i < stages; ++i) {
        CxGameEntity::StagePlay& play = earlier.m_stagePlays[static_cast<size_t>(i)];
        play.playCount = 1;
        play.clearCount = 1;
        play.unlock = 1;
        play.highScore = static_cast<unsigned>(scores[i]);
        play.highRank = kFiveStars;
    }
    if (scores) env->ReleaseIntArrayElements(highScores, scores, JNI_ABORT);
    earlier.updateTotal(true);
    earlier.m_duraPlay.highClearStage = static_cast<unsigned>(duraStages);
    earlier.m_duraPlay.highTotalScore = static_cast<unsigned>(duraScore);
    earlier.m_rankRecords[kBoardDuraStages] = {0, static_cast<unsigned>(duraStages)};
    earlier.m_rankRecords[kBoardDuraScore] = {0, static_cast<unsigned>(duraScore)};
    return earlier.save(0) ? JNI_TRUE : JNI_FALSE;
}

// Starts the game as the phone's glue does: the entry hook with this thread's JNI environment,
// then the launch, in a headless view of `width` x `height` pixels, reading the content pack in
// `contentDir` and keeping its data in `dataDir`, in Japanese when `japanese`.
JNIEXPORT jboolean JNICALL Java_com_pellan_vomal_zellrun_TestDrive_start(JNIEnv* env, jclass, jstring contentDir,
                                                                          jstring dataDir, jboolean japanese,
                                                                          jint width, jint height) {
    if (g_host) return JNI_FALSE;
    engine::FileUtils::getInstance()->setSearchPaths({utf8(env, contentDir) + "/"});
    g_host = std::make_unique<engine::HeadlessHost>(
        engine::Size(static_cast<float>(width), static_cast<float>(height)));
    g_host->setWritablePath(utf8(env, dataDir));
    g_host->setLanguage(japanese ? engine::LanguageType::JAPANESE : engine::LanguageType::ENGLISH);
    zellrunEntryHook(env);
    return g_host->launch() ? JNI_TRUE : JNI_FALSE;
}

// Runs `frames` frames of 1/60 s.
JNIEXPORT void JNICALL Java_com_pellan_vomal_zellrun_TestDrive_step(JNIEnv*, jclass, jint frames) {
    if (g_host) g_host->step(frames);
}

// Taps the middle of the enabled, shown button whose picture is the sprite frame `picture`: the
// finger goes down on one frame and up on the next. False when no such button is on the screen.
JNIEXPORT jboolean JNICALL Java_com_pellan_vomal_zellrun_TestDrive_tapButton(JNIEnv* env, jclass, jstring picture) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    const engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(utf8(env, picture));
    if (!g_host || !scene || !frame) return JNI_FALSE;
    engine::MenuItemSprite* button = findButton(scene, frame);
    if (!button) return JNI_FALSE;
    const engine::Size size = button->getContentSize();
    const engine::Vec2 middle = button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    // Design units (origin lower-left) to window pixels (origin top-left).
    const engine::GLView* view = g_host->getView();
    const engine::Rect& viewport = view->getViewportRect();
    const float x = viewport.origin.x + middle.x * view->getScaleX();
    const float y = view->getFrameSize().height - (viewport.origin.y + middle.y * view->getScaleY());
    g_host->touchDown(0, x, y);
    g_host->step();
    g_host->touchUp(0, x, y);
    g_host->step();
    return JNI_TRUE;
}

// Ends the run: the running scene ends and the engine's services are reset.
JNIEXPORT void JNICALL Java_com_pellan_vomal_zellrun_TestDrive_stop(JNIEnv*, jclass) {
    g_host.reset();
}
}
