// The web host: the game on the page's canvas through WebGL, driven by the page's frame clock. The
// page passes the host's command line (desktop/HostOptions: --content, --data-dir, --lang, --stage N,
// --replay FILE) and calls the functions below; see page/zellrun.js.
#include <emscripten.h>

#include <cstdio>
#include <string>

#include "desktop/HostOptions.h"
#include "desktop/StagePlay.h"
#include "engine/Diagnostics.h"
#include "web/host/WebSession.h"

namespace {

// Lives as long as the page: main returns, the page's frame clock goes on calling in.
web::WebSession& session() {
    static web::WebSession instance;
    return instance;
}

bool started = false;

}  // namespace

extern "C" {

// One frame of the game: the page's frame clock (requestAnimationFrame), or a test stepping frames.
EMSCRIPTEN_KEEPALIVE void zellrun_frame() {
    if (started) session().frame();
}

// What the page shows now (WebSession::describe); valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* zellrun_describe() {
    static std::string text;
    text = started ? session().describe() : "not started";
    return text.c_str();
}

// Writes the last drawn frame as a PNG at `path` in the page's file system; 1 when written.
EMSCRIPTEN_KEEPALIVE int zellrun_capture(const char* path) {
    return started && session().capture(path) ? 1 : 0;
}

}  // extern "C"

int main(int argc, char** argv) {
    desktop::HostOptions options;
    std::string error;
    if (!desktop::parseHostOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "zellrun: %s\n", error.c_str());
        return 2;
    }
    if (options.stage != 0 && !desktop::isStageNumber(options.stage, error)) {
        std::fprintf(stderr, "zellrun: %s\n", error.c_str());
        return 2;
    }
    engine::setDiagnosticHandler([](const std::string& m) { std::fprintf(stderr, "zellrun: %s\n", m.c_str()); });
    started = session().start(options);
    return started ? 0 : 1;
}
