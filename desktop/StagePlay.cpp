/*
 * Opens the stage asked for on the command line once the game is ready for it. The host calls
 * openPendingStage after every frame; it reports success while it waits, acts once, and clears the
 * caller's number so that later calls do nothing.
 */
#include "desktop/StagePlay.h"

#include "app/CxHelper.h"
#include "app/CxScene.h"
#include "delegate/CxAppDelegate.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "play/CxSceneVantoGame.h"
#include "progress/CxGameEntity.h"
#include "stages/CxStageFactorySet.h"

namespace desktop {

bool isStageNumber(int stage, std::string& error) {
    const uint32_t count = CxStageFactorySet::getStageCount();
    // The lower bound is tested first, so a negative number never reaches the unsigned cast, where
    // it would become a huge one.
    if (stage >= 1 && static_cast<uint32_t>(stage) <= count) return true;
    error = "there is no stage " + std::to_string(stage) + " (1 to " + std::to_string(count) + ")";
    return false;
}

bool openPendingStage(int& pending, std::string& error) {
    const auto* app = dynamic_cast<const CxAppDelegate*>(engine::Application::getInstance());
    if (pending == 0 || !app || !app->m_isStarted) return true;
    // Not while the title fades in: the stage replaces a scene that is told it goes.
    if (!dynamic_cast<CxScene*>(engine::Director::getInstance()->getRunningScene())) return true;
    const int stage = pending;
    // Cleared before the checks, so a stage that fails is not tried again on the next call.
    pending = 0;
    if (!isStageNumber(stage, error)) return false;
    // The command line counts stages from 1 and the game from 0: stage 147 is index 146.
    const auto index = static_cast<unsigned>(stage - 1);
    CxGameEntity& model = CxGameEntity::m_thisGlobal;
    model.setStartVantoGame(CxGameEntity::kGameKindTour);
    model.unlockStage(index);
    CxSceneVantoGame* scene = CxSceneVantoGame::create();
    if (!scene || !scene->start(index, true) || !CxHelper::replaceScene(scene)) {
        error = "stage " + std::to_string(stage) + " cannot be started";
        return false;
    }
    return true;
}

}  // namespace desktop
