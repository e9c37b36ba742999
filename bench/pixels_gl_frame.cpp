// A frame of the heaviest stage (stage index 57, 1-based 58) drawn through the GL backend in a
// 540 × 960 window: Mesa's software rasteriser on four threads (LP_NUM_THREADS=4, set before the
// context is made), the stage started as a replay starts it and settled for a second, then one frame
// per iteration, finished (glFinish) before the clock stops. Wall time: the rasteriser's threads do
// most of the work; the processor time of every thread of the process per frame is the counter
// all_threads_cpu_ms, steadier than the wall time on a busy machine.
// Uses only interfaces the landed build (tag perf-baseline) has, so the same source measures it.
// Needs ZELLRUN_CONTENT_DIR (the generated content pack). Run from a Release build.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>
#include <sys/resource.h>

#include <cstdlib>
#include <string>

#include "engine/FileUtils.h"
#include "engine/HeadlessHost.h"
#include "engine/gl/HeadlessGl.h"
#include "kit/CxReplay.h"
#include "kit/CxReplayPlayer.h"
#include "play/CxSceneVantoGame.h"

namespace {

// User and system time of every thread of the process so far.
double processCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

constexpr uint32_t kHeaviestStage = 57;  // 0-based play order: the most draw calls of all
constexpr int kSettleFrames = 60;
constexpr const char* kRasteriserThreads = "4";

void BM_GlFrame_HeaviestStage(benchmark::State& state) {
    const char* content = std::getenv("ZELLRUN_CONTENT_DIR");
    if (!content) return state.SkipWithError("ZELLRUN_CONTENT_DIR is not set");
    engine::FileUtils::getInstance()->setSearchPaths({std::string(content) + "/"});
    setenv("LP_NUM_THREADS", kRasteriserThreads, 1);
    CxReplay replay;
    replay.stage = kHeaviestStage;
    engine::gl::HeadlessGl offscreen;  // before the host, which deletes the backend
    engine::HeadlessHost host(
        engine::Size(static_cast<float>(replay.frameWidth), static_cast<float>(replay.frameHeight)));
    if (!offscreen.install(host)) return state.SkipWithError(("no EGL context: " + offscreen.getError()).c_str());
    std::string error;
    CxSceneVantoGame* scene = CxReplayPlayer::startStage(replay, host, error);
    if (!scene) return state.SkipWithError(error.c_str());
    host.step(kSettleFrames);
    glFinish();
    const double cpuBefore = processCpuMs();
    for (auto _ : state) {
        host.step();
        glFinish();
    }
    state.counters["all_threads_cpu_ms"] = (processCpuMs() - cpuBefore) / double(state.iterations());
    scene->release();
}
BENCHMARK(BM_GlFrame_HeaviestStage)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace
