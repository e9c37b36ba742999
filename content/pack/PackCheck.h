#pragma once
#include <ostream>
#include <string>
#include <vector>

// Checks a content pack against the manifest it carries (DIR/manifest): every atlas with its page
// and frames (at their listed sizes), every loose texture, bitmap font (with its page), system font
// and file, and both string tables holding the same keys, among them every key of the manifest.
namespace content {

struct CheckReport {
    int checked = 0;                    // names looked up
    std::vector<std::string> problems;  // one line per missing or wrong name
    int soundsNotChecked = 0;           // sounds and music: listed, not generated yet
};

CheckReport checkPack(const std::string& dir);

// Prints one line per problem, then "N names checked, M missing"; returns 0, or 1 when anything is
// missing.
int runPackCheck(const std::string& dir, std::ostream& out);

}  // namespace content
