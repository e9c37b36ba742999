/*
 * Plays effects and a single music track, and fades the music over time. Effects are started and
 * then forgotten, while the music is tracked by file name and audio id: the name decides whether a
 * request is for the current track, the id is what the engine calls act on. A fade set by
 * setTargetMusicVolume() advances only through update(), so scheduleFX() has to be called for it
 * to move by itself. Code that changes the base or fade volume must call updateVolume() for a
 * playing track to follow.
 */
#include "ccx/CCxAudioManager.h"

#include <algorithm>

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"

namespace ccx {

namespace {
constexpr int kInvalidId = -1;

float clamp01(float v) {
    return std::min(1.0f, std::max(0.0f, v));
}
}  // namespace

CCxAudioManager CCxAudioManager::m_thisGlobal;

CCxAudioManager::CCxAudioManager() {
    engine::AudioEngine::lazyInit();
}

int CCxAudioManager::playEffect(const char* file, bool loop) {
    if (!m_effectEnabled || !file) return kInvalidId;
    // The volume is fixed here; a later setEffectsVolume() affects only effects started after it.
    return engine::AudioEngine::play2d(file, loop, m_effectsVolume);
}

void CCxAudioManager::stopEffect(unsigned id) {
    // The -1 that playEffect() gives for no sound arrives as 0xFFFFFFFF and turns back into -1, so
    // callers may pass it on untested.
    if (static_cast<int>(id) != kInvalidId) engine::AudioEngine::stop(static_cast<int>(id));
}

void CCxAudioManager::uncacheEffect(const char* file) {
    if (file) engine::AudioEngine::uncache(file);
}

void CCxAudioManager::setEnabledMusic(bool enabled) {
    if (enabled == m_musicEnabled) return;
    // This also forgets the file, so switching music on again stays silent until the next
    // playMusic().
    if (!enabled) stopMusic();
    m_musicEnabled = enabled;
}

void CCxAudioManager::playMusic(const char* file, bool loop) {
    // Only the name is compared: a request for the current track with another loop flag leaves
    // m_musicLoop as it is.
    if (!m_musicEnabled || !file || m_musicFile == file) return;
    stopMusic();
    m_musicFile = file;
    m_musicLoop = loop;
    m_musicId = engine::AudioEngine::play2d(m_musicFile, loop, m_baseMusicVolume * m_fadeMusicVolume);
    // A track that failed to start is not current: asking for it again retries.
    if (m_musicId == kInvalidId) m_musicFile.clear();
}

void CCxAudioManager::stopMusic() {
    if (m_musicId == kInvalidId) return;
    engine::AudioEngine::stop(m_musicId);
    m_musicFile.clear();
    m_musicId = kInvalidId;
}

bool CCxAudioManager::isMusicPlaying() const {
    return engine::AudioEngine::getState(m_musicId) == engine::AudioState::Playing;
}

void CCxAudioManager::pauseMusic() {
    // The id is kept, so resumeMusic() still works. A second pause finds the track paused rather
    // than playing and so clears the name.
    if (!isMusicPlaying()) m_musicFile.clear();
    engine::AudioEngine::pause(m_musicId);
}

void CCxAudioManager::resumeMusic() {
    engine::AudioEngine::resume(m_musicId);
}

void CCxAudioManager::replayMusic() {
    if (m_musicFile.empty() || !m_musicLoop) return;
    // Stops the sound directly because stopMusic() would also clear the file name needed on the
    // next line.
    if (m_musicId != kInvalidId) engine::AudioEngine::stop(m_musicId);
    m_musicId = engine::AudioEngine::play2d(m_musicFile, true, m_baseMusicVolume * m_fadeMusicVolume);
    updateVolume();
}

void CCxAudioManager::setBaseMusicVolume(float volume) {
    m_baseMusicVolume = clamp01(volume);
    updateVolume();
}

void CCxAudioManager::setTargetMusicVolume(float target, float speed, bool stopOnFadeOut) {
    m_targetMusicVolume = clamp01(target);
    m_stopOnFadeOut = stopOnFadeOut;
    if (speed <= 0) {
        m_fadeMusicVolume = m_targetMusicVolume;
        m_fadeSpeed = 0;
        updateVolume();
        if (m_stopOnFadeOut) stopMusic();
        return;
    }
    // Callers give the speed as a magnitude and the direction is derived here: from 1.0 to 0.25 at
    // 0.5 stores -0.5 and takes 1.5 seconds.
    m_fadeSpeed = m_fadeMusicVolume > m_targetMusicVolume ? -speed : speed;
    // update() returns at once when the fade is already at its target, so a fade from 0 to 0 has
    // to stop the track here.
    if (m_stopOnFadeOut && m_fadeMusicVolume == 0 && m_targetMusicVolume == 0) stopMusic();
}

void CCxAudioManager::updateVolume() {
    if (m_musicId != kInvalidId) engine::AudioEngine::setVolume(m_musicId, m_baseMusicVolume * m_fadeMusicVolume);
}

void CCxAudioManager::update(float dt) {
    if (m_fadeSpeed == 0 || m_fadeMusicVolume == m_targetMusicVolume) return;
    const float v = m_fadeMusicVolume + dt * m_fadeSpeed;
    // A step past the target lands exactly on it, which lets update() compare floats for equality.
    // A step that hits it exactly leaves the speed set, but the first test of the next call ends
    // the fade.
    if ((m_fadeSpeed > 0 && v > m_targetMusicVolume) || (m_fadeSpeed < 0 && v < m_targetMusicVolume)) {
        m_fadeMusicVolume = m_targetMusicVolume;
        m_fadeSpeed = 0;
    } else {
        m_fadeMusicVolume = v;
    }
    m_fadeMusicVolume = clamp01(m_fadeMusicVolume);
    updateVolume();
    // The fade volume stays at 0 afterwards, so a track started next is silent until the target is
    // raised.
    if (m_fadeMusicVolume == 0 && m_stopOnFadeOut) stopMusic();
}

void CCxAudioManager::scheduleFX() {
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(this, 0, false);
}

void CCxAudioManager::pauseAll() {
    if (!isMusicPlaying()) m_musicFile.clear();
    engine::AudioEngine::pauseAll();
}

void CCxAudioManager::resumeAll() {
    engine::AudioEngine::resumeAll();
}

void CCxAudioManager::stopAll() {
    engine::AudioEngine::stopAll();
    // The music ended with all other sounds, so its name and id are dropped; otherwise playMusic()
    // would take the same file for the current track and not start it.
    m_musicFile.clear();
    m_musicId = kInvalidId;
}

void CCxAudioManager::uncacheAll() {
    engine::AudioEngine::uncacheAll();
    m_musicFile.clear();
    m_musicId = kInvalidId;
}

}  // namespace ccx
