#pragma once
#include <string>
#include <vector>

#include "tools/ScreensAuditFinding.h"

// The accepted findings, kept beside the audit in screens-accepted.txt: findings that a value the
// game must keep (a position, colour or size it fixes, which no picture can mend) forces. One entry a
// line, fields separated by " | ":
//   screen | language | size | rule | node | the fixed value that forces it
// "*" in the first five fields matches anything; a screen ending in "*" matches by its start; the node
// matches when the finding's node contains it. Lines starting with "#" and blank lines are ignored.
struct AcceptedFinding {
    std::string screen;
    std::string language;
    std::string size;
    std::string rule;
    std::string node;
    std::string reason;
};

// False with the line and the reason in `error` when an entry is malformed or names no value.
bool readAcceptedFindings(const std::string& text, std::vector<AcceptedFinding>& entries, std::string& error);

bool isAcceptedFinding(const std::vector<AcceptedFinding>& entries, const std::string& screen,
                       const std::string& language, const std::string& size, const AuditFinding& finding);
