// One headless frame of a play-field-like scene: a full-window background, 60 carton-like sprites with
// two face children each, and a particle system. Visit, batching and drawing, through the null backend
// and through the GL backend (offscreen, Mesa's software rasteriser without a GPU) in the same run.
// Reported per frame: the time (processor time of every thread, the GL driver's included), and the
// draw calls (the draw_calls counter).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/ActionsInterval.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/HeadlessHost.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/gl/HeadlessGl.h"

using namespace engine;

namespace {

constexpr int kCartons = 60;

Texture2D* page(int size, uint8_t shade) {
    const std::vector<uint8_t> pixels(static_cast<size_t>(size * size * 4), shade);
    return Texture2D::createWithData(pixels.data(), PixelFormat::RGBA8888, size, size);
}

void buildScene() {
    Scene* scene = Scene::create();
    Sprite* background = Sprite::createWithTexture(page(64, 90));
    background->setAnchorPoint(Vec2(0, 0));
    background->setScale(640.0f / 64, 1024.0f / 64);
    scene->addChild(background);
    Texture2D* cartons = page(256, 200);
    for (int i = 0; i < kCartons; ++i) {
        Sprite* carton = Sprite::createWithTexture(cartons);
        carton->setTextureRect(Rect(static_cast<float>(i % 4) * 64, 0, 64, 64));
        carton->setPosition(60 + static_cast<float>(i % 8) * 70, 200 + static_cast<float>(i / 8) * 70);
        carton->setRotation(static_cast<float>(i * 7 % 30));
        for (int f = 0; f < 2; ++f) {
            Sprite* face = Sprite::createWithTexture(cartons);
            face->setTextureRect(Rect(static_cast<float>(f) * 32, 128, 32, 32));
            face->setPosition(20 + static_cast<float>(f) * 24, 32);
            carton->addChild(face);
        }
        carton->runAction(RepeatForever::create(RotateBy::create(2.0f, 360)));
        scene->addChild(carton);
    }
    ParticleSystemQuad* sparks = ParticleSystemQuad::createWithTotalParticles(200);
    sparks->setTexture(page(8, 255));
    sparks->setDuration(-1);
    sparks->setEmissionRate(100);
    sparks->setLife(2);
    sparks->setSpeed(100);
    sparks->setStartSize(16);
    sparks->setPosition(320, 512);
    scene->addChild(sparks);
    Director::getInstance()->runWithScene(scene);
}

void runFrames(benchmark::State& state, bool gl) {
    gl::HeadlessGl offscreen;  // before the host, which deletes the backend
    HeadlessHost host(Size(540, 960));
    host.getView()->setDesignResolutionSize(640, 1024, ResolutionPolicy::SHOW_ALL);
    if (gl && !offscreen.install(host)) {
        state.SkipWithError(("no EGL context: " + offscreen.getError()).c_str());
        return;
    }
    buildScene();
    host.step(60);
    for (auto _ : state) host.step(1);
    state.counters["draw_calls"] = static_cast<double>(Director::getInstance()->getRenderer()->getDrawnBatches());
}

void BM_PlayFieldFrame_NullBackend(benchmark::State& state) {
    runFrames(state, false);
}

void BM_PlayFieldFrame_GlBackend(benchmark::State& state) {
    runFrames(state, true);
}

}  // namespace

BENCHMARK(BM_PlayFieldFrame_NullBackend)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK(BM_PlayFieldFrame_GlBackend)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
