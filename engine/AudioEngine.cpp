/*
 * Forwards each sound call to one shared backend pointer, after checking that a backend is
 * installed. Ids below zero stop here, and volumes are brought into range on the way. The pointer
 * is borrowed, so the host must keep the backend alive until it installs another one or null.
 */
#include "engine/AudioEngine.h"

#include <algorithm>

namespace engine {

namespace {

// Constant-initialised: usable from static constructors in any translation unit.
AudioBackend* s_backend = nullptr;

// The constants come first in both calls, so a NaN compares false and comes out as 0; -0.5 also
// gives 0, and 1.7 gives 1.
float clampVolume(float volume) {
    return std::min(1.0f, std::max(0.0f, volume));
}

}  // namespace

bool AudioEngine::lazyInit() {
    return true;
}

void AudioEngine::setBackend(AudioBackend* backend) {
    s_backend = backend;
}

AudioBackend* AudioEngine::getBackend() {
    return s_backend;
}

int AudioEngine::play2d(const std::string& file, bool loop, float volume) {
    if (!s_backend || file.empty()) return INVALID_AUDIO_ID;
    int id = s_backend->play(file, loop, clampVolume(volume));
    // Folds every negative result into the one value callers compare with.
    return id < 0 ? INVALID_AUDIO_ID : id;
}

void AudioEngine::stop(int id) {
    if (s_backend && id >= 0) s_backend->stop(id);
}

void AudioEngine::pause(int id) {
    if (s_backend && id >= 0) s_backend->pause(id);
}

void AudioEngine::resume(int id) {
    if (s_backend && id >= 0) s_backend->resume(id);
}

void AudioEngine::setVolume(int id, float volume) {
    if (s_backend && id >= 0) s_backend->setVolume(id, clampVolume(volume));
}

AudioState AudioEngine::getState(int id) {
    if (!s_backend || id < 0) return AudioState::Error;
    return s_backend->getState(id);
}

void AudioEngine::pauseAll() {
    if (s_backend) s_backend->pauseAll();
}

void AudioEngine::resumeAll() {
    if (s_backend) s_backend->resumeAll();
}

void AudioEngine::stopAll() {
    if (s_backend) s_backend->stopAll();
}

void AudioEngine::uncache(const std::string& file) {
    if (s_backend) s_backend->uncache(file);
}

void AudioEngine::uncacheAll() {
    if (s_backend) s_backend->uncacheAll();
}

}  // namespace engine
