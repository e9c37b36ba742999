#include "app/CxSceneStarter.h"

#include <sys/time.h>

#include <cstdlib>

#include "app/CxHelper.h"
#include "app/CxSavePoint.h"
#include "app/CxSceneRouter.h"
#include "ccx/CCxAudioManager.h"
#include "ccx/CCxStringResource.h"
#include "ccx/CCxUtilScreen.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "progress/CxGameEntity.h"

namespace {

constexpr float kFirstStepDelay = 0.01f;
// Short enough that each step runs on the frame after the one before.
constexpr float kNextStepDelay = 0.001f;

// The time of day in milliseconds, folded to fit a long.
long seedFromTimeOfDay() {
    timeval now{};
    gettimeofday(&now, nullptr);
    return static_cast<long>(now.tv_sec % 10000000) * 1000 + static_cast<long>(now.tv_usec / 1000);
}

}  // namespace

CxSceneStarter* CxSceneStarter::create() {
    CxSceneStarter* scene = new (std::nothrow) CxSceneStarter();
    if (scene && scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

bool CxSceneStarter::init() {
    if (!CxScene::init()) return false;
    engine::SpriteFrameCache::getInstance()->addAtlas("splash_scene.plist", "splash_scene.png");
    engine::Layer* layer = engine::Layer::create();
    if (!layer) return false;
    addChild(layer);
    // Without its picture the splash is black; the loading goes on all the same.
    if (engine::Sprite* splash = engine::Sprite::createWithSpriteFrameName("splash.png")) {
        ccx::CCxUtilScreen::m_thisGlobal.fitSpriteInWindowFixAspect(splash);
        layer->addChild(splash);
    }
    scheduleOnce([this](float dt) { onProc1(dt); }, kFirstStepDelay, "proc1");
    return true;
}

void CxSceneStarter::onProc1(float) {
    srand48(seedFromTimeOfDay());
    CxGameEntity& model = CxGameEntity::m_thisGlobal;
    // Saves cut short by a kill leave their temporary files behind; nothing else will remove them.
    model.removeStaleSaveFiles();
    m_isLoaded = model.load(0);
    model.incBootCount();
    model.unlockWorld();
    ccx::CCxStringResource::m_thisGlobal.load(CxHelper::getLocalizedFileName("string.xml").c_str());
    ccx::CCxAudioManager& audio = ccx::CCxAudioManager::m_thisGlobal;
    audio.setEnabledEffect(model.m_enabledSound != 0);
    audio.setEnabledMusic(model.m_enabledMusic != 0);
    audio.setEffectsVolume(1.0f);
    audio.setBaseMusicVolume(0.5f);
    audio.scheduleFX();
    scheduleOnce([this](float dt) { onProc2(dt); }, kNextStepDelay, "proc2");
}

// A save that could not be read is not copied: the backups keep the last good data.
void CxSceneStarter::onProc2(float) {
    if (m_isLoaded && !m_isBackupDone) {
        m_isBackupDone = CxGameEntity::m_thisGlobal.saveBackup(CxSavePoint::kSnapshotSlot);
    }
    scheduleOnce([this](float dt) { onProc3(dt); }, kNextStepDelay, "proc3");
}

void CxSceneStarter::onProc3(float) {
    if (m_isLoaded && !m_isBackupDone) {
        m_isBackupDone = CxGameEntity::m_thisGlobal.saveBackup(CxSavePoint::kStartUpSlot);
    }
    // A copy that could not be written (a full disk) is made at the next save point instead.
    CxSavePoint::m_thisGlobal.setStartUpBackupResult(m_isLoaded, m_isBackupDone);
    scheduleOnce([this](float dt) { onProc4(dt); }, kNextStepDelay, "proc4");
}

void CxSceneStarter::onProc4(float) {
    CxHelper::replaceScene(CxSceneRouter::m_thisGlobal.makeTitle(CxSceneRouter::TitlePage::kMenu));
    if (m_finishCallback) m_finishCallback();
}
