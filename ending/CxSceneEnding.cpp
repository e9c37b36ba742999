/*
 * Hosts the ending layer and acts on its final menu. start() builds the layer, routes its menu
 * callback to onMenu, starts the music and then the script; onMenu picks the action by the
 * sender's tag. The game kind given to start() is kept in m_kind, because the share message chosen
 * much later depends on it.
 */
#include "ending/CxSceneEnding.h"

#include <string>

#include "app/CxHelper.h"
#include "app/CxSceneRouter.h"
#include "ccx/CCxAudioManager.h"
#include "ccx/CCxStringResource.h"
#include "ending/CxLayerEnding.h"
#include "progress/CxGameEntity.h"

namespace {

constexpr int kLayerZOrder = 1;

}  // namespace

// The scene is returned autoreleased, so a caller that keeps it must retain it. A failed
// allocation or init gives null; deleting a null pointer is harmless.
CxSceneEnding* CxSceneEnding::create() {
    CxSceneEnding* scene = new (std::nothrow) CxSceneEnding();
    if (scene && scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

bool CxSceneEnding::init() {
    startOwnPictures();
    return CxScene::init();
}

// Without a layer the music still starts and the kind is still recorded; only the script and menu
// are missing.
void CxSceneEnding::start(int kind) {
    CxLayerEnding* layer = CxLayerEnding::create();
    if (layer) {
        layer->setPosition(0, 0);
        layer->setAnchorPoint(engine::Vec2(0, 0));
        layer->setEnable(true);
        // `this` is captured without a retain: the layer is the scene's child, and a retain would
        // tie the two in a cycle.
        layer->m_menuCallback = [this](engine::Ref* sender) { onMenu(sender); };
        addChild(layer, kLayerZOrder, kTagLayer);
    }
    ccx::CCxAudioManager& audio = ccx::CCxAudioManager::m_thisGlobal;
    audio.setTargetMusicVolume(1.0f, 0, false);
    audio.playMusic("nv_sr.mp3", false);
    m_kind = kind;
    if (layer) layer->start(kind);
}

void CxSceneEnding::onMenu(engine::Ref* sender) {
    // A null sender or one that is not a node yields null here and is ignored.
    const engine::Node* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    switch (node->getTag()) {
        case CxLayerEnding::kTagBack:
            onBack();
            break;
        case CxLayerEnding::kTagShare1:
            sendSnsMsg(1);
            break;
        case CxLayerEnding::kTagShare2:
            sendSnsMsg(0);
            break;
        default:
            break;
    }
}

void CxSceneEnding::onBack() {
    ccx::CCxAudioManager::m_thisGlobal.playEffect("se_s05.mp3", false);
    CxGameEntity::m_thisGlobal.setEndVantoGame();
    CxScene* title = CxSceneRouter::m_thisGlobal.makeTitle(CxSceneRouter::TitlePage::kSelect);
    // With no title scene to switch to, the ending stays on screen.
    if (!title) return;
    CxHelper::replaceScene(title);
}

void CxSceneEnding::sendSnsMsg(int target) {
    ccx::CCxAudioManager& audio = ccx::CCxAudioManager::m_thisGlobal;
    audio.playEffect("se_o28.mp3", false);
    audio.setTargetMusicVolume(0, 0, true);
    // Any other kind, including the -1 held before start(), has no message: the effect and the
    // volume change above still happen, but nothing is shared.
    const char* key = m_kind == CxGameEntity::kGameKindTour   ? "sns_on_ending_world1"
                      : m_kind == CxGameEntity::kGameKindDura ? "sns_on_ending_dura"
                                                              : nullptr;
    if (!key) return;
    // The local string keeps the characters behind c_str() alive during the call.
    const std::string text = ccx::CCxStringResource::m_thisGlobal.getString(key);
    CxHelper::sendSnsMsg(target, text.c_str(), nullptr);
}
