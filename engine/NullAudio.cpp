/*
 * Simulates an audio device with a table of sounds and a log of calls. A play whose file resolves
 * adds an entry under a fresh id, and the other methods move that entry between states.
 * AudioState::Error is final: single-sound calls go through live(), which refuses such entries, so
 * an ended sound cannot be revived. Backend requests are logged even when the id is unknown, while
 * getState and the test controls loaded and finish leave no trace in the log.
 */
#include "engine/NullAudio.h"

#include "engine/Diagnostics.h"
#include "engine/FileUtils.h"

namespace engine {

int NullAudio::play(const std::string& file, bool loop, float volume) {
    std::string path = FileUtils::getInstance()->fullPath(file);
    // A failed play uses up no id, so if the very first play fails, the next successful one still
    // gets id 0.
    if (path.empty()) {
        reportProblemOnce("sound '" + file + "' not found");
        record(CallKind::Play, -1, file, volume);
        return -1;
    }
    int id = m_nextId++;
    Sound sound;
    sound.file = file;
    sound.path = path;
    sound.loop = loop;
    sound.volume = volume;
    sound.state = m_startInitializing ? AudioState::Initializing : AudioState::Playing;
    m_sounds[id] = sound;
    record(CallKind::Play, id, file, volume);
    return id;
}

void NullAudio::stop(int id) {
    record(CallKind::Stop, id);
    if (Sound* s = live(id)) s->state = AudioState::Error;
}

void NullAudio::pause(int id) {
    record(CallKind::Pause, id);
    // A sound still Initializing becomes Paused as well; resume then takes it straight to Playing,
    // and a later loaded() changes nothing.
    if (Sound* s = live(id)) s->state = AudioState::Paused;
}

void NullAudio::resume(int id) {
    record(CallKind::Resume, id);
    Sound* s = live(id);
    if (s && s->state == AudioState::Paused) s->state = AudioState::Playing;
}

void NullAudio::setVolume(int id, float volume) {
    record(CallKind::SetVolume, id, std::string(), volume);
    if (Sound* s = live(id)) s->volume = volume;
}

AudioState NullAudio::getState(int id) const {
    const Sound* s = findSound(id);
    return s ? s->state : AudioState::Error;
}

void NullAudio::pauseAll() {
    record(CallKind::PauseAll, -1);
    for (auto& entry : m_sounds) {
        if (entry.second.state == AudioState::Playing) entry.second.state = AudioState::Paused;
    }
}

void NullAudio::resumeAll() {
    record(CallKind::ResumeAll, -1);
    for (auto& entry : m_sounds) {
        // This also restarts sounds paused one by one through pause(), since the state does not
        // tell who paused them.
        if (entry.second.state == AudioState::Paused) entry.second.state = AudioState::Playing;
    }
}

void NullAudio::stopAll() {
    record(CallKind::StopAll, -1);
    for (auto& entry : m_sounds) entry.second.state = AudioState::Error;
}

void NullAudio::uncache(const std::string& file) {
    record(CallKind::Uncache, -1, file);
    for (auto& entry : m_sounds) {
        // The match is on the name given to play, not on the resolved path.
        if (entry.second.file == file) entry.second.state = AudioState::Error;
    }
}

void NullAudio::uncacheAll() {
    record(CallKind::UncacheAll, -1);
    for (auto& entry : m_sounds) entry.second.state = AudioState::Error;
}

void NullAudio::loaded(int id) {
    Sound* s = live(id);
    if (s && s->state == AudioState::Initializing) s->state = AudioState::Playing;
}

void NullAudio::finish(int id) {
    if (Sound* s = live(id)) s->state = AudioState::Error;
}

const NullAudio::Sound* NullAudio::findSound(int id) const {
    auto it = m_sounds.find(id);
    return it == m_sounds.end() ? nullptr : &it->second;
}

size_t NullAudio::liveCount() const {
    size_t n = 0;
    for (const auto& entry : m_sounds) {
        if (entry.second.state != AudioState::Error) ++n;
    }
    return n;
}

NullAudio::Sound* NullAudio::live(int id) {
    auto it = m_sounds.find(id);
    // Ended sounds stay in the map for findSound, so finding the id is not enough.
    if (it == m_sounds.end() || it->second.state == AudioState::Error) return nullptr;
    return &it->second;
}

void NullAudio::record(CallKind kind, int id, const std::string& file, float volume) {
    Call call;
    call.kind = kind;
    call.id = id;
    call.file = file;
    call.volume = volume;
    m_calls.push_back(call);
}

}  // namespace engine
