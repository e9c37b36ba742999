#include "desktop/HostSetup.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app/CxPlatformAccess.h"
#include "engine/Application.h"
#include "engine/FileUtils.h"
#include "engine/HeadlessHost.h"
#include "engine/Jni.h"

namespace desktop {

namespace {

// The first picture the game shows: without it the folder is not a content pack.
constexpr const char* kSplashAtlas = "splash_scene.plist";

std::string executableDir() {
    char self[4096];
    // readlink adds no terminating zero, so the string is built from the returned length. If the
    // link cannot be read, the current directory stands in.
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return ".";
    const std::string path(self, static_cast<size_t>(n));
    return path.substr(0, path.rfind('/'));
}

}  // namespace

std::string defaultContentDir() {
    // An empty variable counts as unset.
    if (const char* env = std::getenv("ZELLRUN_CONTENT_DIR"); env && *env) return env;
    const std::string dir = executableDir();
    // Drops the last folder: "/opt/app/bin" becomes "/opt/app/content". Without a slash, "." is
    // kept whole and gives "./content".
    return dir.substr(0, dir.rfind('/')) + "/content";
}

std::string defaultScreenshotPath() {
    return executableDir() + "/zellrun-screenshot.png";
}

bool startGame(const HostOptions& options, engine::HeadlessHost& host, CxPlatformBridgeAbstruct* bridge) {
    const std::string content = options.contentDir.empty() ? defaultContentDir() : options.contentDir;
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::path(content) / kSplashAtlas, error)) {
        std::fprintf(stderr, "zellrun: '%s' is not a content pack (it has no %s)\n", content.c_str(), kSplashAtlas);
        return false;
    }
    engine::FileUtils::getInstance()->setSearchPaths({content});
    // The folder named on the command line or by the environment, checked the same way: one that
    // cannot be made (a file stands in its way) is refused before anything is loaded.
    const std::string data =
        options.dataDir.empty() ? engine::FileUtils::defaultWritablePath() : options.dataDir;
    std::filesystem::create_directories(data, error);
    if (error) {
        std::fprintf(stderr, "zellrun: cannot make the data directory %s: %s\n", data.c_str(), error.message().c_str());
        return false;
    }
    host.setWritablePath(data);
    if (options.lang == "ja") host.setLanguage(engine::LanguageType::JAPANESE);
    else if (options.lang == "en") host.setLanguage(engine::LanguageType::ENGLISH);
    else engine::Application::clearLanguageOverride();  // the device's (locale) language

    zellrunEntryHook(nullptr);
    CxPlatformAccess::m_thisGlobal.m_bridge = bridge;
    if (!host.launch()) {
        std::fprintf(stderr, "zellrun: the game did not launch\n");
        return false;
    }
    return true;
}

}  // namespace desktop
