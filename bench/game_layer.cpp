// The game layer's frame on a heap of 60 cartons (six towers of ten: 54 normal, 6 alien cartons) on
// the wide ground slab, against the bare Box2D world stepping the same bodies, and the 120-step
// settle before play. Sleeping is off so that every frame simulates the whole heap. The game
// layer's counter ratio_to_bare is its time per frame over the bare world's (goal: at most 1.15).
// Needs ZELLRUN_CONTENT_DIR (the generated content pack).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/HeadlessHost.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "physics/CxBarrierGround500.h"
#include "physics/CxCartonAlien.h"
#include "physics/CxCartonNormal.h"
#include "play/CxLayerVantoGame.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kColumns = 6;
constexpr int kRows = 10;
constexpr float kColumnSpacing = 0.85f;
constexpr float kCartonHeight = 0.72f;

double g_bareSecondsPerFrame = 0;

class Field {
public:
    Field() {
        host.getView()->setDesignResolutionSize(640, 1024, engine::ResolutionPolicy::SHOW_ALL);
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        host.step();
        const char* dir = std::getenv("ZELLRUN_CONTENT_DIR");
        if (!dir) return;
        engine::FileUtils::getInstance()->setSearchPaths({std::string(dir) + "/"});
        loaded = true;
        for (const char* atlas : {"game_carton.plist", "game_ui_01.plist", "game_ui_txt.plist", "game_scene00.plist"}) {
            loaded = engine::SpriteFrameCache::getInstance()->addAtlas(atlas) && loaded;
        }
    }

    // A fresh layer holding the slab and the heap, not yet settled.
    CxLayerVantoGame* build() {
        if (layer) layer->removeFromParent();
        layer = CxLayerVantoGame::create();
        if (!layer) return nullptr;
        layer->setPosition(320, 512);
        scene->addChild(layer);
        layer->m_world->SetAllowSleeping(false);
        CxBarrierGround500* ground = CxBarrierGround500::create();
        ground->setup(layer, 0, -2, 0, engine::Color3B::WHITE);
        float top = -2;
        for (b2Fixture* f = ground->m_body->GetFixtureList(); f; f = f->GetNext()) {
            top = std::max(top, f->GetAABB(0).upperBound.y);
        }
        int placed = 0;
        for (int row = 0; row < kRows; ++row) {
            const float left = -(kColumns - 1) * kColumnSpacing / 2;
            for (int column = 0; column < kColumns; ++column, ++placed) {
                const float x = left + column * kColumnSpacing;
                const float y = top + kCartonHeight / 2 + row * kCartonHeight;
                CxCarton* carton = placed % 10 == 9 ? static_cast<CxCarton*>(CxCartonAlien::create())
                                                    : static_cast<CxCarton*>(CxCartonNormal::create());
                carton->setup(layer, x, y, 0);
            }
        }
        return layer;
    }

    engine::HeadlessHost host;
    engine::Scene* scene = nullptr;
    CxLayerVantoGame* layer = nullptr;
    bool loaded = false;
};

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_BareWorldStep(benchmark::State& state) {
    Field field;
    if (!field.loaded || !field.build()) return state.SkipWithError("content pack missing");
    field.layer->start();
    b2World* world = field.layer->m_world;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) world->Step(kStep, 8, 3);
    g_bareSecondsPerFrame = secondsSince(start) / static_cast<double>(state.iterations());
    state.counters["bodies"] = world->GetBodyCount();
}

void BM_GameLayerFrame(benchmark::State& state) {
    Field field;
    if (!field.loaded || !field.build()) return state.SkipWithError("content pack missing");
    CxLayerVantoGame* layer = field.layer;
    layer->start();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) layer->update(kStep);
    const double perFrame = secondsSince(start) / static_cast<double>(state.iterations());
    if (g_bareSecondsPerFrame > 0) state.counters["ratio_to_bare"] = perFrame / g_bareSecondsPerFrame;
    state.counters["bodies"] = layer->m_world->GetBodyCount();
    state.counters["state"] = layer->m_state;  // 1: the heap stood (still playing)
}

void BM_Settle120Steps(benchmark::State& state) {
    Field field;
    if (!field.loaded) return state.SkipWithError("content pack missing");
    for (auto _ : state) {
        state.PauseTiming();
        CxLayerVantoGame* layer = field.build();
        state.ResumeTiming();
        layer->start();
        state.PauseTiming();
        field.host.step();  // drains the previous layer
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_BareWorldStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameLayerFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Settle120Steps)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
