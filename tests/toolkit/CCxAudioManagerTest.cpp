/*
 * Checks the audio manager against a silent backend that records calls and keeps each sound's
 * state. Most tests use a manager of their own, while the fade test uses the global one, because
 * fading is driven by the scheduler through host.step(). The recurring rule is that m_musicId and
 * m_musicFile describe the current track and are cleared together when it stops, so a later
 * request for the same file starts it again.
 */
#include <gtest/gtest.h>

#include "ccx/CCxAudioManager.h"
#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/HeadlessHost.h"
#include "engine/NullAudio.h"
#include "support/TempDir.h"

using ccx::CCxAudioManager;
using engine::AudioState;
using engine::NullAudio;

namespace {

// Search paths and audio backend are process-wide, so SetUp replaces them and TearDown puts them
// back.
class CCxAudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The files hold only a short placeholder text. The manager needs them to exist, and the
        // null backend does not decode them.
        for (const char* name : {"bgm_a.mp3", "bgm_b.mp3", "se_o28.mp3"}) dir.write(name, "mp3");
        m_savedPaths = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->setSearchPaths({dir.path()});
        engine::AudioEngine::setBackend(&audio);
    }
    void TearDown() override {
        // The backend is a member of this fixture, so it has to be detached before the fixture is
        // destroyed, or the engine would keep a dangling pointer.
        engine::AudioEngine::setBackend(nullptr);
        engine::FileUtils::getInstance()->setSearchPaths(m_savedPaths);
    }
    int count(NullAudio::CallKind kind) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& call : audio.calls()) n += call.kind == kind;
        return n;
    }
    // A stopped sound is reported as Error, which is how the tests below recognise that an id has
    // ended.
    AudioState state(int id) const { return engine::AudioEngine::getState(id); }
    // The result of findSound() is used unchecked, so pass only ids of sounds that the backend
    // still holds.
    float volume(int id) const { return audio.findSound(id)->volume; }

    testsupport::TempDir dir;
    engine::HeadlessHost host;
    NullAudio audio;
    CCxAudioManager manager;

private:
    std::vector<std::string> m_savedPaths;
};

TEST_F(CCxAudioManagerTest, EffectsFollowTheirSwitchAndVolume) {
    manager.setEffectsVolume(0.25f);
    const int id = manager.playEffect("se_o28.mp3", true);
    ASSERT_GE(id, 0);
    EXPECT_EQ(volume(id), 0.25f);
    EXPECT_TRUE(audio.findSound(id)->loop);
    manager.stopEffect(static_cast<unsigned>(id));
    EXPECT_EQ(state(id), AudioState::Error);

    manager.setEnabledEffect(false);
    // While effects are off, -1 is returned and nothing reaches the backend, so the play count
    // stays at the one from before.
    EXPECT_EQ(manager.playEffect("se_o28.mp3", false), -1);
    EXPECT_EQ(count(NullAudio::CallKind::Play), 1);
    const int stops = count(NullAudio::CallKind::Stop);
    // Cast to unsigned, -1 becomes the largest value. The manager has to recognise it and not pass
    // a stop on to the backend.
    manager.stopEffect(static_cast<unsigned>(-1));  // what an effect played while off returned
    EXPECT_EQ(count(NullAudio::CallKind::Stop), stops);
}

TEST_F(CCxAudioManagerTest, PlayMusicKeepsTheCurrentTrack) {
    manager.playMusic("bgm_a.mp3", true);
    const int first = manager.m_musicId;
    ASSERT_GE(first, 0);
    // Asking for the current track is no restart: the id stays the same and the backend has seen
    // one play call.
    manager.playMusic("bgm_a.mp3", true);
    EXPECT_EQ(manager.m_musicId, first);
    EXPECT_EQ(count(NullAudio::CallKind::Play), 1);

    manager.playMusic("bgm_b.mp3", false);
    EXPECT_EQ(state(first), AudioState::Error);
    EXPECT_EQ(manager.m_musicFile, "bgm_b.mp3");
    EXPECT_FALSE(manager.m_musicLoop);
    EXPECT_EQ(state(manager.m_musicId), AudioState::Playing);

    manager.setEnabledMusic(false);
    EXPECT_EQ(manager.m_musicId, -1);
    // The name has to be forgotten along with the id. If it stayed, the request after switching
    // music on again would look like one for the current track.
    EXPECT_TRUE(manager.m_musicFile.empty());
    manager.playMusic("bgm_a.mp3", true);
    EXPECT_EQ(manager.m_musicId, -1);
    manager.setEnabledMusic(true);
    manager.playMusic("bgm_a.mp3", true);
    EXPECT_EQ(state(manager.m_musicId), AudioState::Playing);
}

TEST_F(CCxAudioManagerTest, PauseAllForgetsATrackThatIsNotPlaying) {
    // A playing track survives pauseAll and resumeAll, and is not restarted.
    manager.playMusic("bgm_a.mp3", false);
    const int playing = manager.m_musicId;
    manager.pauseAll();
    EXPECT_EQ(state(playing), AudioState::Paused);
    manager.resumeAll();
    manager.playMusic("bgm_a.mp3", false);
    EXPECT_EQ(manager.m_musicId, playing);

    // A track that ended by itself is no longer current after pauseAll: the same call starts it.
    audio.finish(playing);
    // The ended track is not playing at this moment, so pauseAll() drops it instead of keeping it
    // for a resume.
    manager.pauseAll();
    EXPECT_TRUE(manager.m_musicFile.empty());
    manager.playMusic("bgm_a.mp3", false);
    EXPECT_NE(manager.m_musicId, playing);
    EXPECT_EQ(state(manager.m_musicId), AudioState::Playing);

    // pauseMusic follows the same rule.
    manager.pauseMusic();
    EXPECT_EQ(manager.m_musicFile, "bgm_a.mp3");
    manager.pauseMusic();  // paused now, so not playing
    EXPECT_TRUE(manager.m_musicFile.empty());
}

TEST_F(CCxAudioManagerTest, FadeOutLowersOverHalfASecondThenStops) {
    CCxAudioManager& global = CCxAudioManager::m_thisGlobal;  // a static object as scheduler target
    global.setBaseMusicVolume(0.5f);
    global.playMusic("bgm_a.mp3", true);
    const int id = global.m_musicId;
    // Registers the per-frame update. Without it, host.step() would not move the fade.
    global.scheduleFX();
    host.step();
    EXPECT_EQ(volume(id), 0.5f);

    global.setTargetMusicVolume(0, 2, true);
    // The speed is passed as a positive amount per second and stored with the sign of its
    // direction, here downwards from 1 to 0.
    EXPECT_EQ(global.m_fadeSpeed, -2);
    float previous = volume(id);
    for (int frame = 1; frame <= 29; ++frame) {
        host.step();
        ASSERT_LT(volume(id), previous) << frame;
        ASSERT_EQ(state(id), AudioState::Playing) << frame;
        previous = volume(id);
    }
    // Each frame lowers the fade by 2/60, so 29 frames leave 1/30 of it. Multiplied by the base
    // volume of 0.5, that is about 0.0167.
    EXPECT_NEAR(volume(id), 0.5f * (1 - 29 * 2.0f / 60), 1e-4f);
    host.step();  // 0.5 s
    EXPECT_EQ(global.m_fadeMusicVolume, 0);
    EXPECT_EQ(state(id), AudioState::Error);
    EXPECT_EQ(global.m_musicId, -1);

    // A zero speed jumps at once.
    global.setTargetMusicVolume(1, 0, false);
    EXPECT_EQ(global.m_fadeMusicVolume, 1);
    EXPECT_EQ(global.m_fadeSpeed, 0);
    global.playMusic("bgm_a.mp3", true);
    EXPECT_EQ(volume(global.m_musicId), 0.5f);

    // Fading up stops at the target.
    global.setTargetMusicVolume(0.2f, 0, false);
    // From 0.2 at 1 per second the target is reached after 24 frames. Thirty frames would give 0.7
    // without the stop at 0.6, and 0.6 * 0.5 gives the volume of 0.3.
    global.setTargetMusicVolume(0.6f, 1, false);
    host.step(30);
    EXPECT_FLOAT_EQ(global.m_fadeMusicVolume, 0.6f);
    EXPECT_EQ(global.m_fadeSpeed, 0);
    EXPECT_FLOAT_EQ(volume(global.m_musicId), 0.3f);

    // The global manager outlives this test, so its track, fade and base volume are put back for
    // the tests that follow.
    global.stopAll();
    global.setTargetMusicVolume(1, 0, false);
    global.setBaseMusicVolume(1);
}

TEST_F(CCxAudioManagerTest, FadeToZeroFromZeroStopsAtOnce) {
    manager.setTargetMusicVolume(0, 0, false);
    manager.playMusic("bgm_a.mp3", true);
    const int id = manager.m_musicId;
    // The fade is already at its target and no frame is stepped here, so the requested stop has to
    // happen within the call itself.
    manager.setTargetMusicVolume(0, 2, true);
    EXPECT_EQ(state(id), AudioState::Error);
    EXPECT_EQ(manager.m_musicId, -1);
}

TEST_F(CCxAudioManagerTest, BaseVolumeIsClampedAndApplied) {
    manager.playMusic("bgm_a.mp3", true);
    struct Case {
        float given, stored;
    };
    for (const Case& c : {Case{1.5f, 1}, Case{-1, 0}, Case{0.3f, 0.3f}}) {
        manager.setBaseMusicVolume(c.given);
        EXPECT_EQ(manager.m_baseMusicVolume, c.stored);
        // The fade volume is still 1, so the sound's volume equals the clamped base volume.
        EXPECT_EQ(volume(manager.m_musicId), c.stored);
    }
    manager.setTargetMusicVolume(-3, 0, false);
    EXPECT_EQ(manager.m_targetMusicVolume, 0);
    manager.setTargetMusicVolume(7, 0, false);
    EXPECT_EQ(manager.m_targetMusicVolume, 1);
}

TEST_F(CCxAudioManagerTest, ReplayRestartsOnlyALoopingTrack) {
    manager.playMusic("bgm_a.mp3", false);
    const int once = manager.m_musicId;
    // A track that plays once is left alone, so its id does not change.
    manager.replayMusic();
    EXPECT_EQ(manager.m_musicId, once);

    manager.playMusic("bgm_b.mp3", true);
    const int looping = manager.m_musicId;
    manager.replayMusic();
    EXPECT_NE(manager.m_musicId, looping);
    EXPECT_EQ(state(looping), AudioState::Error);
    EXPECT_TRUE(audio.findSound(manager.m_musicId)->loop);
    EXPECT_EQ(audio.findSound(manager.m_musicId)->file, "bgm_b.mp3");
}

TEST_F(CCxAudioManagerTest, AMissingTrackIsNotCurrent) {
    manager.playMusic("no_such.mp3", true);
    EXPECT_EQ(manager.m_musicId, -1);
    EXPECT_TRUE(manager.m_musicFile.empty());
    // The failed attempt must not have stored the name, or this second request would be taken for
    // one for the current track.
    dir.write("no_such.mp3", "mp3");  // it appears later: asking again starts it
    manager.playMusic("no_such.mp3", true);
    EXPECT_EQ(state(manager.m_musicId), AudioState::Playing);
}

TEST_F(CCxAudioManagerTest, StopAllAndUncacheAllForgetTheTrack) {
    // Both calls must leave the same state behind, so a single body checks them in turn.
    for (bool uncache : {false, true}) {
        manager.playMusic("bgm_a.mp3", true);
        const int id = manager.m_musicId;
        if (uncache) manager.uncacheAll();
        else manager.stopAll();
        EXPECT_EQ(state(id), AudioState::Error);
        EXPECT_EQ(manager.m_musicId, -1);
        EXPECT_TRUE(manager.m_musicFile.empty());
    }
}

}  // namespace
