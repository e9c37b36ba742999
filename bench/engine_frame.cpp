// One engine frame with 2,000 moving, turning sprites: actions, visit, batching and rendering through
// the null backend. Reported per frame (the benchmark's time) and per node (the per_node counter).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/ActionsInterval.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/HeadlessHost.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/Texture2D.h"

using namespace engine;

namespace {

constexpr int kSprites = 2000;

// Sprites over one 64 × 64 page, each running a back-and-forth move and an endless turn. With
// `batched`, they sit in a batch node (as the game's cartons do); otherwise directly in the scene,
// where the renderer merges their commands.
void runFrames(benchmark::State& state, bool batched) {
    HeadlessHost host;
    host.getView()->setDesignResolutionSize(640, 1024, ResolutionPolicy::SHOW_ALL);
    Director* director = Director::getInstance();
    const std::vector<uint8_t> pixels(64 * 64 * 4, 200);
    Texture2D* page = Texture2D::createWithData(pixels.data(), PixelFormat::RGBA8888, 64, 64);

    Scene* scene = Scene::create();
    Node* parent = batched ? static_cast<Node*>(SpriteBatchNode::createWithTexture(page, kSprites)) : scene;
    if (batched) scene->addChild(parent);
    for (int i = 0; i < kSprites; ++i) {
        Sprite* sprite = Sprite::createWithTexture(page);
        sprite->setTextureRect(Rect(static_cast<float>(i % 4) * 16, 0, 16, 16));
        sprite->setPosition(static_cast<float>(i % 40) * 16, static_cast<float>(i / 40) * 20);
        parent->addChild(sprite);
        sprite->runAction(RepeatForever::create(
            Sequence::create(MoveBy::create(0.5f, Vec2(30, 10)), MoveBy::create(0.5f, Vec2(-30, -10)))));
        sprite->runAction(RepeatForever::create(RotateBy::create(1.0f, 360)));
    }
    director->runWithScene(scene);
    host.step(2);

    for (auto _ : state) host.step(1);

    state.counters["nodes"] = kSprites;
    state.counters["draw_calls"] = static_cast<double>(director->getRenderer()->getDrawnBatches());
    state.counters["per_node"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kSprites, benchmark::Counter::kIsRate |
                                                                             benchmark::Counter::kInvert);
}

void BM_FrameBatchNode(benchmark::State& state) {
    runFrames(state, true);
}

void BM_FrameLooseSprites(benchmark::State& state) {
    runFrames(state, false);
}

}  // namespace

BENCHMARK(BM_FrameBatchNode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameLooseSprites)->Unit(benchmark::kMicrosecond);
