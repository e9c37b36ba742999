/*
 * Creates, copies and runs the action that plays one sound effect without looping.
 */
#include "ccx/CCxActionSound.h"

#include "ccx/CCxAudioManager.h"

namespace ccx {

CCxActionSound* CCxActionSound::create(const char* soundFile) {
    CCxActionSound* action = new CCxActionSound();
    // A std::string cannot be assigned from null; the name then stays empty and execute() plays
    // nothing.
    if (soundFile) action->m_soundFile = soundFile;
    action->autorelease();
    return action;
}

CCxActionSound* CCxActionSound::clone() const {
    return create(m_soundFile.c_str());
}

void CCxActionSound::execute() {
    if (!m_soundFile.empty()) CCxAudioManager::m_thisGlobal.playEffect(m_soundFile.c_str(), false);
}

}  // namespace ccx
