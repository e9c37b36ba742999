/*
 * Passes the audio engine's calls on to the page's JavaScript player. play turns a content name
 * into a path and gives the sound an id, and the calls on one sound hand that id to the page,
 * which knows the sound's state. This side keeps just the id counter and the names already
 * reported missing.
 */
#include "web/host/WebAudio.h"

#include <emscripten.h>

#include "engine/Diagnostics.h"
#include "engine/FileUtils.h"

namespace {

// The page's player, by path in the page's file system; see page/audio.js.
EM_JS(void, page_audio_play, (int id, const char* path, int loop, float volume),
      { Module.zellrunAudio.play(id, UTF8ToString(path), loop !== 0, volume); });
EM_JS(void, page_audio_stop, (int id), { Module.zellrunAudio.stop(id); });
EM_JS(void, page_audio_pause, (int id), { Module.zellrunAudio.pause(id); });
EM_JS(void, page_audio_resume, (int id), { Module.zellrunAudio.resume(id); });
EM_JS(void, page_audio_set_volume, (int id, float volume), { Module.zellrunAudio.setVolume(id, volume); });
EM_JS(int, page_audio_state, (int id), { return Module.zellrunAudio.state(id); });
EM_JS(void, page_audio_pause_all, (), { Module.zellrunAudio.pauseAll(); });
EM_JS(void, page_audio_resume_all, (), { Module.zellrunAudio.resumeAll(); });
EM_JS(void, page_audio_stop_all, (), { Module.zellrunAudio.stopAll(); });
EM_JS(void, page_audio_uncache, (const char* path), { Module.zellrunAudio.uncache(UTF8ToString(path)); });
EM_JS(void, page_audio_uncache_all, (), { Module.zellrunAudio.uncacheAll(); });

}  // namespace

namespace web {

int WebAudio::play(const std::string& file, bool loop, float volume) {
    const std::string path = engine::FileUtils::getInstance()->fullPath(file);
    if (path.empty()) {
        // insert tells whether the name is new, so a missing sound that is played again and again
        // is reported once.
        if (m_reportedMissing.insert(file).second) engine::reportProblem("sound " + file + " not found");
        return -1;
    }
    // Taken only after the path resolved, so a missing file uses up no id. Ids start at 0, which
    // leaves -1 to mean failure.
    const int id = m_nextId++;
    // The page gives no result here; whether the sound plays shows through getState. UTF8ToString
    // copies the path, so the pointer need not outlive the call.
    page_audio_play(id, path.c_str(), loop ? 1 : 0, volume);
    return id;
}

void WebAudio::stop(int id) {
    page_audio_stop(id);
}

void WebAudio::pause(int id) {
    page_audio_pause(id);
}

void WebAudio::resume(int id) {
    page_audio_resume(id);
}

void WebAudio::setVolume(int id, float volume) {
    page_audio_set_volume(id, volume);
}

engine::AudioState WebAudio::getState(int id) const {
    // These numbers are an agreement with the page's state(): 1 and 2 must keep their meaning on
    // both sides, and any other number reads as Error.
    switch (page_audio_state(id)) {
        case 1: return engine::AudioState::Playing;
        case 2: return engine::AudioState::Paused;
        default: return engine::AudioState::Error;
    }
}

void WebAudio::pauseAll() {
    page_audio_pause_all();
}

void WebAudio::resumeAll() {
    page_audio_resume_all();
}

void WebAudio::stopAll() {
    page_audio_stop_all();
}

void WebAudio::uncache(const std::string& file) {
    // Resolved the same way as in play, because the page knows sounds by path and not by content
    // name. A name that does not resolve is passed over without a report.
    const std::string path = engine::FileUtils::getInstance()->fullPath(file);
    if (!path.empty()) page_audio_uncache(path.c_str());
}

void WebAudio::uncacheAll() {
    page_audio_uncache_all();
}

}  // namespace web
