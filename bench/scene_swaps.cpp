// Heap in use over 1,000 scene replacements alternating between a stage and the title, as the game
// makes them: the title starts a tour stage (the stages in turn, all 147), the stage goes back to
// the title's stage select; each replacement runs its fade to the end. The counters heap_after_N
// are the bytes in use (mallinfo2: arena plus mapped blocks) after N replacements, at the title with
// the pictures no node uses dropped. The first visits of the stages raise the figure; once every
// stage has been played (294) it must stay flat: the figures after 500 and 1000 agree. Run it on a
// Release build; needs ZELLRUN_CONTENT_DIR (the generated content pack).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdlib>
#include <iterator>
#include <set>
#include <string>

#include "app/CxHelper.h"
#include "ccx/CCxStringResource.h"
#include "ccx/CCxUtilScreen.h"
#include "delegate/CxSceneMakers.h"
#include "engine/AudioBackend.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HeadlessHost.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/Transition.h"
#include "play/CxSceneVantoGame.h"
#include "progress/CxGameEntity.h"
#include "stages/CxStageFactorySet.h"
#include "title/CxSceneTitle.h"

namespace {

constexpr int kSwaps = 1000;
// 294: every stage has been played once.
constexpr int kCheckpoints[] = {10, 100, 294, 500, 1000};
// A replacement that has not ended after this many frames has failed.
constexpr int kFrameLimit = 600;

// A sound device that keeps nothing: effects end as soon as they start, looping music plays until it
// is stopped. (The headless host's recording backend keeps every call, which would show as growth.)
class SilentAudio : public engine::AudioBackend {
public:
    int play(const std::string&, bool loop, float) override {
        if (loop) m_looping.insert(m_nextId);
        return m_nextId++;
    }
    void stop(int id) override { m_looping.erase(id); }
    void pause(int) override {}
    void resume(int) override {}
    void setVolume(int, float) override {}
    engine::AudioState getState(int id) const override {
        return m_looping.count(id) ? engine::AudioState::Playing : engine::AudioState::Error;
    }
    void pauseAll() override {}
    void resumeAll() override {}
    void stopAll() override { m_looping.clear(); }
    void uncache(const std::string&) override {}
    void uncacheAll() override { m_looping.clear(); }

private:
    int m_nextId = 0;
    std::set<int> m_looping;
};

size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Runs frames until a scene other than `previous` is running with its transition ended; false when
// none comes.
bool runUntilReplaced(engine::HeadlessHost& host, const engine::Scene* previous) {
    engine::Director* director = engine::Director::getInstance();
    for (int frame = 0; frame < kFrameLimit; ++frame) {
        host.step();
        engine::Scene* running = director->getRunningScene();
        if (running != previous && !dynamic_cast<engine::TransitionScene*>(running)) return true;
    }
    return false;
}

// The title's way into a tour stage.
bool startStage(unsigned stage) {
    CxGameEntity& model = CxGameEntity::m_thisGlobal;
    model.unlockStage(stage);
    if (!model.setStartVantoGame(CxGameEntity::kGameKindTour)) return false;
    CxSceneVantoGame* game = CxSceneVantoGame::create();
    return game && game->start(stage, false) && CxHelper::replaceScene(game);
}

// The stage's way back to the title's stage select (as from the pause layer).
bool leaveStage(engine::Scene* running) {
    auto* game = dynamic_cast<CxSceneVantoGame*>(running);
    if (!game) return false;
    game->goStageSelect(0);
    return game->m_phase == CxSceneVantoGame::kPhaseLeaving;
}

// The replacements on a fresh host, with the heap in use at the checkpoints as counters. Empty, or
// what went wrong.
std::string runSwaps(benchmark::State& state) {
    engine::HeadlessHost host(engine::Size(540, 960));
    engine::AudioBackend* recording = engine::AudioEngine::getBackend();
    SilentAudio audio;
    engine::AudioEngine::setBackend(&audio);
    ccx::CCxUtilScreen::m_thisGlobal.init(ccx::CCxUtilScreen::Fit::kShowAll, ccx::kDesignWidth, ccx::kDesignHeight, 0,
                                          ccx::kDesignBottomBand);
    ccx::CCxStringResource::m_thisGlobal.load(
        engine::FileUtils::getInstance()->fullPath(CxHelper::getLocalizedFileName("string.xml")).c_str());
    // Progress that is never saved: nothing reaches a file.
    CxGameEntity& model = CxGameEntity::m_thisGlobal;
    model.resetAllDataUnsaved();
    // The stage goes back to the title through the router, as the application fills it.
    fillSceneRouter();

    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(CxSceneTitle::create());
    host.step(2);
    const unsigned stages = CxStageFactorySet::getStageCount();
    size_t checkpoint = 0;
    std::string error;
    for (int swap = 1; swap <= kSwaps && error.empty(); ++swap) {
        engine::Scene* running = director->getRunningScene();
        const bool asked = swap % 2 == 1 ? startStage(unsigned(swap / 2) % stages) : leaveStage(running);
        if (!asked || !runUntilReplaced(host, running)) {
            error = "replacement " + std::to_string(swap) + " did not happen";
        } else if (checkpoint < std::size(kCheckpoints) && swap == kCheckpoints[checkpoint]) {
            // The title dropped the pictures of the stage just left when its fade ended; what it
            // loaded and does not show goes too, so that every figure is what the title shows.
            engine::SpriteFrameCache::getInstance()->removeUnusedFrames();
            director->getTextureCache()->removeUnusedTextures();
            state.counters["heap_after_" + std::to_string(swap)] = double(heapInUse());
            ++checkpoint;
        }
    }
    // The scenes end with the host; they may still stop sounds on the way out.
    director->reset();
    engine::AudioEngine::setBackend(recording);
    return error;
}

void BM_SceneSwaps(benchmark::State& state) {
    const char* dir = std::getenv("ZELLRUN_CONTENT_DIR");
    if (!dir) {
        state.SkipWithError("ZELLRUN_CONTENT_DIR is not set");
        return;
    }
    engine::FileUtils::getInstance()->setSearchPaths({std::string(dir) + "/"});
    for (auto _ : state) {
        const std::string error = runSwaps(state);
        if (!error.empty()) state.SkipWithError(error.c_str());
    }
}

}  // namespace

BENCHMARK(BM_SceneSwaps)->Iterations(1)->Unit(benchmark::kMillisecond);
