// The draw calls per frame of every stage's game scene (null backend, the window of a 540 × 960
// phone): each stage started as a replay starts it, then its first 120 frames, the settle and the
// first moves of the heap. One iteration is the whole catalogue. Counters: the most draw calls any
// frame of any stage took (draw_calls), the stage that took them (heaviest_stage, 1 to 147 in play
// order), and the mean over all stages of each stage's most (mean_draw_calls).
// Needs ZELLRUN_CONTENT_DIR (the generated content pack). Run from a Release build.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HeadlessHost.h"
#include "engine/Renderer.h"
#include "kit/CxReplay.h"
#include "kit/CxReplayPlayer.h"
#include "play/CxSceneVantoGame.h"
#include "stages/CxStageFactorySet.h"

namespace {

constexpr int kFrames = 120;

// The most draw calls of one frame of stage `index`; -1 when the stage does not start.
int mostDrawCalls(uint32_t index) {
    CxReplay replay;
    replay.stage = index;
    engine::HeadlessHost host(
        engine::Size(static_cast<float>(replay.frameWidth), static_cast<float>(replay.frameHeight)));
    std::string error;
    CxSceneVantoGame* scene = CxReplayPlayer::startStage(replay, host, error);
    if (!scene) return -1;
    int most = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        host.step();
        most = std::max(most, static_cast<int>(engine::Director::getInstance()->getRenderer()->getDrawnBatches()));
    }
    scene->release();
    return most;
}

void BM_StageDrawCallsAll(benchmark::State& state) {
    const char* content = std::getenv("ZELLRUN_CONTENT_DIR");
    if (!content) return state.SkipWithError("ZELLRUN_CONTENT_DIR is not set");
    engine::FileUtils::getInstance()->setSearchPaths({std::string(content) + "/"});
    int most = 0;
    uint32_t heaviest = 0;
    double sum = 0;
    for (auto _ : state) {
        most = 0;
        sum = 0;
        for (uint32_t index = 0; index < CxStageFactorySet::getStageCount(); ++index) {
            const int calls = mostDrawCalls(index);
            if (calls < 0) {
                return state.SkipWithError(("stage " + std::to_string(index + 1) + " does not start").c_str());
            }
            sum += calls;
            if (calls > most) {
                most = calls;
                heaviest = index;
            }
        }
    }
    state.counters["draw_calls"] = most;
    state.counters["heaviest_stage"] = heaviest + 1;
    state.counters["mean_draw_calls"] = sum / CxStageFactorySet::getStageCount();
}
BENCHMARK(BM_StageDrawCallsAll)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
