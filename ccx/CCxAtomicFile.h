#pragma once
#include <cstddef>
#include <functional>
#include <string>

namespace ccx {

// Replaces the file at `path` with `size` bytes, all or nothing: the bytes go to a new temporary
// file in the same folder, which is synced to disk and then renamed over `path`; the folder is
// synced last so the rename itself survives a power cut. On any failure the temporary file is
// removed, the failure is reported (engine diagnostics: the path, the step and the system's
// reason) and false returned; the old file at `path`, if any, is then left as it was (unless only
// the final folder sync failed: the new file is in place but not known to be durable).
// A replaced file keeps its permissions; a new one is readable and writable by its owner only.
bool writeFileAtomically(const std::string& path, const void* bytes, size_t size);

// The calls to the system that one write makes, in order. CopyPermissions is made only when a file
// is replaced; Write may be made several times, once per part the system takes.
enum class FileWriteStep { Create, CopyPermissions, Write, Sync, Close, Rename, OpenFolder, SyncFolder };

// What a fault hook makes of a step: let it run; fail it as the system would (nothing done, errno
// set; a failed Close still releases the file); or, for a Write, hand the system only half of the
// bytes (at least one), as a short write does, so that the rest goes in another Write.
enum class FileWriteFault { None, Fail, Short };

// Asked before every step of every write while installed. For tests that make writing fail at a
// chosen call; the game never installs one. An empty hook removes it.
using FileWriteHook = std::function<FileWriteFault(FileWriteStep step)>;
void setFileWriteHook(FileWriteHook hook);

}  // namespace ccx
