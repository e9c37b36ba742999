#pragma once
#include <string>

// The content pack the tools load pictures from: $ZELLRUN_CONTENT_DIR, else the pack of the build
// this tool belongs to (<build>/content next to <build>/tools/zellrun-tool). Ends with '/'.
std::string toolContentDir();

// The folder typed after --content, ending with '/'; false with the reason in `error` when the
// word is empty or names no folder.
bool contentDirOption(const std::string& value, std::string& dir, std::string& error);
