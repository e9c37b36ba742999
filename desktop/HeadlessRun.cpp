#include "desktop/HeadlessRun.h"

#include <cstdio>

#include "desktop/ContentGallery.h"
#include "desktop/HostSetup.h"
#include "engine/Director.h"
#include "engine/HeadlessHost.h"
#include "engine/Renderer.h"
#include "engine/gl/HeadlessGl.h"

namespace desktop {

namespace {

constexpr int kDefaultFrames = 120;
constexpr int kFramesPerPage = 60;

}  // namespace

int runHeadless(const HostOptions& options, const std::string& screenshot) {
    if (options.noRender && !screenshot.empty()) {
        std::fprintf(stderr, "zellrun: --no-render draws no pixels: no screenshot can be taken\n");
        return 2;
    }
    engine::gl::HeadlessGl gl;  // before the host, which deletes the backend
    engine::HeadlessHost host(engine::Size(static_cast<float>(options.width), static_cast<float>(options.height)));
    if (!options.noRender && !gl.install(host)) {
        std::fprintf(stderr, "zellrun: no offscreen GL context: %s (--no-render runs without one)\n",
                     gl.getError().c_str());
        return 1;
    }
    ContentGallery gallery;
    if (!startContent(options, host, gallery)) return 1;
    bool quit = false;
    gallery.setBackHandler([&quit] { quit = true; });

    const int frames = options.frames > 0 ? options.frames : kDefaultFrames;
    // The gallery turns its pages by itself, one a second, unless there is a screenshot to take.
    const bool inGallery = options.stage == 0;
    const bool turnPages = inGallery && screenshot.empty();
    engine::Director* director = engine::Director::getInstance();
    for (int frame = 1; frame <= frames && !quit; ++frame) {
        if (frame == options.loseContextAtFrame) {
            host.loseContext();
            std::printf("[zellrun] frame %d: context lost and rebuilt\n", frame);
        }
        if (turnPages && frame > 1 && (frame - 1) % kFramesPerPage == 0) gallery.next();
        host.step(1);
        if (inGallery && (frame == 1 || (turnPages && (frame - 1) % kFramesPerPage == 0))) {
            std::printf("[zellrun] frame %4d: %-26s %3zu frames on screen, %zu draw calls\n", frame,
                        gallery.getAtlas().c_str(), gallery.getFramesShown(),
                        director->getRenderer()->getDrawnBatches());
        }
    }
    if (!screenshot.empty()) {
        if (!host.captureFrame(screenshot)) {
            std::fprintf(stderr, "zellrun: cannot write the screenshot %s\n", screenshot.c_str());
            return 1;
        }
        std::printf("[zellrun] screenshot of frame %d written to %s\n", frames, screenshot.c_str());
    }
    return 0;
}

}  // namespace desktop
