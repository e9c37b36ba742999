#pragma once
#include <string>

// The content pack the tools load pictures from: $ZELLRUN_CONTENT_DIR, else the pack of the build
// this tool belongs to (<build>/content next to <build>/tools/zellrun-tool). Ends with '/'.
std::string toolContentDir();
