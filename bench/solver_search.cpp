// The time of one search of the stage-solving bot (zellrun-tool stages solve) on a big stage: the
// first stage of the catalogue with at least 30 cartons, named in the label. The counters give the
// frames the search played in all its branches, the frames per second, and the outcome (cleared,
// grabs against touchPar). Needs ZELLRUN_CONTENT_DIR (the generated content pack). Run from a Release
// build; one search takes a minute or two.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "stages/CxStageFactorySet.h"
#include "stages/CxStageMeta.h"
#include "kit/StageSolve.h"

namespace {

constexpr int kBigStage = 30;

int cartonsOf(const CxStageMeta* meta) {
    int cartons = 0;
    for (const CxStageCarton* c = meta->cartons; c && c->classId != 0; ++c) ++cartons;
    return cartons;
}

void BM_SolverSearchBigStage(benchmark::State& state) {
    const char* content = std::getenv("ZELLRUN_CONTENT_DIR");
    if (!content) {
        state.SkipWithError("ZELLRUN_CONTENT_DIR is not set");
        return;
    }
    long stage = -1;
    for (uint32_t index = 0; index < CxStageFactorySet::getStageCount() && stage < 0; ++index)
        if (cartonsOf(CxStageFactorySet::getStageMeta(index)) >= kBigStage) stage = index;
    if (stage < 0) {
        state.SkipWithError("no stage has 30 cartons");
        return;
    }
    const CxStageMeta* meta = CxStageFactorySet::getStageMeta(uint32_t(stage));
    stagesolve::Solution solution;
    long frames = 0;
    for (auto _ : state) {
        std::string error;
        if (!stagesolve::solveStage(unsigned(stage), std::string(content) + "/", solution, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        frames += solution.frames;
    }
    state.SetLabel("stage " + std::to_string(stage) + ", " + std::to_string(cartonsOf(meta)) + " cartons");
    state.counters["frames"] = double(solution.frames);
    state.counters["frames_per_second"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
    state.counters["cleared"] = solution.cleared ? 1 : 0;
    state.counters["grabs"] = solution.grabs;
    state.counters["touchPar"] = meta->touchPar;
}
BENCHMARK(BM_SolverSearchBigStage)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
