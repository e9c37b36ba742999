// Loads arbitrary bytes as a save file. A load either fails and leaves reset, protected data, or
// succeeds; data that loaded saves again and loads back to the same values.
#include "fuzz/inputs/FuzzInputs.h"
#include "fuzz/inputs/ReportProblem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzinput::abortOnProblem(fuzzinput::checkSaveLoad(data, size));
}
