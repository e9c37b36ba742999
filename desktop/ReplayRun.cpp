#include "desktop/ReplayRun.h"

#include <cstdio>
#include <string>

#include "desktop/HostSetup.h"
#include "engine/FileUtils.h"
#include "engine/HeadlessHost.h"
#include "play/CxReplay.h"
#include "play/CxReplayPlayer.h"

namespace desktop {

int runReplay(const HostOptions& options) {
    CxReplay replay;
    std::string error;
    if (!CxReplay::readFile(options.replay, replay, error)) {
        std::fprintf(stderr, "zellrun: %s\n", error.c_str());
        return 1;
    }
    std::string content = options.contentDir.empty() ? defaultContentDir() : options.contentDir;
    if (content.back() != '/') content += '/';
    engine::FileUtils::getInstance()->setSearchPaths({content});
    engine::HeadlessHost host(engine::Size(float(replay.frameWidth), float(replay.frameHeight)));
    CxReplayPlayer::Outcome outcome;
    if (!CxReplayPlayer::play(replay, host, outcome, error)) {
        std::fprintf(stderr, "zellrun: %s: %s\n", options.replay.c_str(), error.c_str());
        return 1;
    }
    std::printf("%s\n", CxReplayPlayer::describe(outcome).c_str());
    return 0;
}

}  // namespace desktop
