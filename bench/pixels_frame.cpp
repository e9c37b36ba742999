// The pixels a frame of the heaviest stage shades at the window of a common phone, 1080 × 1920:
// the stage started as a replay starts it, then its first 120 frames (the settle and the first moves
// of the heap), each frame's draws counted from what the null backend records (engine/ShadedPixels.h:
// quads mapped onto their target and clipped to it, overdraw included). Counters: the mean per frame
// (pixels), the same in windows (windows: pixels / window pixels) and the largest transparent margin
// (max_margin, engine/TransparentMargin.h) of any picture a sprite or a particle system draws in the
// last frame, as a share of its quad.
// Besides engine/ShadedPixels.* and engine/TransparentMargin.*, which compile unchanged against the
// landed build (tag perf-baseline), it uses only interfaces that build has: copy those four files
// into its tree to measure it with the same counting.
// Needs ZELLRUN_CONTENT_DIR (the generated content pack). Run from a Release build.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/HeadlessHost.h"
#include "engine/Image.h"
#include "engine/NullBackend.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/ShadedPixels.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TransparentMargin.h"
#include "kit/CxReplay.h"
#include "kit/CxReplayPlayer.h"
#include "play/CxSceneVantoGame.h"

namespace {

constexpr uint32_t kHeaviestStage = 57;  // 0-based play order (stage 58): the most draw calls of all
constexpr int kWindowWidth = 1080;       // pixels
constexpr int kWindowHeight = 1920;
constexpr int kFrames = 120;

// The pictures of file textures that the visible sprites and particle systems under `node` draw,
// each with its largest transparent margin so far.
class MarginSurvey {
public:
    void visit(const engine::Node* node) {
        if (!node->isVisible()) return;
        if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node)) {
            note(sprite->getTexture(), sprite->getTextureRect());
        } else if (const auto* particles = dynamic_cast<const engine::ParticleSystemQuad*>(node)) {
            if (const engine::Texture2D* texture = particles->getTexture()) {
                note(texture, engine::Rect(engine::Vec2::ZERO, texture->getContentSize()));
            }
        }
        for (const engine::Node* child : node->getChildren()) visit(child);
    }
    double largest() const { return m_largest; }

private:
    void note(const engine::Texture2D* texture, const engine::Rect& rect) {
        if (!texture || texture->getFilePath().empty()) return;
        const auto [it, added] = m_images.try_emplace(texture->getFilePath());
        if (added) it->second.initWithFile(texture->getFilePath());
        m_largest = std::max(m_largest, engine::transparentMargin(it->second, rect));
    }

    std::map<std::string, engine::Image> m_images;
    double m_largest = 0;
};

// Asks the null backend to keep the quads it draws, which the counting reads. The landed build's
// backend keeps them unasked and has no such request; there the second overload is chosen.
template <typename Backend>
auto keepDrawnQuads(Backend& backend, int) -> decltype(backend.recordQuads()) {
    backend.recordQuads();
}
template <typename Backend>
void keepDrawnQuads(Backend&, long) {}

void BM_PixelsPerFrame_HeaviestStage(benchmark::State& state) {
    const char* content = std::getenv("ZELLRUN_CONTENT_DIR");
    if (!content) return state.SkipWithError("ZELLRUN_CONTENT_DIR is not set");
    engine::FileUtils::getInstance()->setSearchPaths({std::string(content) + "/"});
    double pixels = 0;
    double margin = 0;
    for (auto _ : state) {
        CxReplay replay;
        replay.stage = kHeaviestStage;
        replay.frameWidth = kWindowWidth;
        replay.frameHeight = kWindowHeight;
        engine::HeadlessHost host(engine::Size(kWindowWidth, kWindowHeight));
        std::string error;
        CxSceneVantoGame* scene = CxReplayPlayer::startStage(replay, host, error);
        if (!scene) return state.SkipWithError(error.c_str());
        engine::Director* director = engine::Director::getInstance();
        auto* backend = dynamic_cast<engine::NullBackend*>(director->getRenderer()->getBackend());
        if (!backend) return state.SkipWithError("the host draws through another backend than the null one");
        keepDrawnQuads(*backend, 0);
        double sum = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            host.step();
            sum += engine::countShadedPixels(*backend, director->getView()->getViewportRect());
        }
        MarginSurvey survey;
        survey.visit(director->getRunningScene());
        scene->release();
        pixels = sum / kFrames;
        margin = survey.largest();
    }
    state.counters["pixels"] = pixels;
    state.counters["windows"] = pixels / (double(kWindowWidth) * kWindowHeight);
    state.counters["max_margin"] = margin;
}
BENCHMARK(BM_PixelsPerFrame_HeaviestStage)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
