#pragma once

namespace engine {

enum class LanguageType { ENGLISH, JAPANESE };

// The application delegate. The one instance registers itself in its constructor and unregisters
// in its destructor. Hosts call launch(), then run the main loop, and pass background and
// foreground notices to the delegate.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The registered instance, or null.
    static Application* getInstance();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    // Sets the GL context attributes (GLView::setContextAttributes) before launching.
    virtual void initGLContextAttrs() {}

    // Context attributes, then did-finish-launching.
    bool launch();

    // The device language: the host's override when set, else from LC_ALL, LC_MESSAGES or LANG
    // ("ja…" is Japanese, anything else English).
    static LanguageType getCurrentLanguage();
    static void setLanguageOverride(LanguageType language);
    static void clearLanguageOverride();
};

}  // namespace engine
