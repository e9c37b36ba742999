// The start-up as a phone runs it: the host, the launch, the splash's loading steps (the string
// table, the save and its backups, the sound settings) and the fade to the title, until the first
// frame of the title scene has been drawn. On the GL backend (an offscreen context: Mesa's software
// rasteriser, which draws every frame's pixels on the processor) and on the null backend (the game's
// own work alone). The first start finds no save; the others find the one the first left. Reported
// per start: the wall time, and the frames it took.
// Needs ZELLRUN_CONTENT_DIR (the generated content pack).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/CxPlatformAccess.h"
#include "ccx/CCxStringResource.h"
#include "delegate/CxAppDelegate.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HeadlessHost.h"
#include "engine/gl/HeadlessGl.h"
#include "progress/CxGameEntity.h"
#include "title/CxSceneTitle.h"

namespace {

// The title comes well within this many frames; a start that takes more is an error.
constexpr int kFrameLimit = 600;

// The frames until the title scene has drawn its first frame; 0 when it never comes.
int startUntilTitle(const std::string& dataDir, bool gl) {
    engine::gl::HeadlessGl offscreen;  // before the host, which deletes the backend
    engine::HeadlessHost host(engine::Size(540, 960));
    if (gl && !offscreen.install(host)) return 0;
    host.setWritablePath(dataDir);
    CxPlatformAccess::m_thisGlobal.m_bridge = nullptr;
    CxGameEntity::m_thisGlobal.resetAllDataAndUnProtect();
    ccx::CCxStringResource::m_thisGlobal.m_strings.clear();
    CxAppDelegate app;
    if (!host.launch()) return 0;
    for (int frame = 1; frame <= kFrameLimit; ++frame) {
        host.step();  // the scene switch comes before the drawing, so this frame drew the title
        if (dynamic_cast<CxSceneTitle*>(engine::Director::getInstance()->getRunningScene())) return frame;
    }
    return 0;
}

void startUps(benchmark::State& state, bool gl) {
    const char* content = std::getenv("ZELLRUN_CONTENT_DIR");
    if (!content) return state.SkipWithError("ZELLRUN_CONTENT_DIR is not set");
    engine::FileUtils::getInstance()->setSearchPaths({std::string(content) + "/"});
    char pattern[] = "/tmp/zellrun-bench-startup-XXXXXX";
    if (!mkdtemp(pattern)) return state.SkipWithError("no save folder");
    const std::string dataDir = pattern;
    int frames = 0;
    for (auto _ : state) {
        frames = startUntilTitle(dataDir, gl);
        if (frames == 0) {
            state.SkipWithError("no title within the frame limit (or no EGL context)");
            break;
        }
    }
    std::filesystem::remove_all(dataDir);
    state.counters["frames"] = frames;
}

void BM_StartUpToTitle_GlBackend(benchmark::State& state) {
    startUps(state, true);
}

void BM_StartUpToTitle_NullBackend(benchmark::State& state) {
    startUps(state, false);
}

}  // namespace

BENCHMARK(BM_StartUpToTitle_GlBackend)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_StartUpToTitle_NullBackend)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
