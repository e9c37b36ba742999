/*
 * Finds content names in C++ sources with a small scanner instead of a full parser.
 * scanSourceNames gathers the files and passes each text to namesInSource, which walks it once,
 * stepping over comments and character literals and testing each string literal it meets. The line
 * counter has to follow the newlines passed on the way, since it becomes part of the location in
 * the result.
 */
#include "content/pack/SourceNames.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace content {

// The count must agree with the header: a shorter list would leave null entries, which the loops
// over this array would use as paths.
const char* const kGameSourceFolders[9] = {"ccx", "app", "platform", "physics", "stages",
                                           "play", "progress", "title", "ending"};

namespace {

constexpr const char* kExtensions[] = {".png", ".plist", ".fnt", ".mp3"};
// Ends with the parenthesis, so only a literal that is the first argument counts as localized.
constexpr const char* kLocalizer = "getLocalizedFileName(";

bool endsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

bool namesContent(const std::string& literal) {
    if (literal.find_first_of("%*") != std::string::npos) return false;
    return std::any_of(std::begin(kExtensions), std::end(kExtensions),
                       [&](const char* e) { return endsWith(literal, e) && literal.size() > std::string(e).size(); });
}

// Whether the code just before `at` (blanks skipped) calls the localizing helper.
bool afterLocalizer(const std::string& text, size_t at) {
    size_t end = at;
    while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\n' || text[end - 1] == '\t')) --end;
    const std::string call(kLocalizer);
    // The size test comes first because the subtraction would wrap around near the start of the
    // text.
    return end >= call.size() && text.compare(end - call.size(), call.size(), call) == 0;
}

}  // namespace

std::vector<CodeName> namesInSource(const std::string& text, const std::string& path) {
    std::vector<CodeName> names;
    int line = 1;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (text.compare(i, 2, "//") == 0) {
            // Stops on the newline itself, not after it, so the branch above counts the line.
            i = text.find('\n', i);
            if (i == std::string::npos) break;
        } else if (text.compare(i, 2, "/*") == 0) {
            const size_t end = text.find("*/", i + 2);
            // An unclosed comment runs to the end of the text.
            const size_t stop = end == std::string::npos ? text.size() : end + 2;
            line += static_cast<int>(std::count(text.begin() + i, text.begin() + stop, '\n'));
            i = stop;
        } else if (c == '\'') {  // a character literal, which may hold a quote
            // Skips the whole literal, 3 characters for '"' and 4 for '\'', so that a quote inside
            // it does not open a string.
            i += text.compare(i, 2, "'\\") == 0 ? 4 : 3;
        } else if (c == '"') {
            const size_t start = i;
            std::string literal;
            for (++i; i < text.size() && text[i] != '"' && text[i] != '\n'; ++i) {
                // Drops the backslash and keeps the character after it, so an escaped quote does
                // not end the literal.
                if (text[i] == '\\' && i + 1 < text.size()) ++i;
                literal += text[i];
            }
            ++i;
            if (namesContent(literal)) {
                // start is the position of the opening quote, so afterLocalizer looks at the code
                // in front of it.
                names.push_back({literal, path + ":" + std::to_string(line), afterLocalizer(text, start)});
            }
        } else {
            ++i;
        }
    }
    return names;
}

std::vector<CodeName> scanSourceNames(const std::string& root) {
    std::vector<fs::path> files;
    for (const char* folder : kGameSourceFolders) {
        const fs::path dir = fs::path(root) / folder;
        std::error_code ec;
        if (!fs::is_directory(dir, ec)) continue;
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir, ec)) {
            const std::string ext = e.path().extension().string();
            if (e.is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(e.path());
        }
    }
    // Directory iteration has no fixed order; sorting keeps the results, and the place reported
    // first for a name, the same from run to run.
    std::sort(files.begin(), files.end());
    std::vector<CodeName> names;
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const std::vector<CodeName> found =
            namesInSource(text.str(), fs::relative(file, root).generic_string());
        names.insert(names.end(), found.begin(), found.end());
    }
    return names;
}

// The build has to define ZELLRUN_SOURCE_ROOT as a string, or this does not compile.
std::string builtSourceRoot() { return ZELLRUN_SOURCE_ROOT; }

}  // namespace content
