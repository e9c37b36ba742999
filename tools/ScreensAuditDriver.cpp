#include "tools/ScreensAuditDriver.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "app/CxHelper.h"
#include "app/CxLayerCommon.h"
#include "engine/Director.h"
#include "engine/HeadlessHost.h"
#include "engine/Menu.h"
#include "engine/Random.h"
#include "engine/MenuItem.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Transition.h"
#include "play/CxLayerVantoBack.h"
#include "play/CxLayerVantoGame.h"
#include "play/CxSceneVantoGame.h"
#include "progress/CxGameEntity.h"
#include "title/CxSceneTitle.h"
#include "kit/SoakScene.h"

namespace {

// The screens only need the places where their actions end: a coarse step gets there sooner (the
// play field steps its world in fixed steps whatever the frame).
constexpr double kUiStepSeconds = 1.0 / 20;
constexpr double kSceneWaitSeconds = 10;
constexpr double kPageWaitSeconds = 10;
// A button counts as still after this many frames in one place (buttons fly in).
constexpr int kStillFrames = 3;
// The HUD's counters and pause button slide in after play begins.
constexpr double kHudInSeconds = 1.5;
// The stages the "some progress" save holds cleared, and the high score a clear is given.
constexpr unsigned kSomeClearedStages = 30;
constexpr unsigned kScorePerStar = 400;
constexpr unsigned kStarsMax = 5;
// The random draws each screen starts from: the title's, and the first stage's (a stage's is this
// plus its play-order index).
constexpr unsigned kTitleSeed = 1;
constexpr unsigned kFirstStageSeed = 100;

// Each screen starts from the same random draws, so carton colours, comments and particles, and
// with them the findings, are the same in every run and whatever was audited before.
void seedScreen(unsigned seed) {
    srand48(long(seed));
    engine::seedRandom(seed);
}

engine::Scene* runningScene() {
    return engine::Director::getInstance()->getRunningScene();
}

bool isTransition(engine::Scene* scene) {
    return dynamic_cast<engine::TransitionScene*>(scene) != nullptr;
}

bool shownUpToRoot(const engine::Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

void clearStage(CxGameEntity::StagePlay& play, unsigned rank) {
    play.unlock = 1;
    play.playCount = 1;
    play.clearCount = 1;
    play.highRank = rank;
    play.highScore = rank * kScorePerStar;
}

}  // namespace

void applyAuditProgress(AuditProgress progress) {
    CxGameEntity& model = CxGameEntity::m_thisGlobal;
    model.resetAllData();
    const unsigned count = static_cast<unsigned>(model.m_stagePlays.size());
    if (progress == AuditProgress::kSome) {
        for (unsigned i = 0; i < kSomeClearedStages && i < count; ++i) clearStage(model.m_stagePlays[i], 1 + i % kStarsMax);
        if (kSomeClearedStages < count) model.m_stagePlays[kSomeClearedStages].unlock = 1;
    } else if (progress == AuditProgress::kFull) {
        for (unsigned i = 0; i < count; ++i) clearStage(model.m_stagePlays[i], kStarsMax);
        CxGameEntity::DuraPlay& dura = model.m_duraPlay;
        dura.playCount = 3;
        dura.highClearStage = count;
        dura.highTotalScore = count * kStarsMax * kScorePerStar;
        dura.highTotalRank = kStarsMax;
    }
    model.updateTotal(false);
    model.unlockWorld();
    model.m_reviewRequested = true;
}

bool AuditDriver::fail(const std::string& why) {
    m_error = why;
    return false;
}

namespace {

// What draws the running scene: the scene, and a game scene's background and field, which it draws
// into its texture before anything else.
std::vector<engine::Node*> drawingRoots() {
    engine::Scene* scene = runningScene();
    std::vector<engine::Node*> roots;
    if (!scene) return roots;
    roots.push_back(scene);
    if (auto* game = dynamic_cast<CxSceneVantoGame*>(scene)) {
        if (game->m_backLayer) roots.push_back(game->m_backLayer);
        if (game->m_gameLayer) roots.push_back(game->m_gameLayer);
    }
    return roots;
}

}  // namespace

void AuditDriver::stepUnseen() {
    // Nobody looks at the frames between the screens: they go undrawn, which saves the software
    // rasteriser nearly all of its work. Everything else of the frame runs as ever, but for input:
    // a hidden scene takes no touches, so the frames that deliver them are drawn.
    std::vector<engine::Node*> hidden;
    for (engine::Node* root : drawingRoots()) {
        if (!root->isVisible()) continue;
        root->retain();
        root->setVisible(false);
        hidden.push_back(root);
    }
    m_host.step();
    for (engine::Node* root : hidden) {
        root->setVisible(true);
        root->release();
    }
}

bool AuditDriver::waitFor(const std::function<bool()>& done, double seconds) {
    engine::Director* director = engine::Director::getInstance();
    const double interval = director->getAnimationInterval();
    director->setAnimationInterval(kUiStepSeconds);
    const int frames = static_cast<int>(std::lround(seconds / kUiStepSeconds));
    bool reached = done();
    for (int frame = 0; frame < frames && !reached; ++frame) {
        stepUnseen();
        reached = done();
    }
    director->setAnimationInterval(interval);
    return reached;
}

void AuditDriver::run(double seconds) {
    waitFor([] { return false; }, seconds);
}

void AuditDriver::tap(const engine::Node* node) {
    const engine::Vec2 at = soakscene::designToWindow(m_host.getView(), soakscene::centreOf(node));
    m_host.touchDown(0, at.x, at.y);
    m_host.step();
    m_host.touchUp(0, at.x, at.y);
    m_host.step();
}

bool AuditDriver::press(engine::Menu* menu, int tag) {
    if (!menu) return fail("no menu to press " + std::to_string(tag) + " in");
    engine::MenuItem* item = nullptr;
    engine::Vec2 last;
    int still = 0;
    const bool ready = waitFor(
        [&] {
            item = dynamic_cast<engine::MenuItem*>(menu->getChildByTag(tag));
            if (!item || !item->isEnabled() || !menu->isEnabled() || !shownUpToRoot(item)) return false;
            const engine::Vec2 at = soakscene::centreOf(item);
            still = (at.x == last.x && at.y == last.y) ? still + 1 : 0;
            last = at;
            return still >= kStillFrames;
        },
        kPageWaitSeconds);
    if (!ready) return fail("button " + std::to_string(tag) + " never became pressable");
    tap(item);
    return true;
}

void AuditDriver::pressBack() {
    m_host.pressBack();
    m_host.step();
    m_host.releaseBack();
    m_host.step();
}

void AuditDriver::fingerDown(const engine::Vec2& design) {
    liftFinger();
    m_finger = soakscene::designToWindow(m_host.getView(), design);
    m_host.touchDown(0, m_finger.x, m_finger.y);
    m_host.step();
    m_fingerDown = true;
}

void AuditDriver::fingerMove(const engine::Vec2& design) {
    if (!m_fingerDown) return;
    m_finger = soakscene::designToWindow(m_host.getView(), design);
    m_host.touchMove(0, m_finger.x, m_finger.y);
    m_host.step();
}

void AuditDriver::liftFinger() {
    if (!m_fingerDown) return;
    m_host.touchUp(0, m_finger.x, m_finger.y);
    m_host.step();
    m_fingerDown = false;
}

void AuditDriver::redraw() {
    engine::Director* director = engine::Director::getInstance();
    if (engine::Scene* scene = runningScene()) scene->visit(director->getRenderer(), engine::Mat4::IDENTITY, 0);
    director->getRenderer()->render();
}

namespace {

// The title of a running scene that shows a page and takes taps, else null.
CxSceneTitle* shownTitle() {
    engine::Scene* scene = runningScene();
    auto* title = isTransition(scene) ? nullptr : dynamic_cast<CxSceneTitle*>(scene);
    const bool shown = title && title->m_state % 2 == 1 && title->m_state < CxSceneTitle::kStateLeaving &&
                       title->m_currentLayer && title->m_currentLayer->m_menu && title->m_currentLayer->m_menu->isEnabled();
    return shown ? title : nullptr;
}

}  // namespace

CxSceneTitle* AuditDriver::waitForTitle(int state) {
    CxSceneTitle* title = nullptr;
    const bool shown = waitFor(
        [&] {
            title = shownTitle();
            return title && title->m_state == state;
        },
        kPageWaitSeconds);
    if (!shown) {
        const int now = title ? title->m_state : -1;
        fail("the title never showed page state " + std::to_string(state) + " (state " + std::to_string(now) + ")");
        return nullptr;
    }
    return title;
}

CxSceneTitle* AuditDriver::waitForShownTitle() {
    CxSceneTitle* title = nullptr;
    if (!waitFor([&] { return (title = shownTitle()) != nullptr; }, kPageWaitSeconds)) {
        fail("the title never showed a page");
        return nullptr;
    }
    return title;
}

CxSceneTitle* AuditDriver::openTitle(AuditProgress progress) {
    liftFinger();
    applyAuditProgress(progress);
    seedScreen(kTitleSeed);
    if (!waitFor([] { return !isTransition(runningScene()); }, kSceneWaitSeconds)) {
        fail("a scene change never ended");
        return nullptr;
    }
    if (!CxHelper::replaceScene(CxSceneTitle::create())) {
        fail("the title scene cannot be made");
        return nullptr;
    }
    return waitForTitle(CxSceneTitle::kStateMenu);
}

CxSceneVantoGame* AuditDriver::openStage(AuditProgress progress, unsigned kind, unsigned stage, bool howto) {
    liftFinger();
    applyAuditProgress(progress);
    seedScreen(kFirstStageSeed + stage);
    CxGameEntity& model = CxGameEntity::m_thisGlobal;
    model.setStartVantoGame(kind);
    if (kind == CxGameEntity::kGameKindTour) {
        model.m_stagePlays[stage].unlock = 1;
    } else if (stage > 0) {
        // A run under way that has reached `stage`, with lives in hand.
        model.m_duraPlay.curTryCount = stage;
        model.m_duraPlay.curSuccessCount = stage;
        model.m_duraPlay.curClearStage = stage;
        model.m_duraPlay.curLeftOwnGame = 2;
    }
    if (!waitFor([] { return !isTransition(runningScene()); }, kSceneWaitSeconds)) {
        fail("a scene change never ended");
        return nullptr;
    }
    CxSceneVantoGame* scene = CxSceneVantoGame::create();
    if (!scene || !scene->start(stage, howto) || !CxHelper::replaceScene(scene)) {
        fail("stage " + std::to_string(stage + 1) + " cannot be started");
        return nullptr;
    }
    if (!waitFor([scene] { return runningScene() == scene; }, kSceneWaitSeconds)) {
        fail("stage " + std::to_string(stage + 1) + " never came in");
        return nullptr;
    }
    if (scene->m_howtoLayer) return scene;
    return waitForPlay();
}

CxSceneVantoGame* AuditDriver::waitForPlay() {
    CxSceneVantoGame* scene = nullptr;
    const bool playing = waitFor(
        [&] {
            scene = dynamic_cast<CxSceneVantoGame*>(runningScene());
            return scene && scene->m_phase == CxSceneVantoGame::kPhasePlaying;
        },
        kSceneWaitSeconds);
    if (!playing) {
        fail("play never began");
        return nullptr;
    }
    run(kHudInSeconds);
    return scene;
}
