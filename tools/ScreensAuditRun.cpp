/*
 * Starts the game afresh for each pairing of language and window size, takes it through the chosen
 * screens, and turns what each one shows into printed findings, a PNG and an entry on a contact
 * sheet. runScreensAudit picks the rows and creates one GL context that all runs share;
 * auditOneRun sets up and tears down what belongs to a single start. Totals and accepted lines are
 * reached by reference, so they add up across runs and the accepted lines can be printed last. A
 * run that cannot start or read its pixels ends the whole audit.
 */
#include "tools/ScreensAuditRun.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "delegate/CxAppDelegate.h"
#include "engine/Application.h"
#include "engine/Diagnostics.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HeadlessHost.h"
#include "engine/Transition.h"
#include "progress/CxGameEntity.h"
#include "title/CxSceneTitle.h"
#include "tools/ScreensAuditDriver.h"
#include "tools/ScreensAuditGl.h"
#include "tools/ScreensAuditScreens.h"
#include "tools/ScreensAuditSheet.h"
#include "tools/ScreensAuditShot.h"

namespace {

// The splash loads the save and the strings, then fades to the title.
constexpr double kStartSeconds = 20;
// Sounds are no picture; the audio backend reports those it lacks the same way.
constexpr const char* kSoundReport = "sound '";

// An empty list lets every name through. A pattern ending in '*' compares just the characters
// before the star: "title*" compares five, so "title" and "title-menu" both match, and a lone "*"
// compares none and matches everything. A star elsewhere is an ordinary character.
bool wanted(const std::vector<std::string>& patterns, const std::string& name) {
    if (patterns.empty()) return true;
    return std::any_of(patterns.begin(), patterns.end(), [&name](const std::string& p) {
        if (!p.empty() && p.back() == '*') return name.compare(0, p.size() - 1, p, 0, p.size() - 1) == 0;
        return p == name;
    });
}

std::string sizeName(const AuditWindowSize& size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

std::string findingLine(const std::string& screen, const std::string& language, const std::string& size,
                        const AuditFinding& f) {
    return screen + " | " + language + " | " + size + " | " + f.node + " | " + f.rule + " | " + f.figures;
}

// A fresh save directory for one run of the game.
bool makeDataDir(std::string& path, std::string& error) {
    // mkdtemp overwrites the six X's in place, so the pattern has to be a writable string;
    // afterwards it holds the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "zellrun-audit-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        error = "cannot make a save directory under " + std::filesystem::temp_directory_path().string();
        return false;
    }
    path = pattern + "/";
    return true;
}

// What stays the same from run to run. It holds references, so the objects behind them must
// outlive it, and a const LanguageRun still lets auditOneRun add to the totals and accepted lines.
struct LanguageRun {
    const ScreensAuditOptions& options;
    const std::vector<AuditScreenRow>& rows;
    FILE* out;
    ScreensAuditTotals& totals;
    std::vector<std::string>& acceptedLines;
};

// One start of the game in `language` at `size`, and every screen of the table in it.
bool auditOneRun(const LanguageRun& run, AuditGl& gl, const std::string& language, const AuditWindowSize& size,
                 std::string& error) {
    const std::string sizeText = sizeName(size);
    std::string dataDir;
    if (!makeDataDir(dataDir, error)) return false;
    const std::filesystem::path shots = std::filesystem::path(run.options.outDir) / (language + "-" + sizeText);
    std::filesystem::create_directories(shots);
    ContactSheet sheet;
    std::vector<std::string> reports;
    // Doubles as the flag that keeps the screen loop going and, after the teardown, decides the
    // return value.
    bool started = false;
    {
        // The host and driver live in this inner scope so that they are gone before the save
        // directory is deleted below.
        engine::HeadlessHost host(engine::Size(static_cast<float>(size.width), static_cast<float>(size.height)));
        if (!gl.installBackend()) {
            error = gl.getError();
            return false;
        }
        engine::FileUtils::getInstance()->setSearchPaths({run.options.contentDir});
        host.setWritablePath(dataDir);
        host.setLanguage(language == "ja" ? engine::LanguageType::JAPANESE : engine::LanguageType::ENGLISH);
        // The entity is static and outlives a run, so progress left in memory by the previous one
        // has to be cleared before the app is created.
        CxGameEntity::m_thisGlobal.resetAllDataAndUnProtect();
        auto app = std::make_unique<CxAppDelegate>();
        AuditDriver driver(host);
        // Needs both the started flag and the title as the running scene; while another scene
        // runs, the cast gives null and the wait goes on. If launch() fails, the wait is skipped.
        started = host.launch() && driver.waitFor(
                                       [&app] {
                                           engine::Scene* s = engine::Director::getInstance()->getRunningScene();
                                           return app->m_isStarted && dynamic_cast<CxSceneTitle*>(s) != nullptr;
                                       },
                                       kStartSeconds);
        if (!started) error = "the game did not start (" + language + ", " + sizeText + ")";
        for (size_t k = 0; started && k < run.rows.size(); ++k) {
            const AuditScreenRow& row = run.rows[k];
            if (run.options.progress)
                std::fprintf(stderr, "screens audit: %s %s: screen %zu of %zu: %s\n", language.c_str(), sizeText.c_str(),
                             k + 1, run.rows.size(), row.name.c_str());
            reports.clear();
            // Installed before the screen is built, so reports made while building it count
            // towards this row.
            engine::setDiagnosticHandler([&reports](const std::string& m) {
                if (m.compare(0, std::char_traits<char>::length(kSoundReport), kSoundReport) != 0) reports.push_back(m);
            });
            AuditFindings findings;
            AuditImage seen;
            std::string shotError;
            bool read = true;
            if (row.build(driver, row.argument)) {
                read = auditRunningScreen(driver, size.width, size.height, seen, findings, shotError);
            } else {
                // Whatever shows instead is no part of this screen's audit; its picture still tells.
                findings.push_back({"screen", auditrule::kReach, driver.error()});
                driver.redraw();
                read = readFramebuffer(size.width, size.height, seen, shotError);
            }
            // A screen that cannot be reached is a finding and the loop goes on; a failed read
            // stops the run, but still passes through the teardown below.
            if (!read) {
                error = shotError;
                started = false;
                break;
            }
            for (const std::string& report : reports) findings.push_back({"content", auditrule::kPicture, report});
            if (seen.width > 0) {
                std::string writeError;
                if (!writeAuditPng(seen, (shots / (row.name + ".png")).string(), writeError))
                    std::fprintf(stderr, "screens audit: %s\n", writeError.c_str());
            }
            // Counts unaccepted findings only. With three findings, one of them accepted, this
            // ends at 2, and a screen whose findings are all accepted enters the sheet like one
            // without any.
            int counted = 0;
            for (const AuditFinding& f : findings) {
                const std::string line = findingLine(row.name, language, sizeText, f);
                if (isAcceptedFinding(run.options.accepted, row.name, language, sizeText, f)) {
                    run.acceptedLines.push_back(line);
                    ++run.totals.accepted;
                    continue;
                }
                std::fprintf(run.out, "%s\n", line.c_str());
                ++counted;
            }
            // Pushes this screen's lines out now, so they are kept if a later screen brings the
            // process down.
            std::fflush(run.out);
            run.totals.findings += counted;
            ++run.totals.screens;
            if (seen.width > 0) sheet.add(seen, row.name, counted == 0);
        }
        // The handler refers to the local `reports`, so it must be removed before this function
        // returns.
        engine::setDiagnosticHandler(nullptr);
        driver.liftFinger();
        // Destroys the app while the driver and host still exist; left to the end of the scope,
        // the driver would go first.
        app.reset();
    }
    CxGameEntity::m_thisGlobal.resetAllDataAndUnProtect();
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
    if (!started) return false;
    std::string sheetError;
    const std::string base = (std::filesystem::path(run.options.outDir) / ("sheet-" + language + "-" + sizeText)).string();
    if (!sheet.write(base, sheetError)) std::fprintf(stderr, "screens audit: %s\n", sheetError.c_str());
    return true;
}

}  // namespace

std::vector<std::string> auditScreenNames() {
    std::vector<std::string> names;
    for (const AuditScreenRow& row : auditScreenRows()) names.push_back(row.name);
    return names;
}

bool runScreensAudit(const ScreensAuditOptions& options, FILE* out, ScreensAuditTotals& totals, std::string& error) {
    totals = ScreensAuditTotals();
    std::vector<AuditScreenRow> rows;
    for (const AuditScreenRow& row : auditScreenRows()) {
        if (wanted(options.screens, row.name)) rows.push_back(row);
    }
    if (rows.empty()) {
        error = "no screen of the table matches";
        return false;
    }
    // Width and height are maximised separately: 800x600 and 600x900 ask for 800x900, which holds
    // either window.
    int width = 0;
    int height = 0;
    for (const AuditWindowSize& size : options.sizes) {
        width = std::max(width, size.width);
        height = std::max(height, size.height);
    }
    AuditGl gl;
    if (!gl.create(width, height)) {
        error = "no offscreen GL context: " + gl.getError();
        return false;
    }
    std::error_code made;
    std::filesystem::create_directories(options.outDir, made);
    if (made) {
        error = "cannot make " + options.outDir + ": " + made.message();
        return false;
    }
    std::vector<std::string> acceptedLines;
    const LanguageRun run{options, rows, out, totals, acceptedLines};
    for (const std::string& language : options.languages) {
        for (const AuditWindowSize& size : options.sizes) {
            if (!auditOneRun(run, gl, language, size, error)) return false;
        }
    }
    for (const std::string& line : acceptedLines) std::fprintf(out, "accepted: %s\n", line.c_str());
    std::fprintf(out, "%d screens, %d findings", totals.screens, totals.findings);
    if (totals.accepted > 0) std::fprintf(out, " (%d accepted apart)", totals.accepted);
    std::fprintf(out, "\n");
    return true;
}
