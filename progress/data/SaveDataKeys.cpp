#include "progress/data/SaveDataKeys.h"

namespace savedata {

// A backup's name is "UserDefault_bkon_" + its code as "%08x" + ".xml": 0xFBA00000 start-up copy,
// 0xFB100001 backup page, 0x00020002 snapshot of data version 2.2 (slots 3 and 6), 0x00020000 and
// 0x00020001 snapshots of 2.0 and 2.1 (read only).
const char* const kSlotFileNames[kSlotCount] = {
    "UserDefault.xml",
    "UserDefault_bkon_fba00000.xml",
    "UserDefault_bkon_fb100001.xml",
    "UserDefault_bkon_00020002.xml",
    "UserDefault_bkon_00020000.xml",
    "UserDefault_bkon_00020001.xml",
    "UserDefault_bkon_00020002.xml",
};

const char* const kBoardNames[kBoardCount] = {
    "total_score",   "total_star5",   "world00_score", "world00_star5",
    "world01_score", "world01_star5", "dura_stage",    "dura_score",
};

using Dura = CxGameEntity::DuraPlay;
// Each row ties a key to a member pointer, so one loop over the rows can reach the fields as
// `play.*key.field`.
const DuraKey kDuraKeys[kDuraKeyCount] = {
    {"play_count", &Dura::playCount},
    {"high_clear_stage", &Dura::highClearStage},
    {"high_total_score", &Dura::highTotalScore},
    {"high_total_rank", &Dura::highTotalRank},
    {"pre_high_clear_stage", &Dura::preHighClearStage},
    {"pre_high_total_score", &Dura::preHighTotalScore},
    {"pre_high_total_rank", &Dura::preHighTotalRank},
    {"cur_try_count", &Dura::curTryCount},
    {"cur_success_count", &Dura::curSuccessCount},
    {"cur_left_own_game", &Dura::curLeftOwnGame},
    {"cur_clear_stage", &Dura::curClearStage},
    {"cur_total_score", &Dura::curTotalScore},
    {"cur_total_rank", &Dura::curTotalRank},
};

using Stage = CxGameEntity::StagePlay;
// With the stage prefix for index 12, "high_score" becomes "stg0012_high_score".
const StageKey kStageKeys[kStageKeyCount] = {
    {"stage_id", &Stage::stageId},     {"play_count", &Stage::playCount}, {"clear_count", &Stage::clearCount},
    {"unlock", &Stage::unlock},        {"high_score", &Stage::highScore}, {"high_rank", &Stage::highRank},
};

}  // namespace savedata
