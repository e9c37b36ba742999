#include "desktop/HostSetup.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "ccx/CCxUtilScreen.h"
#include "desktop/ContentGallery.h"
#include "desktop/StagePlay.h"
#include "engine/Application.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/HeadlessHost.h"

namespace desktop {

namespace {

constexpr float kDesignWidth = 640;
constexpr float kDesignHeight = 1024;

std::string executableDir() {
    char self[4096];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return ".";
    const std::string path(self, static_cast<size_t>(n));
    return path.substr(0, path.rfind('/'));
}

}  // namespace

std::string defaultContentDir() {
    if (const char* env = std::getenv("ZELLRUN_CONTENT_DIR"); env && *env) return env;
    const std::string dir = executableDir();
    return dir.substr(0, dir.rfind('/')) + "/content";
}

std::string defaultScreenshotPath() {
    return executableDir() + "/zellrun-screenshot.png";
}

bool startContent(const HostOptions& options, engine::HeadlessHost& host, ContentGallery& gallery) {
    const std::string content = options.contentDir.empty() ? defaultContentDir() : options.contentDir;
    if (!gallery.load(content)) {
        std::fprintf(stderr, "zellrun: no atlases in the content pack '%s'\n", content.c_str());
        return false;
    }
    engine::FileUtils::getInstance()->setSearchPaths({content});
    if (!options.dataDir.empty()) {
        std::error_code error;
        std::filesystem::create_directories(options.dataDir, error);
        if (error) {
            std::fprintf(stderr, "zellrun: cannot make the data directory %s: %s\n", options.dataDir.c_str(),
                         error.message().c_str());
            return false;
        }
        host.setWritablePath(options.dataDir);
    }
    if (options.lang == "ja") host.setLanguage(engine::LanguageType::JAPANESE);
    else if (options.lang == "en") host.setLanguage(engine::LanguageType::ENGLISH);
    else engine::Application::clearLanguageOverride();  // the device's (locale) language
    if (options.stage == 0) {
        host.getView()->setDesignResolutionSize(kDesignWidth, kDesignHeight, engine::ResolutionPolicy::SHOW_ALL);
        gallery.show(0);
        return true;
    }
    // As the application delegate does at launch: the design resolution grown to the frame's aspect,
    // a bottom band of 100 units outside the active area.
    ccx::CCxUtilScreen::m_thisGlobal.init(true, kDesignWidth, kDesignHeight, 0, 100);
    std::string error;
    if (!showStage(options.stage, error)) {
        std::fprintf(stderr, "zellrun: %s\n", error.c_str());
        return false;
    }
    return true;
}

}  // namespace desktop
