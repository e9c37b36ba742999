// GL view fitting and touch conversion, the application delegate, language, the engine generator, JNI.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "CoreProbes.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/GLView.h"
#include "engine/HeadlessHost.h"
#include "engine/Jni.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Touch.h"

using namespace engine;

TEST(GLView, ShowAllFitsTheDesignSizeAndConvertsTouchPixelsToDesignUnits) {
    HeadlessHost host(Size(1080, 1920));
    GLView* view = host.getView();
    // 640 × 1920 / 1080 is about 1137.78, the same aspect as the screen. Both axes then scale by
    // 1080 / 640 = 1.6875 and no bars remain.
    const float designHeight = 640.0f * 1920 / 1080;  // the game widens 640 × 1024 to the screen's aspect
    view->setDesignResolutionSize(640, designHeight, ResolutionPolicy::SHOW_ALL);

    EXPECT_NEAR(Director::getInstance()->getWinSize().height, 1137.78f, 0.01f);
    EXPECT_EQ(Director::getInstance()->getWinSize().width, 640);
    EXPECT_FLOAT_EQ(view->getScaleX(), 1.6875f);
    EXPECT_FLOAT_EQ(view->getScaleY(), 1.6875f);

    Scene* scene = Scene::create();
    EXPECT_EQ(scene->getContentSize(), Director::getInstance()->getWinSize());
    Director::getInstance()->runWithScene(scene);
    host.step(1);
    std::vector<Vec2> locations;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch* t, Event*) {
        locations.push_back(t->getLocation());
        // Returning true claims the touch; otherwise onTouchEnded would not be called and only one
        // location would be recorded.
        return true;
    };
    listener->onTouchEnded = [&](Touch* t, Event*) { locations.push_back(t->getLocation()); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);

    // Window pixels count y downwards and design units count it upwards, so pixel y 1920 becomes 0
    // and pixel y 0 becomes the full design height. The x value 540 becomes 540 / 1.6875 = 320.
    host.touchDown(0, 0, 1920);  // bottom-left pixel corner
    host.touchUp(0, 540, 0);     // top centre
    host.step(1);

    ASSERT_EQ(locations.size(), 2u);
    EXPECT_NEAR(locations[0].x, 0, 1e-3f);
    EXPECT_NEAR(locations[0].y, 0, 1e-3f);
    EXPECT_NEAR(locations[1].x, 320, 1e-3f);
    EXPECT_NEAR(locations[1].y, designHeight, 1e-2f);
}

TEST(GLView, ShowAllCentresTheViewportWhenTheAspectsDiffer) {
    struct Case {
        Size frame;
        float scale;
        Rect viewport;
    };
    // The scale is the smaller of the two frame-to-design ratios, and the space left over is split
    // evenly. For 1280 × 1024 the ratios are 2 and 1, so the scale is 1 and each side bar is (1280
    // - 640) / 2 = 320 wide.
    const Case cases[] = {
        {Size(1280, 1024), 1, Rect(320, 0, 640, 1024)},     // wider: bars left and right
        {Size(640, 2048), 1, Rect(0, 512, 640, 1024)},      // taller: bars above and below
        {Size(320, 512), 0.5f, Rect(0, 0, 320, 512)},       // same aspect
    };
    for (const Case& c : cases) {
        HeadlessHost host(c.frame);
        host.getView()->setDesignResolutionSize(640, 1024, ResolutionPolicy::SHOW_ALL);
        EXPECT_FLOAT_EQ(host.getView()->getScaleX(), c.scale);
        EXPECT_EQ(host.getView()->getViewportRect(), c.viewport);
        // The centre of the window is the centre of the design area.
        const Vec2 centre = host.getView()->convertWindowToDesign(c.frame.width / 2, c.frame.height / 2);
        // The viewport offset is taken off before dividing by the scale: (640 - 320) / 1 = 320 for
        // the first case and (160 - 0) / 0.5 = 320 for the last.
        EXPECT_FLOAT_EQ(centre.x, 320);
        EXPECT_FLOAT_EQ(centre.y, 512);
    }
}

TEST(GLView, ContextAttributesAreKeptForTheHost) {
    // The attributes are static and outlive this test, so the old ones are saved here and put back
    // at the end.
    const GLContextAttrs before = GLView::getContextAttributes();
    GLView::setContextAttributes({8, 8, 8, 8, 0, 0});
    const GLContextAttrs attrs = GLView::getContextAttributes();
    EXPECT_EQ(attrs.alphaBits, 8);
    EXPECT_EQ(attrs.depthBits, 0);
    EXPECT_EQ(attrs.stencilBits, 0);
    GLView::setContextAttributes(before);
}

namespace {

// Logs each notice in the order it arrives, and stops and restarts the director on the background
// and foreground notices. A test can set launchResult to make a launch fail.
class RecordingApp : public Application {
public:
    std::vector<std::string> calls;
    bool launchResult = true;

    bool applicationDidFinishLaunching() override {
        calls.push_back("launch");
        return launchResult;
    }
    void applicationDidEnterBackground() override {
        calls.push_back("background");
        Director::getInstance()->stopAnimation();
    }
    void applicationWillEnterForeground() override {
        calls.push_back("foreground");
        Director::getInstance()->startAnimation();
    }
    void initGLContextAttrs() override { calls.push_back("attrs"); }
};

}  // namespace

TEST(Application, RegistersItselfAndReceivesTheHostsNotices) {
    HeadlessHost host;
    EXPECT_FALSE(host.launch());  // no application yet
    {
        // The object registers itself when constructed and unregisters when destroyed. The inner
        // block ends its life early, so that the last check can see the null instance.
        RecordingApp app;
        EXPECT_EQ(Application::getInstance(), &app);
        EXPECT_TRUE(host.launch());
        host.enterBackground();
        EXPECT_FALSE(Director::getInstance()->isAnimating());
        host.enterForeground();
        // Compared before the second launch, which would add more entries. The context attributes
        // have to be set before the launch notice.
        EXPECT_EQ(app.calls, (std::vector<std::string>{"attrs", "launch", "background", "foreground"}));
        // The host hands the application's own answer back to its caller.
        app.launchResult = false;
        EXPECT_FALSE(host.launch());
    }
    EXPECT_EQ(Application::getInstance(), nullptr);
}

TEST(Application, TheHostOverridesTheLanguage) {
    HeadlessHost host;
    EXPECT_EQ(Application::getCurrentLanguage(), LanguageType::ENGLISH);  // the host's default
    host.setLanguage(LanguageType::JAPANESE);
    EXPECT_EQ(Application::getCurrentLanguage(), LanguageType::JAPANESE);
}

TEST(Application, WithoutAnOverrideTheLanguageComesFromTheLocale) {
    struct Case {
        const char* lang;
        LanguageType expected;
    };
    // German has no expected value of its own here: a locale other than the Japanese one gives
    // English.
    const Case cases[] = {{"ja_JP.UTF-8", LanguageType::JAPANESE}, {"en_US.UTF-8", LanguageType::ENGLISH},
                          {"de_DE", LanguageType::ENGLISH}};
    const char* savedAll = std::getenv("LC_ALL");
    // Copied, because a later setenv may overwrite the text that the getenv pointer refers to.
    const std::string saved = savedAll ? savedAll : "";
    // An override would win over the locale, and the environment would then not be looked at.
    Application::clearLanguageOverride();
    for (const Case& c : cases) {
        setenv("LC_ALL", c.lang, 1);
        EXPECT_EQ(Application::getCurrentLanguage(), c.expected) << c.lang;
    }
    // The environment belongs to the whole process, so a variable that was unset before is unset
    // again rather than left empty.
    if (savedAll) setenv("LC_ALL", saved.c_str(), 1);
    else unsetenv("LC_ALL");
}

TEST(Random, SeededSequencesRepeatStayInRangeAndLeaveTheCLibraryGeneratorAlone) {
    // Seeds the C generator, notes its next number, then seeds it the same way again. If the
    // engine's 3000 draws below took even one number from it, the last check would see a different
    // value.
    srand48(12345);
    const long expectedNext = lrand48();
    srand48(12345);

    seedRandom(99);
    std::vector<float> first;
    for (int i = 0; i < 1000; ++i) first.push_back(random01());
    seedRandom(99);
    // Each bound starts at the opposite end of the range, so the draws themselves have to pull
    // them apart.
    float low = 1;
    float high = 0;
    for (int i = 0; i < 1000; ++i) {
        const float r = random01();
        EXPECT_EQ(r, first[static_cast<size_t>(i)]);
        EXPECT_GE(r, 0.0f);
        EXPECT_LT(r, 1.0f);
        low = std::min(low, r);
        high = std::max(high, r);
    }
    EXPECT_LT(low, 0.05f);  // spread over the range, not stuck
    EXPECT_GT(high, 0.95f);
    float lowSigned = 1;
    for (int i = 0; i < 1000; ++i) {
        const float s = randomMinus1To1();
        EXPECT_GE(s, -1.0f);
        EXPECT_LE(s, 1.0f);
        lowSigned = std::min(lowSigned, s);
    }
    EXPECT_LT(lowSigned, -0.9f);
    EXPECT_EQ(lrand48(), expectedNext);
}

TEST(Jni, TheJavaVMIsNullUnlessSet) {
    EXPECT_EQ(jni::getJavaVM(), nullptr);
    // Only the address is compared, so a plain int can serve as the pointer's target.
    int vm = 0;
    jni::setJavaVM(&vm);
    EXPECT_EQ(jni::getJavaVM(), &vm);
    // The stored pointer outlives this test, so it is reset before the local it points to goes
    // away.
    jni::setJavaVM(nullptr);
}

TEST(HeadlessHost, DestroyingTheHostEndsTheSceneAndRestoresTheDefaults) {
    coretest::Log log;
    const int nodesBefore = coretest::ProbeNode::liveCount();
    const int scenesBefore = coretest::ProbeScene::liveCount();
    {
        HeadlessHost host;
        coretest::ProbeScene* scene = coretest::ProbeScene::create("scene", &log);
        scene->addChild(coretest::ProbeNode::create("child", &log));
        Director::getInstance()->runWithScene(scene);
        host.step(1);
        // No further step follows to empty the autorelease pool, so this node can only be freed by
        // the host's destruction.
        coretest::ProbeNode::create("made after the last frame", nullptr);
        // The interval and the animation state are moved off their defaults, so that the checks
        // after the block can tell a reset from values that never changed.
        Director::getInstance()->setAnimationInterval(1.0 / 30);
        Director::getInstance()->stopAnimation();
    }
    // The probe logs an entry after calling its base, which enters the children first, so the
    // child comes before the scene. It logs an exit before calling its base, so there the scene
    // comes first.
    EXPECT_EQ(coretest::withoutDraws(log), (coretest::Log{"child enter", "scene enter", "child enterDone",
                                                          "scene enterDone", "scene exitStart", "child exitStart",
                                                          "scene exit", "child exit"}));
    EXPECT_EQ(coretest::ProbeNode::liveCount(), nodesBefore);
    EXPECT_EQ(coretest::ProbeScene::liveCount(), scenesBefore);
    EXPECT_EQ(AutoreleasePool::getInstance()->size(), 0u);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), nullptr);
    EXPECT_EQ(Director::getInstance()->getView(), nullptr);
    EXPECT_TRUE(Director::getInstance()->isAnimating());
    EXPECT_EQ(Director::getInstance()->getAnimationInterval(), 1.0 / 60);
}

TEST(HeadlessHost, FrameCaptureGoesThroughTheInstalledCapture) {
    HeadlessHost host;
    EXPECT_FALSE(host.captureFrame("/tmp/unused.png"));  // no backend with pixels
    std::string asked;
    // The installed function gets the path as given, and its result becomes the result of
    // captureFrame.
    host.setFrameCapture([&](const std::string& path) {
        asked = path;
        return true;
    });
    EXPECT_TRUE(host.captureFrame("shot.png"));
    EXPECT_EQ(asked, "shot.png");
}
