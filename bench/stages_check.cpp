// The time of `zellrun-tool stages check` over every stage: each stage built by its factory into a
// game layer, settled, played 10 s untouched and checked (CxStageCheck::check), as the tool does.
// One iteration is the whole catalogue; the counter stages_passed shows the check's own verdict.
// Needs ZELLRUN_CONTENT_DIR (the generated content pack). Run from a Release build.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/FileUtils.h"
#include "engine/HeadlessHost.h"
#include "kit/CxStageCheck.h"
#include "stages/CxStageFactorySet.h"

namespace {

void BM_StagesCheckAll(benchmark::State& state) {
    const char* content = std::getenv("ZELLRUN_CONTENT_DIR");
    if (!content) {
        state.SkipWithError("ZELLRUN_CONTENT_DIR is not set");
        return;
    }
    engine::FileUtils::getInstance()->setSearchPaths({std::string(content) + "/"});
    int passed = 0;
    for (auto _ : state) {
        engine::HeadlessHost host(engine::Size(CxStageCheck::kWindowWidth, CxStageCheck::kWindowHeight));
        passed = 0;
        for (uint32_t index = 0; index < CxStageFactorySet::getStageCount(); ++index) {
            const CxStageCheck::Report report = CxStageCheck::check(host, index);
            passed += report.faults.empty() ? 1 : 0;
            benchmark::DoNotOptimize(report.cartons);
        }
    }
    state.counters["stages_passed"] = passed;
    // Seconds per stage, printed with a unit prefix ("80ms").
    state.counters["per_stage"] = benchmark::Counter(double(CxStageFactorySet::getStageCount()),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}
BENCHMARK(BM_StagesCheckAll)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
