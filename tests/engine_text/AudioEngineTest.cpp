/*
 * Exercises the static AudioEngine interface against a NullAudio backend that records calls and
 * lets a test finish a sound or its loading by hand. The fixture points the file search at a
 * temporary folder, installs the backend and collects diagnostics, then undoes this on
 * destruction, because the engine's state is global and outlives a test. The tests outside the
 * fixture rely on that clean-up, since they need a null backend whatever ran before them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/Diagnostics.h"
#include "engine/FileUtils.h"
#include "engine/NullAudio.h"
#include "support/TempDir.h"

namespace {

using engine::AudioEngine;
using engine::AudioState;
using engine::NullAudio;

// The audio manager's way: a static object that initialises the audio engine in its constructor.
struct StaticAudioUser {
    // Both calls must return true, so a repeated lazyInit() has to succeed like the first.
    StaticAudioUser() : initialised(AudioEngine::lazyInit() && AudioEngine::lazyInit()) {
        idBeforeBackend = AudioEngine::play2d("se.mp3");
    }
    bool initialised;
    int idBeforeBackend;
};
// Constructed during static initialisation, ahead of the test run, so its fields hold what the
// engine answered before a test could install a backend.
StaticAudioUser s_staticUser;

TEST(AudioEngineStatic, LazyInitWorksDuringStaticInitialisationAndCreatesNoBackend) {
    EXPECT_TRUE(s_staticUser.initialised);
    EXPECT_EQ(s_staticUser.idBeforeBackend, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(AudioEngine::getBackend(), nullptr);
}

class Audio : public ::testing::Test {
protected:
    Audio() {
        // Saved before being replaced, since the destructor has to give the shared FileUtils its
        // old list back.
        m_savedPaths = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->setSearchPaths({m_dir.path()});
        m_dir.write("bgm.mp3", "ID3");
        m_dir.write("se.mp3", "ID3");
        engine::setDiagnosticHandler([this](const std::string& m) { m_problems.push_back(m); });
        AudioEngine::setBackend(&m_audio);
    }
    // The body runs before the members are destroyed, so the engine lets go of m_audio, and of the
    // handler that captured this, while both still exist.
    ~Audio() override {
        AudioEngine::setBackend(nullptr);
        engine::setDiagnosticHandler(nullptr);
        engine::FileUtils::getInstance()->setSearchPaths(m_savedPaths);
    }

    testsupport::TempDir m_dir;
    NullAudio m_audio;
    std::vector<std::string> m_problems;
    std::vector<std::string> m_savedPaths;
};

TEST_F(Audio, StatesFollowPlayPauseResumeStopAndFinish) {
    const int id = AudioEngine::play2d("bgm.mp3", true, 0.5f);
    ASSERT_GE(id, 0);
    EXPECT_EQ(AudioEngine::getState(id), AudioState::Playing);
    AudioEngine::pause(id);
    EXPECT_EQ(AudioEngine::getState(id), AudioState::Paused);
    AudioEngine::resume(id);
    EXPECT_EQ(AudioEngine::getState(id), AudioState::Playing);
    AudioEngine::stop(id);
    EXPECT_EQ(AudioEngine::getState(id), AudioState::Error);
    // A stopped sound stays stopped.
    AudioEngine::resume(id);
    EXPECT_EQ(AudioEngine::getState(id), AudioState::Error);

    const int effect = AudioEngine::play2d("se.mp3");
    ASSERT_GE(effect, 0);
    EXPECT_NE(effect, id);
    m_audio.finish(effect);
    EXPECT_EQ(AudioEngine::getState(effect), AudioState::Error);

    // A finished track played again gets a new, playing id.
    const int again = AudioEngine::play2d("se.mp3");
    EXPECT_NE(again, effect);
    EXPECT_EQ(AudioEngine::getState(again), AudioState::Playing);
}

TEST_F(Audio, ASoundStillLoadingReportsInitializing) {
    m_audio.setStartInitializing(true);
    const int id = AudioEngine::play2d("se.mp3");
    EXPECT_EQ(AudioEngine::getState(id), AudioState::Initializing);
    // The numbers are pinned as well as the names, so reordering the enumerators fails here: Error
    // −1, Initializing 0, Playing 1, Paused 2.
    EXPECT_EQ(static_cast<int>(AudioEngine::getState(id)), 0);
    m_audio.loaded(id);
    EXPECT_EQ(AudioEngine::getState(id), AudioState::Playing);
    EXPECT_EQ(static_cast<int>(AudioState::Error), -1);
    EXPECT_EQ(static_cast<int>(AudioState::Playing), 1);
    EXPECT_EQ(static_cast<int>(AudioState::Paused), 2);
}

TEST_F(Audio, InvalidAndUnknownIdsAreIgnored) {
    const int id = AudioEngine::play2d("se.mp3", false, 0.8f);
    // One id is the invalid marker and the other is 100 past the only sound this test started, so
    // neither names a live sound.
    for (int bad : {AudioEngine::INVALID_AUDIO_ID, id + 100}) {
        AudioEngine::stop(bad);
        AudioEngine::pause(bad);
        AudioEngine::resume(bad);
        AudioEngine::setVolume(bad, 0.1f);
        EXPECT_EQ(AudioEngine::getState(bad), AudioState::Error);
    }
    EXPECT_EQ(AudioEngine::getState(id), AudioState::Playing);
    // Still the 0.8 given at the start: the 0.1 sent to the bad ids must not land on the live
    // sound.
    EXPECT_FLOAT_EQ(m_audio.findSound(id)->volume, 0.8f);
    // Ids below zero never reach the backend.
    for (const NullAudio::Call& call : m_audio.calls()) EXPECT_GE(call.id, 0);
}

TEST_F(Audio, AMissingFilePlaysNothingAndIsReportedOnce) {
    EXPECT_EQ(AudioEngine::play2d("absent.mp3"), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(AudioEngine::play2d("absent.mp3"), AudioEngine::INVALID_AUDIO_ID);
    ASSERT_EQ(m_problems.size(), 1u);
    EXPECT_NE(m_problems[0].find("absent.mp3"), std::string::npos);
    EXPECT_EQ(m_audio.liveCount(), 0u);
}

TEST_F(Audio, VolumesAreClampedAndRecorded) {
    const int id = AudioEngine::play2d("se.mp3", false, 1.5f);
    EXPECT_FLOAT_EQ(m_audio.findSound(id)->volume, 1.0f);
    AudioEngine::setVolume(id, 0.25f);
    EXPECT_FLOAT_EQ(m_audio.findSound(id)->volume, 0.25f);
    AudioEngine::setVolume(id, -2);
    EXPECT_FLOAT_EQ(m_audio.findSound(id)->volume, 0.0f);
    // find() == 0 means the path begins with the temporary folder, so the backend received the
    // resolved path and not the bare name.
    EXPECT_TRUE(m_audio.findSound(id)->path.find(m_dir.path()) == 0);
}

TEST_F(Audio, AllAtOnceOperations) {
    const int music = AudioEngine::play2d("bgm.mp3", true);
    const int effect = AudioEngine::play2d("se.mp3");
    const int paused = AudioEngine::play2d("se.mp3");
    AudioEngine::pause(paused);

    AudioEngine::pauseAll();
    EXPECT_EQ(AudioEngine::getState(music), AudioState::Paused);
    EXPECT_EQ(AudioEngine::getState(effect), AudioState::Paused);
    // resumeAll resumes every paused sound, including one paused on its own.
    AudioEngine::resumeAll();
    for (int id : {music, effect, paused}) EXPECT_EQ(AudioEngine::getState(id), AudioState::Playing);

    // Uncaching a file also ends the sounds playing it, here both se.mp3 ids, while the bgm.mp3
    // one plays on.
    AudioEngine::uncache("se.mp3");
    EXPECT_EQ(AudioEngine::getState(effect), AudioState::Error);
    EXPECT_EQ(AudioEngine::getState(paused), AudioState::Error);
    EXPECT_EQ(AudioEngine::getState(music), AudioState::Playing);

    AudioEngine::stopAll();
    EXPECT_EQ(AudioEngine::getState(music), AudioState::Error);
    EXPECT_EQ(m_audio.liveCount(), 0u);

    AudioEngine::play2d("se.mp3");
    AudioEngine::uncacheAll();
    EXPECT_EQ(m_audio.liveCount(), 0u);
}

TEST(AudioEngineWithoutBackend, PlaysNothingAndIgnoresEverything) {
    ASSERT_EQ(AudioEngine::getBackend(), nullptr);
    EXPECT_EQ(AudioEngine::play2d("se.mp3"), AudioEngine::INVALID_AUDIO_ID);
    AudioEngine::pauseAll();
    AudioEngine::resumeAll();
    AudioEngine::stopAll();
    AudioEngine::stop(0);
    EXPECT_EQ(AudioEngine::getState(0), AudioState::Error);
}

}  // namespace
