#pragma once
#include <SDL2/SDL_mixer.h>

#include <map>
#include <set>
#include <string>

#include "engine/AudioBackend.h"

namespace desktop {

// The audio engine's backend on SDL2_mixer. Content names (the game's ".mp3" names) are resolved
// through FileUtils; each file is decoded once into a chunk and played on a free mixer channel (32 of
// them). Ids are ours, counting up; a sound whose channel finished or was taken by a newer sound reports
// AudioState::Error. Volume 0..1 maps to the mixer's 0..128.
class SdlAudio : public engine::AudioBackend {
public:
    SdlAudio() = default;
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the default audio device; false with the reason in `error`.
    bool open(std::string& error);

    int play(const std::string& file, bool loop, float volume) override;
    void stop(int id) override;
    void pause(int id) override;
    void resume(int id) override;
    void setVolume(int id, float volume) override;
    engine::AudioState getState(int id) const override;
    void pauseAll() override;
    void resumeAll() override;
    void stopAll() override;
    void uncache(const std::string& file) override;
    void uncacheAll() override;

private:
    struct Sound {
        int channel;
        std::string file;
    };
    // The channel of a live sound, or -1.
    int channelOf(int id) const;
    Mix_Chunk* chunkFor(const std::string& file);

    bool m_open = false;
    int m_nextId = 0;
    std::map<std::string, Mix_Chunk*> m_chunks;  // by content name
    std::map<int, Sound> m_sounds;               // by id
    std::map<int, int> m_channelOwner;           // channel → id of the sound started on it last
    std::set<std::string> m_reportedMissing;
};

}  // namespace desktop
