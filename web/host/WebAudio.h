#pragma once
#include <set>
#include <string>

#include "engine/AudioBackend.h"

namespace web {

// The audio engine's backend in the browser: the page's Web Audio player (Module.zellrunAudio in
// page/audio.js) decodes the pack's MP3 files, read from the page's file system, and plays them.
// Content names resolve through FileUtils; ids are ours, counting up. The browser lets sound start
// only after the player's first tap: until then the page keeps looping sounds (the music) for that
// moment and lets the short ones go (their state is AudioState::Error, as for a finished sound).
class WebAudio : public engine::AudioBackend {
public:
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
    int m_nextId = 0;
    std::set<std::string> m_reportedMissing;
};

}  // namespace web
