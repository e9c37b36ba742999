/*
 * Two small file writers that return false on failure and name the path in error; on success error
 * keeps its old text.
 */
#include "content/gen/PackFiles.h"

#include <filesystem>
#include <fstream>

namespace contentgen {

bool copyFile(const std::string& from, const std::string& to, std::string& error) {
    std::error_code ec;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) error = "cannot copy " + from + " to " + to + ": " + ec.message();
    return !ec;
}

bool writeConfiguration(const std::string& path, std::string& error) {
    std::ofstream out(path, std::ios::binary);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n</dict>\n</plist>\n";
    // Flushing pushes the buffered text out now, so a failed write shows in the stream state
    // returned below.
    if (!out.flush()) error = "cannot write " + path;
    return static_cast<bool>(out);
}

}  // namespace contentgen
