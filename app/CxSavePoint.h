#pragma once

// Where the game saves its progress: leaving for the background, a cleared stage, the tour ending,
// a backup about to be restored. A save that cannot be written (a full or read-only disk) keeps the
// progress in memory, still to be saved, and the next save point tries again; the player is told
// once on screen (CxNodeSaveNotice), and told again only after a save has gone through since.
// A start-up backup copy that could not be written is tried again at each save point, before the
// save replaces the file it copies.
class CxSavePoint {
public:
    // The backup slot written once, on the first start of this version, and the one refreshed at
    // every start.
    static constexpr int kSnapshotSlot = 3;
    static constexpr int kStartUpSlot = 1;

    static CxSavePoint m_thisGlobal;

    // Told by the splash once its backup steps are done: whether the save was read, and whether
    // one copy was written. When a save was read and is there to copy but no copy was written, the
    // copy is owed.
    void setStartUpBackupResult(bool isLoaded, bool isBackupDone);
    // Makes an owed start-up copy: the snapshot when it is missing, else the start-up copy.
    void retryStartUpBackup();
    // A save point: the owed start-up copy, then the progress model's save(). When the save could
    // not be written, the notice is shown unless it was already. A save the model refuses by its
    // rules (before the first load, or while a damaged save is protected) is not a failure to tell.
    // The result of the model's save().
    bool save();

    bool m_startUpBackupOwed = false;
    bool m_failureTold = false;  // the notice was shown, and no save has gone through since
};
