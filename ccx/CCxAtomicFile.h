#pragma once
#include <cstddef>
#include <string>

namespace ccx {

// Replaces the file at `path` with `size` bytes, all or nothing: the bytes go to a new temporary
// file in the same folder, which is synced to disk and then renamed over `path`; the folder is
// synced last so the rename itself survives a power cut. On any failure the temporary file is
// removed and false returned; the old file at `path`, if any, is then left as it was (unless only
// the final folder sync failed: the new file is in place but not known to be durable).
// A replaced file keeps its permissions; a new one is readable and writable by its owner only.
bool writeFileAtomically(const std::string& path, const void* bytes, size_t size);

}  // namespace ccx
