// zellrun-tool replay FILE [--content DIR]: plays a replay back headless through the game scene and
// prints its outcome ("cleared grabs 3 score 19 stars 5 frames 412"). Exit 0 when it ran, whatever
// the outcome; 1 when the file is damaged (the line is named) or the replay cannot be played.
#include <cstdio>
#include <string>

#include "engine/Diagnostics.h"
#include "engine/FileUtils.h"
#include "engine/HeadlessHost.h"
#include "kit/CxReplay.h"
#include "kit/CxReplayPlayer.h"
#include "tools/ToolCommands.h"
#include "tools/ToolContent.h"

int runReplayCommand(const ToolArgs& args) {
    std::string file;
    std::string content = toolContentDir();
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--content" && i + 1 < args.size()) {
            std::string error;
            if (!contentDirOption(args[++i], content, error)) {
                std::fprintf(stderr, "replay: %s\n", error.c_str());
                return 2;
            }
        } else if (file.empty() && !args[i].empty() && args[i].rfind("--", 0) != 0) {
            file = args[i];
        } else {
            file.clear();
            break;
        }
    }
    if (file.empty()) {
        std::fprintf(stderr, "usage: zellrun-tool replay FILE [--content DIR]\n");
        return 2;
    }
    CxReplay replay;
    std::string error;
    if (!CxReplay::readFile(file, replay, error)) {
        std::fprintf(stderr, "replay: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s: stage %u, kind %u, seed %u, %d x %d, %zu events\n", file.c_str(), replay.stage,
                replay.gameKind, unsigned(replay.seed), replay.frameWidth, replay.frameHeight, replay.events.size());
    engine::setDiagnosticHandler([](const std::string& m) { std::fprintf(stderr, "replay: %s\n", m.c_str()); });
    engine::FileUtils::getInstance()->setSearchPaths({content});
    engine::HeadlessHost host(engine::Size(float(replay.frameWidth), float(replay.frameHeight)));
    CxReplayPlayer::Outcome outcome;
    if (!CxReplayPlayer::play(replay, host, outcome, error)) {
        std::fprintf(stderr, "replay: %s: %s\n", file.c_str(), error.c_str());
        return 1;
    }
    std::printf("%s\n", CxReplayPlayer::describe(outcome).c_str());
    return 0;
}
