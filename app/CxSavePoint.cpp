/*
 * Wraps the progress model's save with two flags kept between calls: a start-up copy still owed,
 * and a failure already shown.
 */
#include "app/CxSavePoint.h"

#include "app/CxNodeSaveNotice.h"
#include "progress/CxGameEntity.h"

CxSavePoint CxSavePoint::m_thisGlobal;

namespace {

constexpr int kSaveSlot = 0;

}  // namespace

void CxSavePoint::setStartUpBackupResult(bool isLoaded, bool isBackupDone) {
    m_startUpBackupOwed = isLoaded && !isBackupDone && CxGameEntity::m_thisGlobal.isExistStore(kSaveSlot);
}

void CxSavePoint::retryStartUpBackup() {
    if (!m_startUpBackupOwed) return;
    CxGameEntity& model = CxGameEntity::m_thisGlobal;
    // The second slot is tried only when the first fails, and one success settles the debt.
    m_startUpBackupOwed = !model.saveBackup(kSnapshotSlot) && !model.saveBackup(kStartUpSlot);
}

bool CxSavePoint::save() {
    retryStartUpBackup();
    CxGameEntity& model = CxGameEntity::m_thisGlobal;
    if (model.save()) {
        m_failureTold = false;
        return true;
    }
    const bool refused = model.m_protected || !model.m_loaded;
    // If the notice cannot be shown, the flag stays false and the next failed save tries again.
    if (!refused && !m_failureTold) m_failureTold = CxNodeSaveNotice::showOnRunningScene();
    return false;
}
