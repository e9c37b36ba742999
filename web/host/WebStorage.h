#pragma once
#include <string>

namespace web {

// The save folder in the browser's persistent storage. The page mounts the folder on IndexedDB
// (IDBFS) and reads it back before the game starts (page/storage.js); the game writes its files
// there as everywhere, all or nothing (ccx::writeFileAtomically: a temporary file renamed over the
// old one). The folder's in-memory files reach the browser's storage only through a sync, which the
// page makes as one IndexedDB transaction: it lands whole or not at all. Syncs are asked for only
// between frames, so no temporary file of a write cut short is ever among them.
class WebStorage {
public:
    explicit WebStorage(std::string folder) : m_folder(std::move(folder)) {}

    // Asks the page to sync when the folder's files (names, sizes, modification times) differ from
    // those at the last sync asked for. Called after every frame and right after the background notice.
    void syncIfChanged();

private:
    std::string listing() const;

    std::string m_folder;
    std::string m_synced;
};

}  // namespace web
