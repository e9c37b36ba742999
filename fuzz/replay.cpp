// Reads arbitrary bytes as a replay. Refusals name their line and change nothing; an accepted
// replay keeps the format's promises and reads back equal from its own text.
#include "fuzz/inputs/FuzzInputs.h"
#include "fuzz/inputs/ReportProblem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzinput::abortOnProblem(fuzzinput::checkReplay(data, size));
}
