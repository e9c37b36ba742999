/*
 * Parses the accepted list into entries and tests audit findings against them.
 * readAcceptedFindings turns each line that is neither blank nor a comment into one entry and
 * stops at the first malformed one; isAcceptedFinding then searches the entries in order until one
 * matches in all five compared fields. The sixth field, the reason, must be present but takes no
 * part in matching.
 */
#include "tools/ScreensAuditAccepted.h"

#include <sstream>

namespace {

constexpr const char* kSeparator = " | ";
constexpr size_t kFieldCount = 6;

// Carriage returns are stripped too, so a list with Windows line ends reads the same.
std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool matches(const std::string& pattern, const std::string& value) {
    if (pattern == "*") return true;
    // A prefix match, for all four fields that come through here: "title*" takes "title-menu" and
    // "title" itself, but not "tit".
    if (!pattern.empty() && pattern.back() == '*') return value.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
    return pattern == value;
}

}  // namespace

bool readAcceptedFindings(const std::string& text, std::vector<AcceptedFinding>& entries, std::string& error) {
    entries.clear();
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Skipped lines count as well, so the number in an error is the one an editor shows.
        ++number;
        const std::string content = trimmed(line);
        if (content.empty() || content[0] == '#') continue;
        std::vector<std::string> fields;
        size_t start = 0;
        // The 3 is the length of kSeparator; the two must change together. As the line is already
        // trimmed, one that ends in a bare separator has lost its last space and fails on the
        // field count, not as an empty field.
        for (size_t at; (at = content.find(kSeparator, start)) != std::string::npos; start = at + 3)
            fields.push_back(trimmed(content.substr(start, at - start)));
        fields.push_back(trimmed(content.substr(start)));
        if (fields.size() != kFieldCount) {
            error = "line " + std::to_string(number) + ": " + std::to_string(fields.size()) + " fields, not " +
                    std::to_string(kFieldCount);
            return false;
        }
        for (size_t i = 0; i < kFieldCount; ++i) {
            if (fields[i].empty()) {
                error = "line " + std::to_string(number) + ": field " + std::to_string(i + 1) + " is empty";
                return false;
            }
        }
        entries.push_back({fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]});
    }
    return true;
}

bool isAcceptedFinding(const std::vector<AcceptedFinding>& entries, const std::string& screen,
                       const std::string& language, const std::string& size, const AuditFinding& finding) {
    for (const AcceptedFinding& e : entries) {
        if (!matches(e.screen, screen) || !matches(e.language, language) || !matches(e.size, size) ||
            !matches(e.rule, finding.rule))
            continue;
        // The node is matched by substring, so "score" also accepts "menu/score-label".
        if (e.node == "*" || finding.node.find(e.node) != std::string::npos) return true;
    }
    return false;
}
