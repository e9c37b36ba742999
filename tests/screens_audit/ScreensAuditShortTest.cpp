// The short form of `zellrun-tool screens audit` in the suite: the game started headless in both
// languages at one window size, a few screens brought up as a player would and audited.
//
// The screens here show no fault today. The audit still finds faults on others that are being mended
// in the content pack and the screens' drawing (the question dialogs' white message on the cream
// frame, the credits running off the window, the records panel's row labels cut at the left, the HUD's
// two-digit counter cut at the right edge, the lens turned in three of its corners, comments of many
// aliens over each other); each joins this list once it is clean.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/TempDir.h"
#include "tools/ScreensAuditRun.h"

namespace {

TEST(ScreensAuditShortForm, FindsNothingOnScreensThatAreClean) {
    const char* content = std::getenv("ZELLRUN_CONTENT_DIR");
    ASSERT_NE(content, nullptr);
    testsupport::TempDir out;
    ScreensAuditOptions options;
    options.languages = {"en", "ja"};
    options.sizes = {{640, 1024}};
    options.screens = {"title-howto", "pause-tour", "failed-dura", "howto-stage-001"};
    options.outDir = out.path();
    options.contentDir = std::string(content) + "/";
    options.progress = false;

    char* text = nullptr;
    size_t length = 0;
    FILE* report = open_memstream(&text, &length);
    ASSERT_NE(report, nullptr);
    ScreensAuditTotals totals;
    std::string error;
    const bool ran = runScreensAudit(options, report, totals, error);
    std::fclose(report);
    const std::string printed(text, length);
    std::free(text);
    if (!ran && error.find("no offscreen GL context") != std::string::npos) GTEST_SKIP() << error;
    ASSERT_TRUE(ran) << error;

    EXPECT_EQ(totals.screens, 8);
    EXPECT_EQ(totals.findings, 0) << printed;
    EXPECT_NE(printed.find("8 screens, 0 findings"), std::string::npos) << printed;
    for (const char* sheet : {"sheet-en-640x1024.png", "sheet-ja-640x1024.png", "en-640x1024/pause-tour.png",
                              "ja-640x1024/howto-stage-001.png"}) {
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(out.path()) / sheet)) << sheet;
    }
}

}  // namespace
