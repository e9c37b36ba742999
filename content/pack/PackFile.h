#pragma once
#include <string>

namespace content {

// The whole of one file of the pack (or of the manifest beside it), read through the engine's
// bounded reader: a folder, a FIFO or a device in the pack is refused at once instead of blocking
// the check or streaming without end. False with the reader's reason in `error`.
bool readPackFile(const std::string& path, std::string& bytes, std::string& error);

}  // namespace content
