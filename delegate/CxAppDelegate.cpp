/*
 * Carries the application from launch through its switches between background and foreground.
 * Launch sets up the view, screen, configuration and scene router before running a starter scene,
 * whose finish callback marks the game as started. Until then, background and foreground events
 * only update m_isForeground.
 */
#include "delegate/CxAppDelegate.h"

#include "app/CxPlatformAccess.h"
#include "app/CxPlatformBridgeAbstruct.h"
#include "app/CxSavePoint.h"
#include "app/CxScene.h"
#include "app/CxSceneStarter.h"
#include "ccx/CCxAudioManager.h"
#include "ccx/CCxUtilScreen.h"
#include "delegate/CxSceneMakers.h"
#include "engine/Configuration.h"
#include "engine/Director.h"
#include "engine/GLView.h"

namespace {

CxScene* runningScene() {
    // The cast gives null when the running scene is not a CxScene, so callers must test the
    // result.
    return dynamic_cast<CxScene*>(engine::Director::getInstance()->getRunningScene());
}

}  // namespace

CxAppDelegate::~CxAppDelegate() {
    ccx::CCxAudioManager::m_thisGlobal.end();
}

void CxAppDelegate::initGLContextAttrs() {
    engine::GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 0;
    attrs.stencilBits = 0;
    engine::GLView::setContextAttributes(attrs);
}

bool CxAppDelegate::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    if (!director->getView()) director->setView(engine::GLView::create("ZELLRUNVIEW"));
    ccx::CCxUtilScreen::m_thisGlobal.init(ccx::CCxUtilScreen::Fit::kShowAll, ccx::kDesignWidth, ccx::kDesignHeight, 0,
                                          ccx::kDesignBottomBand);
    director->setAnimationInterval(1.0 / 60);
    engine::Configuration::getInstance()->loadConfigFile("config_app.plist");
    fillSceneRouter();

    CxSceneStarter* starter = CxSceneStarter::create();
    if (!starter) return true;
    // Set before the scene runs, so that the starter cannot finish without it.
    starter->setFinishCallback([this] { onStarted(); });
    director->runWithScene(starter);
    return true;
}

void CxAppDelegate::applicationDidEnterBackground() {
    // A repeated event is dropped here, so the scene is told and the state saved once per switch.
    if (!m_isForeground) return;
    m_isForeground = false;
    if (!m_isStarted) return;
    // The scene hears first, so anything it changes in the save point is included in the save
    // below.
    if (CxScene* scene = runningScene()) scene->applicationDidEnterBackground();
    engine::Director::getInstance()->stopAnimation();
    CxSavePoint::m_thisGlobal.save();
    ccx::CCxAudioManager::m_thisGlobal.pauseAll();
}

void CxAppDelegate::applicationWillEnterForeground() {
    if (m_isForeground) return;
    m_isForeground = true;
    if (!m_isStarted) return;
    engine::Director::getInstance()->startAnimation();
    ccx::CCxAudioManager::m_thisGlobal.resumeAll();
    // The scene is told last, once animation and audio are running again.
    if (CxScene* scene = runningScene()) scene->applicationWillEnterForeground();
}

void CxAppDelegate::onStarted() {
    if (CxPlatformBridgeAbstruct* bridge = CxPlatformAccess::m_thisGlobal.m_bridge) bridge->onLaunch();
    m_isStarted = true;
}
