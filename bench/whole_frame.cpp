// The whole frame of the heaviest stage (scheduler, actions, the game layer, drawing into the null
// backend, at the 540 × 960 window of a replay) against the bare Box2D step of the same world, the
// two alternating in blocks of frames within every iteration. The stage is started twice from the
// same replay start: the first copy's scene only keeps its world, which is stepped bare; the second
// runs as the game. Both advance one step per frame, so they stay alike.
//   BM_WholeFrame_Awake: sleeping off in both worlds, so every step simulates the whole heap.
//   BM_WholeFrame_Settled: sleeping on, measured after the heap has come to rest.
// Counters: frame_us and bare_us (processor time per frame and per bare step, every thread of the
// process), x_bare (their ratio), awake_bodies (bodies awake at the end).
// Written against what the perf-baseline build already has (the headless host, the replay player's
// stage start, the game layer's world), so that bench/report.sh builds and runs it there too.
// Needs ZELLRUN_CONTENT_DIR (the generated content pack). Run from a Release build.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/FileUtils.h"
#include "engine/HeadlessHost.h"
#include "kit/CxReplay.h"
#include "kit/CxReplayPlayer.h"
#include "play/CxLayerVantoGame.h"
#include "play/CxSceneVantoGame.h"

namespace {

// Stage index 57 (58 in play order): the most draw calls of any stage (BM_StageDrawCallsAll).
constexpr unsigned kHeaviestStage = 57;
// The game layer's step (play/CxLayerVantoGame.cpp): 1/60 s, 8 velocity and 3 position iterations.
constexpr float kStepSeconds = 1.0f / 60.0f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Frames each side runs in turn within one iteration: long enough that reading the clock costs
// nothing beside them, short enough that the machine's load falls on both sides alike.
constexpr int kBlockFrames = 16;
// Frames before measuring: the stage's banner and opening actions are over; with sleeping on, the
// heap has long come to rest (ten seconds).
constexpr int kLeadFrames = 600;
// The benchmark's time is a frame's; each iteration runs kBlockFrames of them and as many bare steps,
// so this much frame time takes some kBlockFrames times as long to measure.
constexpr double kMinFrameSeconds = 0.1;

// Processor time of the whole process, every thread included.
double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

enum class Sleeping { kOff, kOn };

void runWholeFrame(benchmark::State& state, Sleeping sleeping) {
    const bool allowSleeping = sleeping == Sleeping::kOn;
    const char* content = std::getenv("ZELLRUN_CONTENT_DIR");
    if (!content) return state.SkipWithError("ZELLRUN_CONTENT_DIR is not set");
    engine::FileUtils::getInstance()->setSearchPaths({std::string(content) + "/"});
    CxReplay replay;
    replay.stage = kHeaviestStage;
    engine::HeadlessHost host(
        engine::Size(static_cast<float>(replay.frameWidth), static_cast<float>(replay.frameHeight)));
    std::string error;
    CxSceneVantoGame* bare = CxReplayPlayer::startStage(replay, host, error);
    CxSceneVantoGame* played = bare ? CxReplayPlayer::startStage(replay, host, error) : nullptr;
    if (!played) {
        if (bare) bare->release();
        return state.SkipWithError(error.c_str());
    }
    b2World* bareWorld = bare->m_gameLayer->m_world;
    b2World* playedWorld = played->m_gameLayer->m_world;
    bareWorld->SetAllowSleeping(allowSleeping);
    playedWorld->SetAllowSleeping(allowSleeping);
    for (int frame = 0; frame < kLeadFrames; ++frame) {
        host.step();
        bareWorld->Step(kStepSeconds, kVelocityIterations, kPositionIterations);
    }

    double frameSeconds = 0;
    double bareSeconds = 0;
    for (auto _ : state) {
        double start = processCpuSeconds();
        host.step(kBlockFrames);
        const double frames = processCpuSeconds() - start;
        start = processCpuSeconds();
        for (int i = 0; i < kBlockFrames; ++i) bareWorld->Step(kStepSeconds, kVelocityIterations, kPositionIterations);
        bareSeconds += processCpuSeconds() - start;
        frameSeconds += frames;
        state.SetIterationTime(frames / kBlockFrames);
    }
    const double steps = static_cast<double>(state.iterations()) * kBlockFrames;
    state.counters["frame_us"] = 1e6 * frameSeconds / steps;
    state.counters["bare_us"] = 1e6 * bareSeconds / steps;
    state.counters["x_bare"] = bareSeconds > 0 ? frameSeconds / bareSeconds : 0;
    int awake = 0;
    for (const b2Body* body = playedWorld->GetBodyList(); body; body = body->GetNext()) awake += body->IsAwake();
    state.counters["awake_bodies"] = awake;
    state.counters["bodies"] = playedWorld->GetBodyCount();
    played->release();
    bare->release();
}

void BM_WholeFrame_Awake(benchmark::State& state) {
    runWholeFrame(state, Sleeping::kOff);
}

void BM_WholeFrame_Settled(benchmark::State& state) {
    runWholeFrame(state, Sleeping::kOn);
}

}  // namespace

BENCHMARK(BM_WholeFrame_Awake)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(kMinFrameSeconds);
BENCHMARK(BM_WholeFrame_Settled)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(kMinFrameSeconds);
