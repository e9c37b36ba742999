#pragma once
#include <string>

#include "engine/Ref.h"

namespace ccx {

// Sound effects and one background music track through the engine's audio engine, with separate
// switches for effects and music and a timed fade of the music volume. The effective music volume is
// always m_baseMusicVolume × m_fadeMusicVolume. One program-wide instance, m_thisGlobal.
class CCxAudioManager : public engine::Ref {
public:
    static CCxAudioManager m_thisGlobal;

    // Initialises the audio engine lazily (safe during static initialisation).
    CCxAudioManager();

    void setEnabledEffect(bool enabled) { m_effectEnabled = enabled; }
    void setEffectsVolume(float volume) { m_effectsVolume = volume; }
    // -1 and no sound while effects are off; else the audio id of the new sound.
    int playEffect(const char* file, bool loop);
    void stopEffect(unsigned id);
    void uncacheEffect(const char* file);

    // Switching music off stops the track.
    void setEnabledMusic(bool enabled);
    // Starts `file` unless music is off or it is the current track already (which keeps playing).
    void playMusic(const char* file, bool loop);
    void stopMusic();
    // A track that is not playing stops being current, so the next playMusic of it starts it again.
    void pauseMusic();
    void resumeMusic();
    // Restarts the current looping track.
    void replayMusic();
    // Clamped to 0..1.
    void setBaseMusicVolume(float volume);
    // Fades the music toward `target` (clamped to 0..1) at `speed` volume units per second; a speed of
    // 0 or less jumps at once. With stopOnFadeOut the track stops when the fade reaches 0.
    void setTargetMusicVolume(float target, float speed, bool stopOnFadeOut);
    void updateVolume();
    // One fade step; runs every frame once scheduleFX was called.
    void update(float dt);
    void scheduleFX();

    void pauseAll();
    void resumeAll();
    void stopAll();
    void uncacheAll();
    void end() {}

    bool m_effectEnabled = true;
    float m_effectsVolume = 1.0f;
    bool m_musicEnabled = true;
    std::string m_musicFile;
    int m_musicId = -1;
    bool m_musicLoop = false;
    float m_baseMusicVolume = 1.0f;
    float m_targetMusicVolume = 1.0f;
    float m_fadeMusicVolume = 1.0f;
    float m_fadeSpeed = 0;
    bool m_stopOnFadeOut = false;

private:
    bool isMusicPlaying() const;
};

}  // namespace ccx
