// The accepted list: its entries, how they match findings, and the lines it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/ScreensAuditAccepted.h"

namespace {

// Fields are parted by bars: screen, language, size, rule, node and the reason or fixed value. The
// node field may hold just the beginning of a node's text, as the unclosed quote in the first
// entry shows.
const char* const kList =
    "# comment\n"
    "\n"
    "credits | * | * | contrast | label \"ver | the version colour (128, 128, 128) the credits fix\n"
    "stage-* | ja | 640x1024 | window | * | the counter's fixed place at the right edge\n";

TEST(AcceptedFindings, MatchOnEveryFieldWithWildcards) {
    std::vector<AcceptedFinding> entries;
    std::string error;
    ASSERT_TRUE(readAcceptedFindings(kList, entries, error)) << error;
    // The comment and the blank line add no entry.
    ASSERT_EQ(entries.size(), 2u);
    struct Case {
        const char* screen;
        const char* language;
        const char* size;
        AuditFinding finding;
        bool accepted;
    };
    // Each refused case differs from an accepted one in a single field, in turn the node, rule,
    // language, size and screen, so a matcher that skipped one of them would fail here. "stage-*"
    // takes in stage-012 but not title.
    const std::vector<Case> cases = {
        {"credits", "en", "640x1024", {"label \"ver 2.2.0\"", auditrule::kContrast, "1.2:1"}, true},
        {"credits", "ja", "1080x1920", {"label \"ver 2.2.0\"", auditrule::kContrast, "1.2:1"}, true},
        {"credits", "en", "640x1024", {"label \"Music\"", auditrule::kContrast, "1.2:1"}, false},
        {"credits", "en", "640x1024", {"label \"ver 2.2.0\"", auditrule::kWindow, ""}, false},
        {"stage-012", "ja", "640x1024", {"label \"12\"", auditrule::kWindow, ""}, true},
        {"stage-012", "en", "640x1024", {"label \"12\"", auditrule::kWindow, ""}, false},
        {"stage-012", "ja", "1080x1920", {"label \"12\"", auditrule::kWindow, ""}, false},
        {"title", "ja", "640x1024", {"label \"12\"", auditrule::kWindow, ""}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isAcceptedFinding(entries, c.screen, c.language, c.size, c.finding), c.accepted)
            << c.screen << " " << c.language << " " << c.size << " " << c.finding.node << " " << c.finding.rule;
    }
}

TEST(AcceptedFindings, RefuseEntriesWithoutTheirFixedValueOrWithMissingFields) {
    // In turn five fields, a sixth field of blanks only, and seven fields. A blank last field
    // counts as missing, so no finding can be accepted without something written there.
    for (const char* bad : {"credits | * | * | contrast | label\n", "credits | * | * | contrast | label |  \n",
                            "credits | * | * | contrast | a | b | c\n"}) {
        std::vector<AcceptedFinding> entries;
        std::string error;
        EXPECT_FALSE(readAcceptedFindings(bad, entries, error)) << bad;
        // Only the line number is required of the message; its wording may change freely.
        EXPECT_NE(error.find("line 1"), std::string::npos) << error;
    }
}

}  // namespace
