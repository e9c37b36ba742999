/*
 * Plays sounds by id on the mixer's channels. play gets a decoded chunk from the cache, starts it
 * on a free channel and records which id owns that channel. The other calls on an id go through
 * channelOf, which checks the ownership, because the mixer reuses channels and an old id must not
 * act on a newer sound. Chunks belong to the cache and are freed after the sounds using them are
 * halted.
 */
#include "desktop/SdlAudio.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/Diagnostics.h"
#include "engine/FileUtils.h"

namespace desktop {

namespace {

constexpr int kChannels = 32;

// Clamps, then rounds to the nearest step by adding a half: 0.3 gives 38.4 + 0.5, cut to 38.
int mixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

SdlAudio::~SdlAudio() {
    // A failed open has already undone its own steps, so there is nothing to close.
    if (!m_open) return;
    Mix_HaltChannel(-1);
    for (auto& entry : m_chunks) Mix_FreeChunk(entry.second);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio: ") + SDL_GetError();
        return false;
    }
    // Mix_Init returns the set of decoders it has ready, so the MP3 bit is tested instead of
    // comparing with zero. From here on, each failure undoes the steps before it in reverse order.
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
        error = std::string("SDL2_mixer cannot decode MP3: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = std::string("no audio device: ") + Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    m_open = true;
    return true;
}

// Returns the cached chunk or loads it. Failures are not cached, so a later call tries again, but
// a name is reported once however often it is played.
Mix_Chunk* SdlAudio::chunkFor(const std::string& file) {
    const auto it = m_chunks.find(file);
    if (it != m_chunks.end()) return it->second;
    const std::string path = engine::FileUtils::getInstance()->fullPath(file);
    Mix_Chunk* chunk = path.empty() ? nullptr : Mix_LoadWAV(path.c_str());
    if (!chunk) {
        if (m_reportedMissing.insert(file).second) {
            const std::string why = path.empty() ? " not found" : " cannot be decoded: " + std::string(Mix_GetError());
            engine::reportProblem("sound " + file + why);
        }
        return nullptr;
    }
    m_chunks[file] = chunk;
    return chunk;
}

int SdlAudio::play(const std::string& file, bool loop, float volume) {
    Mix_Chunk* chunk = chunkFor(file);
    if (!chunk) return -1;
    // A loop count of -1 repeats without end and 0 plays once. The first -1 asks for any free
    // channel; when none is free the call fails and no id is used up.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return -1;
    // A channel keeps the volume of its previous sound, so it is set on each start.
    Mix_Volume(channel, mixerVolume(volume));
    const int id = m_nextId++;
    m_sounds[id] = Sound{channel, file};
    m_channelOwner[channel] = id;
    return id;
}

// Say id 3 finishes on channel 0 and id 7 starts there: the owner of channel 0 is now 7, so id 3
// gives -1. Mix_Playing also counts paused channels, so a paused sound stays reachable.
int SdlAudio::channelOf(int id) const {
    const auto it = m_sounds.find(id);
    if (it == m_sounds.end()) return -1;
    const int channel = it->second.channel;
    const auto owner = m_channelOwner.find(channel);
    if (owner == m_channelOwner.end() || owner->second != id || !Mix_Playing(channel)) return -1;
    return channel;
}

void SdlAudio::stop(int id) {
    const int channel = channelOf(id);
    if (channel >= 0) Mix_HaltChannel(channel);
    // The record goes even if the sound has already finished.
    m_sounds.erase(id);
}

void SdlAudio::pause(int id) {
    const int channel = channelOf(id);
    if (channel >= 0) Mix_Pause(channel);
}

void SdlAudio::resume(int id) {
    const int channel = channelOf(id);
    if (channel >= 0) Mix_Resume(channel);
}

void SdlAudio::setVolume(int id, float volume) {
    const int channel = channelOf(id);
    if (channel >= 0) Mix_Volume(channel, mixerVolume(volume));
}

engine::AudioState SdlAudio::getState(int id) const {
    const int channel = channelOf(id);
    if (channel < 0) return engine::AudioState::Error;
    return Mix_Paused(channel) ? engine::AudioState::Paused : engine::AudioState::Playing;
}

void SdlAudio::pauseAll() {
    Mix_Pause(-1);
}

void SdlAudio::resumeAll() {
    Mix_Resume(-1);
}

void SdlAudio::stopAll() {
    Mix_HaltChannel(-1);
    m_sounds.clear();
}

void SdlAudio::uncache(const std::string& file) {
    const auto it = m_chunks.find(file);
    if (it == m_chunks.end()) return;
    for (auto s = m_sounds.begin(); s != m_sounds.end();) {
        if (s->second.file == file) {
            // The recorded channel may by now play another sound; the check keeps that one from
            // being cut off.
            if (channelOf(s->first) >= 0) Mix_HaltChannel(s->second.channel);
            s = m_sounds.erase(s);
        } else {
            ++s;
        }
    }
    Mix_FreeChunk(it->second);
    m_chunks.erase(it);
}

void SdlAudio::uncacheAll() {
    // Halts playback before the chunks it reads from are freed.
    stopAll();
    for (auto& entry : m_chunks) Mix_FreeChunk(entry.second);
    m_chunks.clear();
}

}  // namespace desktop
