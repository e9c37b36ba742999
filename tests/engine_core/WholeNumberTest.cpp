// The one reader of whole numbers behind every command line and the replay format: digits only,
// within the range asked for, and the same answer for every mistake.
#include "engine/WholeNumber.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace {

// Both ends of the range belong to it: with lo 0 and hi 146, "146" is accepted and "147" is
// refused.
struct NumberCase {
    const char* text;
    uint64_t lo;
    uint64_t hi;
    bool accepted;
    uint64_t value;  // when accepted
};

// GoogleTest prints a failing parameter through this operator. The quotes make an empty word or a
// stray space visible.
std::ostream& operator<<(std::ostream& out, const NumberCase& c) {
    return out << "'" << c.text << "' in [" << c.lo << ", " << c.hi << "]";
}

class WholeNumber : public testing::TestWithParam<NumberCase> {};

TEST_P(WholeNumber, ReadsDigitsOnlyWithinTheRange) {
    const NumberCase& c = GetParam();
    // No accepted case has the value 77, so an output that was written can be told from one left
    // alone.
    uint64_t value = 77;
    EXPECT_EQ(engine::parseWholeNumber(c.text, c.lo, c.hi, value), c.accepted);
    EXPECT_EQ(value, c.accepted ? c.value : 77u) << "a refused word leaves the value as it was";
}

// The last digits matter in the overflow cases: 18446744073709551616 is 2 to the power of 64 and
// would wrap to 0, which lies inside its range. The word with many leading zeros shows that length
// alone is no sign of overflow, and "007" that a leading zero does not mean octal.
INSTANTIATE_TEST_SUITE_P(
    Words, WholeNumber,
    testing::Values(
        NumberCase{"0", 0, 146, true, 0}, NumberCase{"146", 0, 146, true, 146}, NumberCase{"147", 0, 146, false, 0},
        NumberCase{"1", 1, 147, true, 1}, NumberCase{"0", 1, 147, false, 0}, NumberCase{"007", 0, 146, true, 7},
        NumberCase{"", 0, 146, false, 0}, NumberCase{"abc", 0, 146, false, 0}, NumberCase{"1e3", 0, 5000, false, 0},
        NumberCase{"3.5", 0, 146, false, 0}, NumberCase{"-1", 0, 146, false, 0}, NumberCase{"+5", 0, 146, false, 0},
        NumberCase{"5 ", 1, 64, false, 0}, NumberCase{" 5", 1, 64, false, 0}, NumberCase{"0x10", 0, 146, false, 0},
        NumberCase{"12abc", 0, 146, false, 0}, NumberCase{"9", 0, 5, false, 0},
        NumberCase{"4294967295", 0, UINT32_MAX, true, UINT32_MAX},
        NumberCase{"4294967296", 0, UINT32_MAX, false, 0},
        NumberCase{"18446744073709551615", 0, UINT64_MAX, true, UINT64_MAX},
        NumberCase{"18446744073709551616", 0, UINT64_MAX, false, 0},
        NumberCase{"2147483647", 0, 216000, false, 0},
        NumberCase{"000000000000000000000000000042", 0, 100, true, 42},
        NumberCase{"99999999999999999999999999999", 0, UINT64_MAX, false, 0}));

TEST(WholeNumberMistake, NamesTheOptionTheRangeAndTheWord) {
    EXPECT_EQ(engine::wholeNumberMistake("--stage", "abc", 0, 146),
              "--stage takes a whole number from 0 to 146, not 'abc'");
    // An empty word still appears, as a pair of quotes, so the message keeps its shape.
    EXPECT_EQ(engine::wholeNumberMistake("--jobs", "", 1, 64), "--jobs takes a whole number from 1 to 64, not ''");
}

}  // namespace
