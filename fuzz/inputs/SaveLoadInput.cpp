/*
 * Writes the bytes to a scratch file and loads them as a save. A failed load must leave the entity
 * marked protected and unwilling to save. A successful one must save, load into a second entity
 * and match the first.
 */
#include <cstring>

#include "engine/FileUtils.h"
#include "fuzz/inputs/FuzzInputs.h"
#include "fuzz/inputs/InputFiles.h"
#include "progress/CxGameEntity.h"

namespace fuzzinput {

namespace {

bool sameSavedData(const CxGameEntity& a, const CxGameEntity& b) {
    // The record blocks are compared as raw bytes, which covers them whole without naming their
    // fields.
    return a.m_bootCount == b.m_bootCount && a.m_enabledSound == b.m_enabledSound &&
           a.m_enabledMusic == b.m_enabledMusic && a.m_tweetedScore == b.m_tweetedScore &&
           a.m_selectedStage == b.m_selectedStage && a.m_requestReview == b.m_requestReview &&
           a.m_worldPlays[0].shownEnding == b.m_worldPlays[0].shownEnding &&
           a.m_worldPlays[1].shownEnding == b.m_worldPlays[1].shownEnding &&
           std::memcmp(a.m_rankRecords, b.m_rankRecords, sizeof a.m_rankRecords) == 0 &&
           std::memcmp(&a.m_duraPlay, &b.m_duraPlay, sizeof a.m_duraPlay) == 0 &&
           std::memcmp(a.m_stagePlays.data(), b.m_stagePlays.data(),
                       a.m_stagePlays.size() * sizeof(CxGameEntity::StagePlay)) == 0;
}

}  // namespace

std::string checkSaveLoad(const uint8_t* data, size_t size) {
    // Done once, and before the first save, so that saves go to the scratch folder.
    static const bool saveFolderSet = [] {
        engine::FileUtils::getInstance()->setWritablePath(scratchFolder());
        return true;
    }();
    (void)saveFolderSet;
    const std::string input = writeInput("input.xml", data, size);

    CxGameEntity entity;
    if (!entity.loadFile(input)) {
        if (!entity.m_protected) return "a failed load left the data unprotected";
        // The flag alone is not enough: the save itself must be refused.
        if (entity.save(0)) return "a failed load left data that saves";
        return {};
    }
    if (!entity.save(0)) return "loaded data does not save";
    // A fresh entity, so a match can only come from what the save wrote.
    CxGameEntity again;
    if (!again.load(0)) return "saved data does not load";
    if (!sameSavedData(entity, again)) return "saved data loads back different";
    return {};
}

}  // namespace fuzzinput
