#pragma once
#include <sys/types.h>

#include <string>

namespace desktop {

// An address the desktop may hand to the system's opener: "http://" or "https://" (either case),
// something after it, and no spaces or control characters.
bool isWebLink(const std::string& url);

// A text from outside as one printable line: control characters become '?'.
std::string printableLine(std::string text);

// The full path of the executable `program` in the first folder of $PATH that has one; empty when
// none has (or $PATH is unset).
std::string findOnPath(const std::string& program);

// Starts `programPath url` as a child process, with the two as its argument vector (no shell). The
// child's id, or -1 with the reason in `error`.
pid_t startOpener(const std::string& programPath, const std::string& url, std::string& error);

}  // namespace desktop
