// The short pass over the kept replays: the first one of every stage set (the files of all stages
// run in tests/replays_slow/). A change of the physics, the game layer or a set's layout that
// alters how its stages play out shows up here.
#include <set>

#include "stages/CxStageFactorySet.h"
#include "tests/replays/CommittedReplays.h"

namespace {

std::vector<std::string> firstOfEverySet() {
    std::vector<std::string> chosen;
    std::set<int> sets;
    for (const std::string& path : committedreplays::files()) {
        CxReplay replay;
        std::string error;
        if (!CxReplay::parse(committedreplays::textOf(path), replay, error)) {
            chosen.push_back(path);  // the test reports it
            continue;
        }
        if (sets.insert(CxStageFactorySet::getStageIdFromIndex(replay.stage) / 1000).second) chosen.push_back(path);
    }
    return chosen;
}

class CommittedReplay : public ::testing::TestWithParam<std::string> {};

TEST_P(CommittedReplay, PlaysToItsRecordedOutcome) {
    committedreplays::expectRecordedOutcome(GetParam());
}

INSTANTIATE_TEST_SUITE_P(FirstOfEverySet, CommittedReplay, ::testing::ValuesIn(firstOfEverySet()),
                         committedreplays::testNameOf);

}  // namespace
