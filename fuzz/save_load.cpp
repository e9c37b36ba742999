// Loads arbitrary bytes as a save file. A load either fails and leaves reset, protected data, or
// succeeds; data that loaded saves again and loads back to the same values.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/FileUtils.h"
#include "progress/CxGameEntity.h"

namespace {

const std::string& saveFolder() {
    static const std::string folder = [] {
        char pattern[] = "/tmp/zellrun-fuzz-save-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (!made) std::abort();
        engine::FileUtils::getInstance()->setWritablePath(made);
        return engine::FileUtils::getInstance()->getWritablePath();
    }();
    return folder;
}

bool sameSavedData(const CxGameEntity& a, const CxGameEntity& b) {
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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input = saveFolder() + "input.xml";
    FILE* f = std::fopen(input.c_str(), "wb");
    if (!f) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);

    CxGameEntity entity;
    if (!entity.loadFile(input)) {
        if (!entity.m_protected || entity.save(0)) std::abort();
        return 0;
    }
    if (!entity.save(0)) std::abort();
    CxGameEntity again;
    if (!again.load(0) || !sameSavedData(entity, again)) std::abort();
    return 0;
}
