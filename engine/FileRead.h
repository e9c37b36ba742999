#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// Every file the game and its tools read whole is at most this long unless its reader sets a
// tighter limit (the largest file of the content pack, a font, is about 4 MB).
constexpr size_t kMaxReadBytes = size_t(64) << 20;

// The whole of the regular file `path`, when it holds at most `maxBytes` bytes. Folders, devices,
// FIFOs and sockets are refused before anything is read, so a read never blocks for a writer and
// never streams without end; a file is never read past its limit. False, with `bytes` empty and one
// of these reasons in `error`:
//   "cannot read PATH: no such file", "PATH is a folder, not a file", "PATH is not a regular file",
//   "PATH is larger than N bytes", "cannot read PATH: <the system's reason>".
bool readRegularFile(const std::string& path, size_t maxBytes, std::vector<unsigned char>& bytes, std::string& error);

}  // namespace engine
