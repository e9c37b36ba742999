/*
 * Stands in for a windowed host by feeding input to the engine and running its main loop on
 * demand. Injected touches and keys are only queued, so nothing reacts to them until the next
 * step. The director, audio backend, language override and random generator are shared by the
 * whole process, so the constructor puts them in a known state and two hosts should not be alive
 * at once.
 */
#include "engine/HeadlessHost.h"

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Random.h"

namespace engine {

HeadlessHost::HeadlessHost(const Size& frameSize) {
    m_view = GLView::createHeadless(frameSize);
    // The view comes autoreleased, so the host takes its own reference, given back in the
    // destructor.
    m_view->retain();
    Director* director = Director::getInstance();
    director->setView(m_view);
    director->startAnimation();
    Application::setLanguageOverride(LanguageType::ENGLISH);
    engine::seedRandom(1);
    AudioEngine::setBackend(&m_audio);
}

HeadlessHost::~HeadlessHost() {
    // Goes first, while the view and the audio backend still exist for whatever the ending scene
    // does.
    Director::getInstance()->reset();
    // A backend that someone else installed in the meantime is left in place.
    if (AudioEngine::getBackend() == &m_audio) AudioEngine::setBackend(nullptr);
    m_view->release();
    Application::clearLanguageOverride();
}

bool HeadlessHost::launch() {
    Application* app = Application::getInstance();
    return app && app->launch();
}

void HeadlessHost::step(int frames) {
    Director* director = Director::getInstance();
    for (int i = 0; i < frames; ++i) director->mainLoop(static_cast<float>(director->getAnimationInterval()));
}

void HeadlessHost::touchDown(int id, float x, float y) {
    m_view->handleTouchBegan(id, x, y);
}

void HeadlessHost::touchMove(int id, float x, float y) {
    m_view->handleTouchMoved(id, x, y);
}

void HeadlessHost::touchUp(int id, float x, float y) {
    m_view->handleTouchEnded(id, x, y);
}

void HeadlessHost::touchCancel(int id, float x, float y) {
    m_view->handleTouchCancelled(id, x, y);
}

void HeadlessHost::pressBack() {
    Director::getInstance()->getEventDispatcher()->queueKey(EventKeyboard::KeyCode::Back, true);
}

void HeadlessHost::releaseBack() {
    Director::getInstance()->getEventDispatcher()->queueKey(EventKeyboard::KeyCode::Back, false);
}

void HeadlessHost::enterBackground() {
    if (Application* app = Application::getInstance()) app->applicationDidEnterBackground();
}

void HeadlessHost::enterForeground() {
    if (Application* app = Application::getInstance()) app->applicationWillEnterForeground();
}

void HeadlessHost::setLanguage(LanguageType language) {
    Application::setLanguageOverride(language);
}

void HeadlessHost::setWritablePath(const std::string& path) {
    FileUtils::getInstance()->setWritablePath(path);
}

void HeadlessHost::seedRandom(uint32_t seed) {
    // The qualifier is needed: a plain seedRandom would find this method and call itself without
    // end.
    engine::seedRandom(seed);
}

void HeadlessHost::loseContext() {
    // The handler must run first, so that the renderer is rebuilt in the fresh context.
    if (m_contextLoss) m_contextLoss();
    Director::getInstance()->recreateRenderer();
}

bool HeadlessHost::captureFrame(const std::string& pngPath) const {
    // Tested before the call because calling an empty std::function throws.
    return m_frameCapture && m_frameCapture(pngPath);
}

}  // namespace engine
