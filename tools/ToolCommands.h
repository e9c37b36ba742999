#pragma once
#include <string>
#include <vector>

// Each command takes the words after its own name and returns the process exit code.
using ToolArgs = std::vector<std::string>;

int runAnimsCommand(const ToolArgs& args);
int runContentCommand(const ToolArgs& args);
int runSaveCommand(const ToolArgs& args);
int runStagesCommand(const ToolArgs& args);
