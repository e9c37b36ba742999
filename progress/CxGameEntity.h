#pragma once
#include <memory>
#include <string>
#include <vector>

class CxUserDefaultALC;

// The game's single record of progress and the rules that change it: per-stage records, world and
// overall totals, the Dura records and the present Dura run, the last result, the leaderboard values
// waiting for submission and the small settings. It also keeps its save slots and backups and
// decides what a missing or damaged file means; CxSaveFile writes and reads the file itself.
class CxGameEntity {
public:
    struct WorldPlay {
        unsigned shownEnding;
        unsigned score;
        unsigned star5;
        unsigned stars;
        unsigned clearedCount;
        unsigned tryCount;
        unsigned unlocked;
    };

    struct StagePlay {
        unsigned stageId;
        unsigned playCount;
        unsigned clearCount;
        unsigned unlock;
        unsigned highScore;
        unsigned highRank;
    };

    struct DuraPlay {
        unsigned playCount;
        unsigned highClearStage;
        unsigned highTotalScore;
        unsigned highTotalRank;
        unsigned preHighClearStage;
        unsigned preHighTotalScore;
        unsigned preHighTotalRank;
        unsigned curTryCount;
        unsigned curSuccessCount;
        unsigned curLeftOwnGame;
        unsigned curClearStage;
        unsigned curTotalScore;
        unsigned curTotalRank;
    };

    struct Result {
        unsigned touchCount;
        unsigned clearStage;
        unsigned score;
        unsigned rank;
        unsigned prevHighClearStage;
        unsigned prevHighScore;
        unsigned prevHighRank;
        unsigned stageScore;
        unsigned gainedOwnGame;
    };

    struct CxRankRecord {
        unsigned synced;
        unsigned value;
    };

    // What went wrong in the last load of a file, for the tools; the game only needs the result.
    enum class LoadFailure { None, Unreadable, Version, Header, Dura, Stage };
    struct LoadReport {
        LoadFailure failure = LoadFailure::None;
        unsigned version = 0;
        unsigned stageIndex = 0;     // the stage group that failed, with LoadFailure::Stage
        bool rankSetReset = false;   // the rank set failed and only the rank records were reset
    };

    static constexpr int kGameKindNone = 0;
    static constexpr int kGameKindTour = 1;
    static constexpr int kGameKindDura = 2;
    static constexpr unsigned kNone = static_cast<unsigned>(-1);
    static constexpr unsigned kRankBoardCount = 8;

    static CxGameEntity m_thisGlobal;

    CxGameEntity();
    virtual ~CxGameEntity();
    CxGameEntity(const CxGameEntity&) = delete;
    CxGameEntity& operator=(const CxGameEntity&) = delete;

    // Lifecycle and settings.
    void resetAllData();
    void resetAllDataAndUnProtect();
    // resetAllDataAndUnProtect, and the data counts as never loaded, so that `save` refuses to write
    // it until the next load: a made-up progress to try stages in (the replay player).
    void resetAllDataUnsaved();
    void setEnabledSound(bool enabled);
    void setEnabledMusic(bool enabled);
    void incBootCount();
    bool isFirstStart() const;
    bool isVisibleValueMode() const;

    // Review prompt.
    bool isNeedRequestReview() const;
    void setRequestedReview();
    void incRequestReview();
    void setShownReview();
    bool isShownReview() const;
    void setDeniedReview();

    // Advertisements and the pass button.
    bool isVisibleAdOnFailed() const;
    bool isVisibleAdOnResult() const;
    void incFailedCount();
    void resetFailedCount();
    bool isVisiblePass() const;

    // Worlds and stages.
    const WorldPlay* getWorldPlay(unsigned world) const;
    bool isUnlockWorld(unsigned world) const;
    bool isClearedWorld(unsigned world) const;
    bool unlockWorld();
    const StagePlay* getStagePlay(unsigned index) const;
    bool isUnlockStage(unsigned index) const;
    // Unlocks the stage whatever the progress, for the hosts that open any stage; false when there
    // is no stage at `index`.
    bool unlockStage(unsigned index);
    int getNextStage() const;
    unsigned getPlayCount() const;
    void setSelectedStage(unsigned index);

    // Game and stage flow.
    bool setStartVantoGame(unsigned kind);
    void setEndVantoGame();
    bool setStartStage(unsigned index);
    void setEndStage();
    void setFailedStage();
    void setCompletedStage(unsigned touchCount);
    unsigned getScoreRank(unsigned& rank, unsigned touchCount) const;
    bool updateTotal(bool updateRecords);
    bool isEnableEnding() const;
    int setShownTourEnding();

    // Dura run.
    bool isUnlockDuraGame() const;
    bool isRetryOnDuraGame() const;
    bool isContinueDuraGame() const;
    bool isGameOverDuraGame() const;
    void resetDuraGame();
    // A run under way whose last stage was cleared, with one own game left: the next start of a
    // stage past the first costs no own game (the replay player's start inside a run).
    void setDuraRunUnderWay();

    // Leaderboard values.
    void updateRankRecord();
    int getRecordForRanking(unsigned board) const;
    bool setSyncedRecordForRanking(unsigned board, unsigned unused);
    int getRecordForRanking2nd(unsigned which) const;
    void resetRankRecordData();

    // Save slots, loading and backups; CxSaveFile writes and reads the file.
    static std::string getSaveFileName(int slot);
    static std::string getSavePath(int slot);
    bool isExistStore(int slot) const;
    bool save(int slot);
    bool save();
    bool load(int slot);
    // Loads the file at `path` as `load` does with a slot's file; never writes anything. `report`
    // (optional) tells which part of the file failed.
    bool loadFile(const std::string& path, LoadReport* report = nullptr);
    bool saveBackup(int slot);
    bool loadBackup(int slot);
    // Removes the temporary files that saves and backup copies cut short left beside the slots'
    // files (see ccx::removeStaleTemporaryFiles); run at start-up, before the save is read.
    void removeStaleSaveFiles() const;
    // The 16-character pass code the ciphered keys are made with (a build setting).
    static const char* getSavePassCode();

    std::unique_ptr<CxUserDefaultALC> m_store;
    int m_gameKind;
    int m_worldIndex;
    unsigned m_stageIndex;
    unsigned m_failedCount;
    WorldPlay m_total;
    Result m_result;
    bool m_reviewRequested;
    bool m_loaded;
    bool m_protected;
    bool m_dirty;
    std::vector<WorldPlay> m_worldPlays;
    std::vector<StagePlay> m_stagePlays;
    DuraPlay m_duraPlay;
    unsigned m_bootCount;
    unsigned m_requestReview;
    unsigned m_enabledSound;
    unsigned m_enabledMusic;
    unsigned m_tweetedScore;
    int m_selectedStage;
    CxRankRecord m_rankRecords[kRankBoardCount];

private:
    void setCompletedStageOnTour(unsigned touchCount);
    void setCompletedStageOnDura(unsigned touchCount);
    void clearPresentDuraRun();
    static void resetResult(Result& result);
    void resetStagePlay(unsigned index, StagePlay& play) const;
    static bool isClearedStagePlay(const StagePlay& play);
};
