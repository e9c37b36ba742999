// Reads arbitrary bytes as a property list, and as an atlas through the sprite-frame cache. Refusals
// say why and give nothing; frames taken from an atlas have finite rectangles of non-negative size.
#include "fuzz/inputs/FuzzInputs.h"
#include "fuzz/inputs/ReportProblem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzinput::abortOnProblem(fuzzinput::checkPlist(data, size));
}
