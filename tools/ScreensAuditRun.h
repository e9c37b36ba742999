#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "tools/ScreensAuditAccepted.h"

struct AuditWindowSize {
    int width = 0;
    int height = 0;
};

struct ScreensAuditOptions {
    std::vector<std::string> languages;      // "en", "ja"
    std::vector<AuditWindowSize> sizes;
    std::vector<std::string> screens;        // names to audit (a trailing "*" matches by the start); all when empty
    std::string outDir;                      // pictures and contact sheets
    std::string contentDir;                  // the content pack, ending in '/'
    std::vector<AcceptedFinding> accepted;
    bool progress = true;                    // "screen k of N" lines on stderr
};

struct ScreensAuditTotals {
    int screens = 0;
    int findings = 0;
    int accepted = 0;
};

// Runs the game once per language and window size on a headless host and audits every screen of
// the table there: one line per finding on `out` ("screen | language | size | node | rule | figures"),
// the accepted ones after them, then "N screens, M findings". False (with the reason) when the game
// or the GL context cannot start.
bool runScreensAudit(const ScreensAuditOptions& options, FILE* out, ScreensAuditTotals& totals, std::string& error);

// The screen names the table holds.
std::vector<std::string> auditScreenNames();
