#pragma once
#include <string>
#include <vector>

// Each command takes the words after its own name and returns the process exit code.
using ToolArgs = std::vector<std::string>;

int runAnimsCommand(const ToolArgs& args);
int runContentCommand(const ToolArgs& args);
int runSaveCommand(const ToolArgs& args);
int runStagesCommand(const ToolArgs& args);
// `stages compare ...` (the words after "compare"), reached through runStagesCommand.
int runStagesCompareCommand(const ToolArgs& args);
// `stages check ...` (the words after "check"), reached through runStagesCommand.
int runStagesCheckCommand(const ToolArgs& args);
int runReplayCommand(const ToolArgs& args);
// `stages solve`, reached through runStagesCommand.
int runStageSolveCommand(const ToolArgs& args);
int runSoakCommand(const ToolArgs& args);
int runScreensCommand(const ToolArgs& args);
