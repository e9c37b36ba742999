// Every kept replay of tests/replays/, one test per stage: it must still come to the outcome and
// the grab count it was recorded with.
#include "tests/replays/CommittedReplays.h"

namespace {

class KeptReplay : public ::testing::TestWithParam<std::string> {};

TEST_P(KeptReplay, PlaysToItsRecordedOutcome) {
    committedreplays::expectRecordedOutcome(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Stages, KeptReplay, ::testing::ValuesIn(committedreplays::files()),
                         committedreplays::testNameOf);

}  // namespace
