#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/AudioBackend.h"

namespace engine {

// A silent backend for tests and headless runs. It resolves every file through FileUtils: a missing
// file plays nothing, play returns -1, and the problem is reported once per name. Otherwise every sound
// gets a fresh id and a record (file, loop, volume, state) that outlives it; stopped and finished
// sounds report AudioState::Error. Sounds never end by themselves: tests end one with finish().
class NullAudio : public AudioBackend {
public:
    enum class CallKind { Play, Stop, Pause, Resume, SetVolume, PauseAll, ResumeAll, StopAll, Uncache, UncacheAll };
    struct Call {
        CallKind kind;
        int id = -1;  // the sound's id, -1 for calls about no single sound (and failed plays)
        std::string file;
        float volume = 0;
    };
    struct Sound {
        std::string file;
        std::string path;  // resolved
        bool loop = false;
        float volume = 1;
        AudioState state = AudioState::Playing;
    };

    // --- AudioBackend
    int play(const std::string& file, bool loop, float volume) override;
    void stop(int id) override;
    void pause(int id) override;
    void resume(int id) override;
    void setVolume(int id, float volume) override;
    AudioState getState(int id) const override;
    void pauseAll() override;
    void resumeAll() override;
    void stopAll() override;
    void uncache(const std::string& file) override;
    void uncacheAll() override;

    // --- Test controls
    // While set, new sounds start Initializing until loaded(id) (a device still decoding).
    void setStartInitializing(bool initializing) { m_startInitializing = initializing; }
    void loaded(int id);
    // The sound ends by itself, as a non-looping sound does at its end.
    void finish(int id);

    // --- Records
    const std::vector<Call>& calls() const { return m_calls; }
    // Any sound ever played, stopped or not; null for unknown ids.
    const Sound* findSound(int id) const;
    // Sounds currently playing, paused or initialising.
    size_t liveCount() const;

private:
    Sound* live(int id);
    void record(CallKind kind, int id, const std::string& file = std::string(), float volume = 0);

    int m_nextId = 0;
    bool m_startInitializing = false;
    std::map<int, Sound> m_sounds;
    std::vector<Call> m_calls;
};

}  // namespace engine
