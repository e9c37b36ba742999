#pragma once
#include <cstddef>
#include <functional>
#include <string>

namespace ccx {

// Replaces the file at `path` with `size` bytes, all or nothing: the bytes go to a new temporary
// file in the same folder ("<path>.tmp.XXXXXX"), which is synced to disk and then renamed over
// `path`; the folder is synced last so the rename itself survives a power cut. True when the new
// file is in place. On any failure before that the temporary file is removed, the failure is
// reported (engine diagnostics: the path, the step and the system's reason) and false returned;
// the old file at `path`, if any, is then left as it was. When only the final folder sync fails
// the new file is in place: that is reported as such (saved, but the folder could not be synced)
// and the result is true.
// A replaced file keeps its permissions; a new one is readable and writable by its owner only.
bool writeFileAtomically(const std::string& path, const void* bytes, size_t size);

// Removes the temporary files that writes of `path` left when they were cut short (the program
// killed between making one and renaming it): the regular files in the folder of `path` named
// exactly "<file name of path>.tmp." and six letters or digits. Nothing else is touched; a file
// that cannot be removed is left.
void removeStaleTemporaryFiles(const std::string& path);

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
