/*
 * Keeps the current application object reachable through a global pointer, runs its launch steps
 * and works out the language to use. The language functions are static and need no instance.
 */
#include "engine/Application.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace engine {

namespace {
Application* g_instance = nullptr;
bool g_hasLanguageOverride = false;
LanguageType g_languageOverride = LanguageType::ENGLISH;
}  // namespace

Application::Application() {
    g_instance = this;
}

Application::~Application() {
    // A later instance takes over the registration, so an older one being destroyed must not clear
    // it.
    if (g_instance == this) g_instance = nullptr;
}

Application* Application::getInstance() {
    return g_instance;
}

bool Application::launch() {
    initGLContextAttrs();
    return applicationDidFinishLaunching();
}

LanguageType Application::getCurrentLanguage() {
    if (g_hasLanguageOverride) return g_languageOverride;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first variable that is set and not empty decides: LC_ALL=en_US with LANG=ja_JP gives
        // English.
        if (value && *value) return std::strncmp(value, "ja", 2) == 0 ? LanguageType::JAPANESE : LanguageType::ENGLISH;
    }
    return LanguageType::ENGLISH;
}

void Application::setLanguageOverride(LanguageType language) {
    g_hasLanguageOverride = true;
    g_languageOverride = language;
}

void Application::clearLanguageOverride() {
    g_hasLanguageOverride = false;
}

}  // namespace engine
