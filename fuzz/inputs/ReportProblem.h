#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzzinput {

// For the fuzzers: a problem ends the run (printed, then abort, so libFuzzer keeps the input).
inline int abortOnProblem(const std::string& problem) {
    if (problem.empty()) return 0;
    std::fprintf(stderr, "fuzz check failed: %s\n", problem.c_str());
    std::abort();
}

}  // namespace fuzzinput
