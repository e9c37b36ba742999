#pragma once
#include <string>

namespace engine {

// The state of a sound as the audio engine reports it.
enum class AudioState : int {
    Error = -1,  // unknown, invalid, stopped or finished by itself
    Initializing = 0,
    Playing = 1,
    Paused = 2,
};

// What the audio engine needs from a sound device. The host installs one with
// AudioEngine::setBackend; NullAudio records calls for tests, the desktop host plays through its mixer.
// Ids are the backend's own, never negative; unknown ids are ignored by every operation.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts `file` (a content name, resolved by the backend); an id >= 0, or -1 when it cannot play.
    virtual int play(const std::string& file, bool loop, float volume) = 0;
    virtual void stop(int id) = 0;
    virtual void pause(int id) = 0;
    virtual void resume(int id) = 0;
    virtual void setVolume(int id, float volume) = 0;
    virtual AudioState getState(int id) const = 0;

    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
    virtual void stopAll() = 0;
    // Drops the decoded data of `file`, stopping the sounds that play it.
    virtual void uncache(const std::string& file) = 0;
    virtual void uncacheAll() = 0;
};

}  // namespace engine
