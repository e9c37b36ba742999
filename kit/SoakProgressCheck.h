#pragma once
#include <string>
#include <vector>

class CxGameEntity;

// The progress model's rules that hold whatever the player does, checked after every frame:
// - the totals and records never fall: overall and per-world score, five-star count, stars,
//   cleared count and tries, world flags, each stage's starts, clears, unlock, best score and rank,
//   the Dura records and the boot count;
// - no stage is unlocked that the rules do not allow: stage 0, the first stage of an open world,
//   or a stage within reach of a cleared stage before it (three ahead in world 0; in world 1 two
//   once world 0 is cleared, else one; never past a tutorial stage);
// - world 1 is open only once 50 stages of world 0 or one of its own stages are cleared.
// A restored backup or a reset legitimately replaces the progress: rebase() then takes the new
// progress as the baseline.
class SoakProgressCheck {
public:
    void rebase(const CxGameEntity& model);
    // Appends one line per rule broken since the last check; a stage unlocked against the rules is
    // reported once, until it is allowed again.
    void check(const CxGameEntity& model, std::vector<std::string>& violations);

private:
    std::vector<unsigned> m_values;
    std::vector<bool> m_unlockReported;
    bool m_worldReported = false;
};
