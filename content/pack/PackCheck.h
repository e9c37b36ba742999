#pragma once
#include <ostream>
#include <string>
#include <vector>

// Checks a content pack against the manifest it carries (DIR/manifest): every atlas with its page
// and frames (at their listed sizes), every loose texture, bitmap font (with its page), system font
// and file, every sound and music track (an MP3 file), and both string tables holding the same
// keys, among them every key of the manifest. With a source root, also every content name the
// game's code uses (SourceNames.h): frames against the frames of all atlases, other names against
// the pack's files, with their "-ja" variants where the code localizes them.
namespace content {

struct CheckReport {
    int checked = 0;                    // names looked up
    std::vector<std::string> problems;  // one line per missing or wrong name
};

CheckReport checkPack(const std::string& dir, const std::string& sourceRoot = "");

// Prints one line per problem, then "N names checked, M missing"; returns 0, or 1 when anything is
// missing.
int runPackCheck(const std::string& dir, std::ostream& out, const std::string& sourceRoot = "");

}  // namespace content
