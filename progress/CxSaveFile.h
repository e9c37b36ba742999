#pragma once
#include <string>

#include "progress/CxGameEntity.h"

class CxUserDefaultALC;

namespace ccx {
struct CCxValue64;
}

namespace savedata {
struct VersionLayout;
}

// The save file of the progress model, through the entity's protected store: writes the saved
// values as the present data version (header, rank set, Dura group and one group per stage, each
// with its digest, ciphered under a fresh seed) and reads a file of any known version back. What a
// missing, damaged or refused file means for the progress is the entity's to decide.
class CxSaveFile {
public:
    explicit CxSaveFile(CxGameEntity& entity);

    // Writes the file at `path` at once; false, with the file as it was, when a group cannot be
    // written, a stage record does not hold its stage's id or the file cannot be replaced.
    bool write(const std::string& path);
    // Reads the file at `path` into the entity. Values go into the entity as they are read, so a
    // false result leaves it partly changed; `report` tells which part of the file failed.
    bool read(const std::string& path, CxGameEntity::LoadReport& report);

private:
    enum class StageGroup { Loaded, Absent, Failed };

    bool writeHeader(const ccx::CCxValue64& seed);
    bool writeRankSet();
    bool writeDuraPlay();
    bool writeStagePlay(unsigned index, const CxGameEntity::StagePlay& play);
    bool writeRankRecord(const char* name, const CxGameEntity::CxRankRecord& record);
    bool readHeader(const savedata::VersionLayout& layout, bool& rankSetReset);
    bool readRankSet(const savedata::VersionLayout& layout);
    bool readDuraPlay(const savedata::VersionLayout& layout);
    StageGroup readStagePlay(unsigned index, CxGameEntity::StagePlay& play);
    bool readRankRecord(CxGameEntity::CxRankRecord& record, const char* name);

    ccx::CCxValue64 digestOfHeader(const savedata::VersionLayout& layout) const;
    ccx::CCxValue64 digestOfRankSet(unsigned boardCount) const;
    ccx::CCxValue64 digestOfDuraPlay(const CxGameEntity::DuraPlay& play) const;
    ccx::CCxValue64 digestOfStagePlay(const CxGameEntity::StagePlay& play) const;

    CxGameEntity& m_entity;
    CxUserDefaultALC& m_store;
};
