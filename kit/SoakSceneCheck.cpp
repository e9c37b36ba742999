/*
 * Waits until a new scene has settled, then compares the live nodes outside its tree and its
 * physics bodies with the figures stored at the first entry of the same kind. kindOf() supplies
 * the key for that lookup, and afterFrame() also records which kinds were reached, which atEnd()
 * reads once the run is over.
 */
#include "kit/SoakSceneCheck.h"

#include "app/CxSceneStarter.h"
#include "ending/CxSceneEnding.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Transition.h"
#include "play/CxSceneVantoGame.h"
#include "progress/CxGameEntity.h"
#include "title/CxSceneTitle.h"
#include "kit/SoakScene.h"

namespace {

constexpr const char* kTitleKind = "title";

}  // namespace

std::string SoakSceneCheck::kindOf(engine::Scene* scene, bool& isStage) {
    isStage = false;
    if (dynamic_cast<CxSceneStarter*>(scene)) return "splash";
    if (dynamic_cast<CxSceneTitle*>(scene)) return kTitleKind;
    if (dynamic_cast<CxSceneEnding*>(scene)) return "ending";
    if (auto* game = dynamic_cast<CxSceneVantoGame*>(scene)) {
        isStage = true;
        // The number and mode come from the global model, not from the scene, so the key fits only
        // while the model describes the running stage. A full key reads like "stage 12 Dura
        // how-to".
        const CxGameEntity& model = CxGameEntity::m_thisGlobal;
        std::string kind = "stage " + std::to_string(int(model.m_stageIndex));
        if (model.m_gameKind == CxGameEntity::kGameKindDura) kind += " Dura";
        if (game->m_phase == CxSceneVantoGame::kPhaseHowto) kind += " how-to";
        return kind;
    }
    return "other scene";
}

bool SoakSceneCheck::afterFrame(engine::Scene* running, std::vector<std::string>& violations) {
    if (dynamic_cast<engine::TransitionScene*>(running)) {
        m_inTransition = true;
        return false;
    }
    // Scenes are told apart by address, and a new one may reuse the address of a freed one. A
    // transition seen in between therefore counts as a change even when the pointer is equal.
    if (!running || (running == m_last && !m_inTransition)) return false;
    m_last = running;
    m_inTransition = false;
    m_current = kindOf(running, m_isStage);
    m_enteredTitle = m_enteredTitle || m_current == kTitleKind;
    m_enteredStage = m_enteredStage || m_isStage;

    const size_t live = engine::Node::getLiveCount();
    const size_t inTree = soakscene::countNodes(running);
    // The sizes are unsigned, so a plain subtraction would wrap to a huge number if the tree held
    // more than the live count.
    const Counts counts{live >= inTree ? live - inTree : 0, soakscene::countBodies(running)};
    const auto baseline = m_baselines.find(m_current);
    if (baseline == m_baselines.end()) {
        m_baselines.emplace(m_current, counts);
        return true;
    }
    // The match must be exact: fewer nodes than at the first entry are reported just like more.
    if (counts.detached != baseline->second.detached) {
        violations.push_back("entering " + m_current + ": " + std::to_string(counts.detached) +
                             " live nodes outside the scene, " + std::to_string(baseline->second.detached) +
                             " the first time");
    }
    if (counts.bodies != baseline->second.bodies) {
        violations.push_back("entering " + m_current + ": " + std::to_string(counts.bodies) + " physics bodies, " +
                             std::to_string(baseline->second.bodies) + " the first time");
    }
    return true;
}

void SoakSceneCheck::atEnd(std::vector<std::string>& violations) const {
    // A stage reached without the title also counts as past the splash, so at most one of the two
    // messages appears.
    if (!m_enteredTitle && !m_enteredStage) {
        violations.push_back("the game never got past the splash: the title never came");
    } else if (!m_enteredStage) {
        violations.push_back("the game never got past the title: no stage was entered");
    }
}
