#pragma once
#include <string>

#include "engine/AudioBackend.h"

namespace engine {

// The static front of sound playback. It holds no objects of its own: its only state is the backend
// pointer the host installs, constant-initialised, so any of these functions may run during static
// initialisation or at exit. Without a backend, play2d returns -1 and everything else does nothing.
class AudioEngine {
public:
    static constexpr int INVALID_AUDIO_ID = -1;

    // Kept for the game's start-up path: the engine needs no set-up, so this creates nothing, touches
    // no singleton and may be called any number of times, before main too. Returns true.
    static bool lazyInit();

    // The host's backend (not owned); null uninstalls it.
    static void setBackend(AudioBackend* backend);
    static AudioBackend* getBackend();

    // An id >= 0, or INVALID_AUDIO_ID when the sound cannot play. Volume is clamped to 0..1.
    static int play2d(const std::string& file, bool loop = false, float volume = 1.0f);
    // Invalid and unknown ids are ignored.
    static void stop(int id);
    static void pause(int id);
    static void resume(int id);
    static void setVolume(int id, float volume);
    // Error (-1) for invalid, unknown, stopped and finished ids.
    static AudioState getState(int id);

    static void pauseAll();
    // Resumes every paused sound.
    static void resumeAll();
    static void stopAll();
    static void uncache(const std::string& file);
    static void uncacheAll();
};

}  // namespace engine
