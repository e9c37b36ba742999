// Reads arbitrary bytes as a bitmap-font description. Refusals say why; an accepted font has its
// pages, glyphs on them with finite metrics, and lays text out as a label does.
#include "fuzz/inputs/FuzzInputs.h"
#include "fuzz/inputs/ReportProblem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzinput::abortOnProblem(fuzzinput::checkBitmapFont(data, size));
}
