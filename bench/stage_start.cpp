// Starting the heaviest stage (stage index 57, 1-based 58) on the null backend, in a 540 × 960 window:
// - cold: a fresh host (nothing decoded or cached), the stage built as a replay builds it, and its
//   first frame drawn;
// - retry: with the stage running, the frame in which the retry button is pressed (a new scene of the
//   same stage built, the fade to it begun, the frame drawn).
// Uses only interfaces the landed build (tag perf-baseline) has, so the same source measures it.
// Needs ZELLRUN_CONTENT_DIR (the generated content pack). Run from a Release build.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HeadlessHost.h"
#include "kit/CxReplay.h"
#include "kit/CxReplayPlayer.h"
#include "play/CxSceneVantoGame.h"

namespace {

constexpr uint32_t kHeaviestStage = 57;  // 0-based play order: the most draw calls of all
constexpr int kSettleFrames = 30;        // frames of play before the retry
constexpr int kFrameLimit = 120;         // a retry whose scene has not faded in by then is an error

bool usePack(benchmark::State& state) {
    const char* content = std::getenv("ZELLRUN_CONTENT_DIR");
    if (!content) {
        state.SkipWithError("ZELLRUN_CONTENT_DIR is not set");
        return false;
    }
    engine::FileUtils::getInstance()->setSearchPaths({std::string(content) + "/"});
    return true;
}

CxReplay heaviestStage() {
    CxReplay replay;
    replay.stage = kHeaviestStage;
    return replay;
}

void BM_StageColdStart_HeaviestStage(benchmark::State& state) {
    if (!usePack(state)) return;
    const CxReplay replay = heaviestStage();
    for (auto _ : state) {
        {
            engine::HeadlessHost host(
                engine::Size(static_cast<float>(replay.frameWidth), static_cast<float>(replay.frameHeight)));
            std::string error;
            CxSceneVantoGame* scene = CxReplayPlayer::startStage(replay, host, error);
            if (!scene) return state.SkipWithError(error.c_str());
            host.step();
            scene->release();
            state.PauseTiming();  // the host's teardown is not part of the start
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StageColdStart_HeaviestStage)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

// The frame in which the player presses retry is timed; the slowest of the frames after it, until
// the new scene has faded in, is the counter slowest_later_frame_ms.
void BM_StageRetry_HeaviestStage(benchmark::State& state) {
    if (!usePack(state)) return;
    const CxReplay replay = heaviestStage();
    double slowest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            engine::HeadlessHost host(
                engine::Size(static_cast<float>(replay.frameWidth), static_cast<float>(replay.frameHeight)));
            std::string error;
            CxSceneVantoGame* scene = CxReplayPlayer::startStage(replay, host, error);
            if (!scene) return state.SkipWithError(error.c_str());
            host.step(kSettleFrames);
            state.ResumeTiming();
            scene->goRetryStage();
            host.step();
            state.PauseTiming();
            engine::Director* director = engine::Director::getInstance();
            int frames = 1;
            for (; frames <= kFrameLimit && !dynamic_cast<CxSceneVantoGame*>(director->getRunningScene()); ++frames) {
                const auto begin = std::chrono::steady_clock::now();
                host.step();
                const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - begin;
                slowest = std::max(slowest, took.count());
            }
            const bool came = director->getRunningScene() != scene && frames <= kFrameLimit;
            scene->release();
            if (!came) return state.SkipWithError("the retried stage did not come");
        }
        state.ResumeTiming();
    }
    state.counters["slowest_later_frame_ms"] = slowest;
}
BENCHMARK(BM_StageRetry_HeaviestStage)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace
