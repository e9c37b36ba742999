#include "kit/SoakRun.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <vector>

#include "delegate/CxAppDelegate.h"
#include "engine/Application.h"
#include "engine/Diagnostics.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HeadlessHost.h"
#include "engine/Jni.h"
#include "engine/MenuItem.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Transition.h"
#include "play/CxLayerVantoGame.h"
#include "play/CxSceneVantoGame.h"
#include "progress/CxGameEntity.h"
#include "title/CxLayerQuery.h"
#include "title/CxLayerTitleBackup.h"
#include "title/CxSceneTitle.h"
#include "kit/SoakMonkey.h"
#include "kit/SoakProgressCheck.h"
#include "kit/SoakSaveCheck.h"
#include "kit/SoakScene.h"
#include "kit/SoakSceneCheck.h"

namespace {

constexpr int kFramesPerMinute = 60 * 60;
// Time enough for the title to fade over into a stage (and for a splash to end), in frames.
constexpr int kFramesIntoPlay = 3 * 60;
// The desktop host's default window.
constexpr float kFrameWidth = 540;
constexpr float kFrameHeight = 960;

engine::Scene* runningScene() {
    return engine::Director::getInstance()->getRunningScene();
}

// The backup page has asked whether to restore a backup or to reset the data: a yes replaces the
// progress, which the rules then do not cover.
bool isAskingToReplaceProgress() {
    const auto* title = dynamic_cast<CxSceneTitle*>(runningScene());
    const CxLayerTitleBackup* page = title ? title->m_layerBackup : nullptr;
    return page && page->m_queryPhase == CxLayerTitleBackup::kPhaseAsked &&
           page->m_pressedTag != CxLayerTitleBackup::kTagSave;
}

// The button that says yes to the question above: a player rarely throws the progress away, and a
// monkey that did so at every chance would seldom get past the first stages.
std::vector<engine::Vec2> replaceProgressButton() {
    const auto* title = dynamic_cast<CxSceneTitle*>(runningScene());
    if (!isAskingToReplaceProgress() || !title->m_layerQuery) return {};
    for (const engine::MenuItem* item : title->m_layerQuery->m_buttonItems) {
        if (item && item->getTag() == CxLayerQuery::kTagButton2) return {soakscene::centreOf(item)};
    }
    return {};
}

// Counts the outcomes of the stages played: each game layer is seen reaching its clear or game over.
class OutcomeCounter {
public:
    void afterFrame(SoakSummary& summary) {
        const auto* game = dynamic_cast<CxSceneVantoGame*>(runningScene());
        const CxLayerVantoGame* layer = game ? game->m_gameLayer : nullptr;
        if (!layer) return;
        const int state = layer->m_state;
        if (layer != m_layer || state != m_state) {
            if (state == CxLayerVantoGame::kStateGameClear) ++summary.stagesCleared;
            if (state == CxLayerVantoGame::kStateGameOver) ++summary.stagesFailed;
        }
        m_layer = layer;  // only compared, never followed
        m_state = state;
    }

private:
    const CxLayerVantoGame* m_layer = nullptr;
    int m_state = -1;
};

void printProgress(int frame, const SoakOptions& options, const SoakSummary& s) {
    std::fprintf(stderr,
                 "soak: minute %d of %d (frame %d): %d scenes, %d stages (%d cleared, %d failed), %d saves, "
                 "%d violations\n",
                 frame / kFramesPerMinute, options.minutes, frame, s.scenesEntered, s.stagesEntered, s.stagesCleared,
                 s.stagesFailed, s.savesWritten, s.violations);
}

}  // namespace

bool runSoak(const SoakOptions& options, SoakSummary& summary, std::string& error) {
    summary = SoakSummary();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setSearchPaths({options.contentDir});
    if (!files->fileExists(files->fullPath("splash_scene.plist"))) {
        error = "'" + options.contentDir + "' is not a content pack (it has no splash_scene.plist)";
        return false;
    }
    // What the engine reports (a missing picture, a malformed file) is printed as a note: worth a
    // look, but no broken invariant.
    int frame = 0;
    std::set<std::string> notes;
    engine::setDiagnosticHandler([&notes, &summary, &frame](const std::string& m) {
        if (!notes.insert(m).second) return;
        ++summary.engineReports;
        std::printf("soak: frame %d: note: the engine reported: %s\n", frame, m.c_str());
        std::fflush(stdout);
    });
    auto report = [&](std::vector<std::string>& found) {
        for (const std::string& message : found) {
            ++summary.violations;
            std::printf("soak: frame %d: %s\n", frame, message.c_str());
            std::fflush(stdout);
        }
        found.clear();
    };
    bool started = false;
    {
        engine::HeadlessHost host(engine::Size(kFrameWidth, kFrameHeight));
        host.setWritablePath(options.dataDir);
        host.setLanguage(options.japanese ? engine::LanguageType::JAPANESE : engine::LanguageType::ENGLISH);
        zellrunEntryHook(nullptr);
        auto* app = dynamic_cast<CxAppDelegate*>(engine::Application::getInstance());
        started = app && host.launch();
        if (!started) error = "the game did not launch";

        CxGameEntity& model = CxGameEntity::m_thisGlobal;
        SoakMonkey monkey(host, options.seed);
        SoakProgressCheck progress;
        SoakSaveCheck saves;
        SoakSceneCheck scenes;
        OutcomeCounter outcomes;
        progress.rebase(model);
        bool seeded = false;
        std::vector<std::string> found;
        // What every frame is checked for; `compareSave` is false in a frame in which the player
        // replaced the progress (see SoakSaveCheck::check).
        auto checkFrame = [&](bool compareSave) {
            progress.check(model, found);
            saves.check(model, compareSave, found);
            if (scenes.afterFrame(runningScene(), found)) {
                ++summary.scenesEntered;
                if (scenes.isStage()) ++summary.stagesEntered;
            }
            outcomes.afterFrame(summary);
            summary.savesWritten = saves.saves();
            report(found);
        };
        const int frames = started ? options.minutes * kFramesPerMinute : 0;
        for (frame = 1; frame <= frames; ++frame) {
            monkey.beforeFrame(frame, replaceProgressButton());
            const bool asked = isAskingToReplaceProgress();
            host.step();
            // The splash seeds the game's generator from the clock; the run takes it over once the
            // splash is done, so that one seed replays one run.
            if (!seeded && app->m_isStarted) {
                srand48(long(options.seed));
                engine::seedRandom(options.seed);
                seeded = true;
            }
            const bool answered = asked && !isAskingToReplaceProgress();
            if (answered) {
                progress.rebase(model);
                if (dynamic_cast<engine::TransitionScene*>(runningScene())) ++summary.progressReplaced;
            }
            checkFrame(!answered);
            if (frame % kFramesPerMinute == 0) printProgress(frame, options, summary);
        }
        if (started) {
            // The run ends as a phone leaves the game: the finger lifts, then the background notice
            // saves the progress.
            monkey.finish();
            host.step();
            // A monkey that never found its way into a stage leaves open whether the title can
            // start one: its continue is then asked for once, as a player would.
            bool asked = false;
            for (int extra = 0; extra < kFramesIntoPlay && summary.stagesEntered == 0; ++extra) {
                auto* title = dynamic_cast<CxSceneTitle*>(runningScene());
                if (title && !asked) title->goPlayContinue();
                asked = asked || title;
                host.step();
                checkFrame(true);
            }
            host.enterBackground();
            progress.check(model, found);
            saves.check(model, true, found);
            scenes.atEnd(found);
            summary.savesWritten = saves.saves();
            report(found);
        }
        summary.frames = frames;
    }
    // The host has ended the last scene and emptied the autorelease pool: no node may be left.
    if (started && engine::Node::getLiveCount() != 0) {
        std::vector<std::string> found{std::to_string(engine::Node::getLiveCount()) + " nodes outlive the game"};
        report(found);
    }
    engine::setDiagnosticHandler(nullptr);
    return started;
}
