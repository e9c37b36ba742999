// The host. Until the game's scenes exist it runs the content gallery headless: every atlas of the
// content pack is laid out on screen in turn, drawn through the recording renderer, with one status
// line per atlas.
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/Diagnostics.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/HeadlessHost.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Value.h"

namespace {

struct Options {
    int frames = 600;
    float width = 540;
    float height = 960;
    std::string contentDir;
};

void usage() {
    std::fprintf(stderr,
                 "usage: zellrun [--frames N] [--size WxH] [--content DIR]\n"
                 "  runs headless: shows every atlas of the content pack in turn, one second each\n");
}

bool parseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--frames" && hasValue) {
            o.frames = std::atoi(argv[++i]);
            if (o.frames <= 0) return false;
        } else if (a == "--size" && hasValue) {
            if (std::sscanf(argv[++i], "%fx%f", &o.width, &o.height) != 2 || o.width <= 0 || o.height <= 0)
                return false;
        } else if (a == "--content" && hasValue) {
            o.contentDir = argv[++i];
        } else if (a == "--headless") {
            // The only mode for now.
        } else {
            return false;
        }
    }
    return true;
}

// <folder of the executable>/../content, where the build writes the pack.
std::string defaultContentDir() {
    if (const char* env = std::getenv("ZELLRUN_CONTENT_DIR"); env && *env) return env;
    char self[4096];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return "content";
    std::string path(self, static_cast<size_t>(n));
    path = path.substr(0, path.rfind('/'));
    return path.substr(0, path.rfind('/')) + "/content";
}

std::vector<std::string> atlasNames(const std::string& dir) {
    std::vector<std::string> names;
    if (DIR* d = ::opendir(dir.c_str())) {
        while (dirent* e = ::readdir(d)) {
            const std::string name = e->d_name;
            if (name.size() > 6 && name.compare(name.size() - 6, 6, ".plist") == 0 && name != "config_app.plist")
                names.push_back(name);
        }
        ::closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A scene with every frame of one atlas laid out in rows, each scaled to fit a cell.
engine::Scene* makeGalleryScene(const std::string& atlas, size_t* shown) {
    engine::Scene* scene = engine::Scene::create();
    const engine::ValueMap plist = engine::FileUtils::getInstance()->readValueMap(atlas);
    auto framesIt = plist.find("frames");
    *shown = 0;
    if (framesIt == plist.end() || !engine::SpriteFrameCache::getInstance()->addAtlas(atlas)) return scene;
    std::vector<std::string> frames;
    for (const auto& entry : framesIt->second.asValueMap()) frames.push_back(entry.first);
    std::sort(frames.begin(), frames.end());
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float cell = 128;
    const int columns = std::max(1, static_cast<int>(win.width / cell));
    for (const std::string& name : frames) {
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name);
        if (!sprite) continue;
        const int i = static_cast<int>(*shown);
        const engine::Size s = sprite->getContentSize();
        const float fit = std::min(1.0f, (cell - 8) / std::max(1.0f, std::max(s.width, s.height)));
        sprite->setScale(fit);
        sprite->setPosition(cell * (i % columns) + cell / 2, win.height - cell * (i / columns) - cell / 2);
        scene->addChild(sprite);
        ++*shown;
    }
    return scene;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        usage();
        return 2;
    }
    if (options.contentDir.empty()) options.contentDir = defaultContentDir();
    engine::setDiagnosticHandler([](const std::string& m) { std::fprintf(stderr, "zellrun: %s\n", m.c_str()); });

    const std::vector<std::string> atlases = atlasNames(options.contentDir);
    if (atlases.empty()) {
        std::fprintf(stderr, "zellrun: no atlases in the content pack '%s'\n", options.contentDir.c_str());
        return 1;
    }
    engine::FileUtils::getInstance()->setSearchPaths({options.contentDir});

    engine::HeadlessHost host(engine::Size(options.width, options.height));
    host.getView()->setDesignResolutionSize(640, 1024, engine::ResolutionPolicy::SHOW_ALL);
    engine::Director* director = engine::Director::getInstance();
    const int framesPerAtlas = 60;
    size_t atlasIndex = 0;
    for (int frame = 0; frame < options.frames; ++frame) {
        if (frame % framesPerAtlas == 0) {
            const std::string& atlas = atlases[atlasIndex++ % atlases.size()];
            size_t shown = 0;
            engine::Scene* scene = makeGalleryScene(atlas, &shown);
            if (director->getRunningScene()) director->replaceScene(scene);
            else director->runWithScene(scene);
            host.step(1);
            std::printf("[zellrun] frame %4d: %-26s %3zu frames on screen, %zu draw calls\n", frame, atlas.c_str(),
                        shown, director->getRenderer()->getDrawnBatches());
            continue;
        }
        host.step(1);
    }
    std::printf("[zellrun] %d frames, %zu atlases in the pack\n", options.frames, atlases.size());
    return 0;
}
