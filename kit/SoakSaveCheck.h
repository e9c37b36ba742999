#pragma once
#include <string>
#include <vector>

#include <sys/types.h>

class CxGameEntity;

// Watches the save slots the game writes (the save data, the start-up backup, the backup page's
// backup, the snapshot). After every write it loads the file with a reader of its own, which must
// succeed; a write of the save data must also hold the progress as the game has it in memory.
class SoakSaveCheck {
public:
    SoakSaveCheck();

    // Looks at the files after a frame; appends one line per file that does not load or does not
    // match. `compare` false skips the comparison with the model (a frame in which the player
    // replaced the progress right after saving it).
    void check(const CxGameEntity& model, bool compare, std::vector<std::string>& violations);
    // Saves of the save data seen so far (at most one per frame).
    int saves() const { return m_saves; }

private:
    struct Stamp {
        bool exists = false;
        ino_t inode = 0;
        long long modified = 0;  // nanoseconds
        off_t size = 0;
        bool operator==(const Stamp& o) const {
            return exists == o.exists && inode == o.inode && modified == o.modified && size == o.size;
        }
    };
    static Stamp stampOf(const std::string& path);

    std::vector<int> m_slots;
    std::vector<Stamp> m_stamps;
    int m_saves = 0;
};
