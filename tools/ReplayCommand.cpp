// zellrun-tool replay FILE [--content DIR] [--trace]: plays a replay back headless through the game
// scene and prints its outcome ("cleared grabs 3 score 19 stars 5 frames 412"). With --trace, first a
// line "step N HASH" after every world step, from the first settling step (N = 0) on: the world's hash
// (kit/CxWorldHash.h) in 16 hex digits, so two runs on two machines differ first on the step where
// their physics parts. Exit 0 when it ran, whatever the outcome; 1 when the file is damaged (the line
// is named) or the replay cannot be played.
#include <cinttypes>
#include <cstdio>
#include <string>

#include <box2d/box2d.h>

#include "engine/Diagnostics.h"
#include "engine/FileUtils.h"
#include "engine/HeadlessHost.h"
#include "kit/CxReplay.h"
#include "kit/CxReplayPlayer.h"
#include "kit/CxWorldHash.h"
#include "physics/CxLayerB2World.h"
#include "tools/ToolCommands.h"
#include "tools/ToolContent.h"

int runReplayCommand(const ToolArgs& args) {
    std::string file;
    std::string content = toolContentDir();
    bool trace = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--content" && i + 1 < args.size()) {
            std::string error;
            if (!contentDirOption(args[++i], content, error)) {
                std::fprintf(stderr, "replay: %s\n", error.c_str());
                return 2;
            }
        } else if (args[i] == "--trace") {
            trace = true;
        } else if (file.empty() && !args[i].empty() && args[i].rfind("--", 0) != 0) {
            file = args[i];
        } else {
            file.clear();
            break;
        }
    }
    if (file.empty()) {
        std::fprintf(stderr, "usage: zellrun-tool replay FILE [--content DIR] [--trace]\n");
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
    int step = 0;
    if (trace) {
        CxLayerB2World::setStepObserver([&step](const b2World& world) {
            std::printf("step %d %016" PRIx64 "\n", step++, worldHash(world));
        });
    }
    CxReplayPlayer::Outcome outcome;
    const bool played = CxReplayPlayer::play(replay, host, outcome, error);
    CxLayerB2World::setStepObserver(nullptr);
    if (!played) {
        std::fprintf(stderr, "replay: %s: %s\n", file.c_str(), error.c_str());
        return 1;
    }
    std::printf("%s\n", CxReplayPlayer::describe(outcome).c_str());
    return 0;
}
