/*
 * Runs a scene that plays two others against each other while the director switches between them.
 * setOutScene comes before onEnter, update turns elapsed time into a progress from 0 to 1, and
 * onProgress lets a subclass adjust its effect before drawScenes draws. At the end takeInScene
 * hands over the new scene, and onExit then shuts down what is still held.
 */
#include "engine/Transition.h"

#include <algorithm>
#include <initializer_list>

#include "engine/Action.h"  // hasReached
#include "engine/Director.h"
#include "engine/LayerColor.h"

namespace engine {

// --- TransitionScene

TransitionScene::~TransitionScene() {
    safeRelease(m_inScene);
    safeRelease(m_outScene);
}

bool TransitionScene::initWithDuration(float duration, Scene* scene) {
    if (!scene || !Scene::init()) return false;
    m_duration = std::max(0.0f, duration);
    assignRetained(m_inScene, scene);
    return true;
}

void TransitionScene::setOutScene(Scene* scene) {
    assignRetained(m_outScene, scene);
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    scheduleUpdate();
    // Puts the effect in its starting state before the in scene enters and before anything is
    // drawn.
    onProgress(0);
    if (m_outScene) m_outScene->onExitTransitionDidStart();
    m_inScene->onEnter();
}

void TransitionScene::update(float dt) {
    if (m_finished) return;
    m_elapsed += dt;
    m_finished = hasReached(m_elapsed, m_duration);
    // Finishing sets exactly 1, whatever the overshoot, and skips the division. With a duration of
    // 2, an elapsed 0.5 gives 0.25.
    m_progress = m_finished ? 1.0f : static_cast<float>(std::min(1.0, m_elapsed / m_duration));
    onProgress(m_progress);
}

Scene* TransitionScene::takeInScene() {
    m_finished = true;
    m_progress = 1;
    onProgress(1);
    Scene* scene = m_inScene;
    // Cleared without a release: the reference passes to the caller, and a later onExit finds the
    // slot empty and leaves that scene running.
    m_inScene = nullptr;
    return scene;
}

void TransitionScene::onExit() {
    Scene::onExit();
    for (Scene** slot : {&m_outScene, &m_inScene}) {
        Scene* scene = *slot;
        if (!scene) continue;
        // A scene that is not running gets no onExit, but it is still cleaned up and released.
        if (scene->isRunning()) scene->onExit();
        scene->cleanup();
        safeRelease(*slot);
    }
}

void TransitionScene::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    if (!isVisible()) return;
    // The parent's transform is passed on unchanged, so the transition's own position and children
    // have no effect on the drawing.
    drawScenes(renderer, parentTransform, parentFlags);
}

void TransitionScene::drawScenes(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    visitScene(m_outScene, renderer, transform, flags);
    visitScene(m_inScene, renderer, transform, flags);
}

void TransitionScene::visitScene(Scene* scene, Renderer* renderer, const Mat4& transform, uint32_t flags) {
    if (scene) scene->visit(renderer, transform, flags);
}

// --- TransitionFade

TransitionFade* TransitionFade::create(float duration, Scene* scene) {
    auto* transition = new TransitionFade();
    if (transition->initFade(duration, scene)) {
        transition->autorelease();
        return transition;
    }
    delete transition;
    return nullptr;
}

TransitionFade::~TransitionFade() {
    safeRelease(m_cover);
}

bool TransitionFade::initFade(float duration, Scene* scene) {
    if (!initWithDuration(duration, scene)) return false;
    m_cover = LayerColor::create(Color4B(0, 0, 0, 0));
    if (!m_cover) return false;
    // The cover is not a child of the transition, so this retain is what keeps it alive.
    m_cover->retain();
    return true;
}

void TransitionFade::onProgress(float progress) {
    // Black rises over the first half and falls over the second.
    const float cover = progress < 0.5f ? progress * 2 : (1 - progress) * 2;
    // Adding 0.5 rounds to the nearest step: progress 0.25 and 0.75 both give a cover of 0.5 and
    // opacity 128, while 0.5 gives 255.
    m_cover->setOpacity(static_cast<uint8_t>(std::clamp(cover, 0.0f, 1.0f) * 255 + 0.5f));
}

void TransitionFade::drawScenes(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    // The scenes swap at 0.5, exactly when the cover is opaque, so the cut is hidden. The cover is
    // drawn last to lie on top.
    visitScene(getProgress() < 0.5f ? getOutScene() : getInScene(), renderer, transform, flags);
    m_cover->visit(renderer, transform, flags);
}

// --- TransitionSlideInFromRight

TransitionSlideInFromRight* TransitionSlideInFromRight::create(float duration, Scene* scene) {
    auto* transition = new TransitionSlideInFromRight();
    if (transition->initWithDuration(duration, scene)) {
        transition->autorelease();
        return transition;
    }
    delete transition;
    return nullptr;
}

void TransitionSlideInFromRight::onProgress(float progress) {
    const float width = Director::getInstance()->getWinSize().width;
    // With a width of 800, progress 0.25 puts the scene at x = 600. Progress 1 leaves it at 0,
    // where it stays once handed over.
    getInScene()->setPosition(width * (1 - progress), 0);
}

}  // namespace engine
