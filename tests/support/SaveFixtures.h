#pragma once
#include <string>

#include "progress/CxGameEntity.h"

namespace testsupport {

// Gives every saved field of the entity a distinct, non-default value (stage records, Dura
// records, leaderboard records, header settings, both worlds' ending flags); `salt` varies them.
void fillRichProgress(CxGameEntity& e, unsigned salt = 0);

// The saved fields in which `actual` differs from `expected`, one line each; empty when equal.
// With `ignoreRankRecords` the leaderboard records are left out of the comparison.
std::string savedDataDifference(const CxGameEntity& expected, const CxGameEntity& actual,
                                bool ignoreRankRecords = false);

// True when the entity holds exactly the state of a reset (what a failed load leaves).
bool holdsResetData(const CxGameEntity& e);

}  // namespace testsupport
