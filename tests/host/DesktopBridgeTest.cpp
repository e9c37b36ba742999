// The desktop's platform bridge: the line each request prints, links opened only through an opener
// on the path and only when they are web links, sharing through the clipboard, and the quit flag.
#include "desktop/DesktopBridge.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "ccx/CCxStringResource.h"
#include "engine/Value.h"
#include "support/TempDir.h"
#include "tests/host/RecordingOpener.h"

namespace {

constexpr const char* kStorePage = "https://play.google.com/store/apps/details?id=com.example.zellrun";

// A bridge printing into a temporary file, with $PATH set to one folder for the test's length.
class DesktopBridgeTest : public ::testing::Test {
protected:
    // The PATH in force is kept before it is replaced, because TearDown puts it back for the tests
    // that follow in the same process.
    void SetUp() override {
        const char* path = std::getenv("PATH");
        m_path = path ? path : "";
        // A test starts with a PATH that leads to an empty folder, so an xdg-open installed on the
        // machine is not found and no real browser starts. Tests that want an opener call
        // installOpener afterwards.
        usePath(empty);
        m_out = std::tmpfile();
        ASSERT_NE(m_out, nullptr);
        // requestReview takes its link from this entry of the global string table, so the entry
        // must be in place before the request.
        ccx::CCxStringResource::m_thisGlobal.m_strings["market_url_long_and"] = engine::Value(kStorePage);
    }
    void TearDown() override {
        ::setenv("PATH", m_path.c_str(), 1);
        // TearDown also runs when the assertion in SetUp has failed, and fclose must not be given
        // a null stream.
        if (m_out) std::fclose(m_out);
        ccx::CCxStringResource::m_thisGlobal.m_strings.clear();
    }
    static void usePath(const testsupport::TempDir& dir) {
        ::setenv("PATH", hosttest::folderOf(dir).c_str(), 1);
    }
    void installOpener() {
        hosttest::writeRecordingOpener(tools);
        usePath(tools);
    }
    // What the opener received, once it has ended (it is the test's only child).
    std::string openerArguments() {
        // Waits for whichever child ends next and reaps it, so the arguments file is complete when
        // it is read. Call it once after each request that opens a link; with no child left
        // waitpid fails at once, which gives the marker text.
        int status = 0;
        if (::waitpid(-1, &status, 0) < 0) return "(no opener ran)";
        return testsupport::readFile(tools.file("args"));
    }
    // The bridge writes to the fixture's stream, which TearDown closes, so several bridges in one
    // test add to the same output. An empty clipboard function stands for a desktop without one.
    desktop::DesktopBridge bridge(desktop::DesktopBridge::Clipboard clipboard = {}) {
        return desktop::DesktopBridge(m_out, std::move(clipboard));
    }
    // Everything printed so far.
    std::string printed() {
        // The flush is required between writing and reading on one stream. Reading on to the end
        // of the file leaves the position there, so the next request appends and a later call
        // returns the old lines as well as the new.
        std::fflush(m_out);
        std::rewind(m_out);
        std::string text;
        for (int c = std::fgetc(m_out); c != EOF; c = std::fgetc(m_out)) text += static_cast<char>(c);
        return text;
    }

    testsupport::TempDir empty;
    testsupport::TempDir tools;

private:
    std::string m_path;
    std::FILE* m_out = nullptr;
};

}  // namespace

TEST_F(DesktopBridgeTest, LeaderboardChatAndAdvertisementRequestsPrintOneLineEach) {
    desktop::DesktopBridge b = bridge();
    const struct {
        std::function<void()> request;
        const char* line;
    } cases[] = {
        {[&] { b.requestSendRecordToScoreBoard(); }, "[zellrun] leaderboard: send the records\n"},
        {[&] { b.requestShowScoreBoard(); }, "[zellrun] leaderboard: show\n"},
        {[&] { b.requestShowChat(); }, "[zellrun] chat: show\n"},
        {[&] { b.requestShowBannerAd(); }, "[zellrun] advertisement: banner\n"},
        {[&] { b.requestShowWallAd(3); }, "[zellrun] advertisement: wall (kind 3)\n"},
    };
    // printed() returns the whole output so far, so the expected text grows with it: after the
    // second request it holds two lines. A request that printed nothing, or an extra line, fails
    // at its own step.
    std::string expected;
    for (const auto& c : cases) {
        c.request();
        expected += c.line;
        EXPECT_EQ(printed(), expected);
    }
    EXPECT_TRUE(b.isValidScoreBoard()) << "the ranking buttons stay enabled, since they show";
    EXPECT_FALSE(b.isFinishRequested());
}

TEST_F(DesktopBridgeTest, QuittingSetsTheFlagTheHostEndsItsRunOn) {
    desktop::DesktopBridge b = bridge();
    b.requestFinish();
    EXPECT_TRUE(b.isFinishRequested());
    EXPECT_EQ(printed(), "[zellrun] quit: the game asked to finish\n");
}

TEST_F(DesktopBridgeTest, WebLinksAndTheReviewPageOpenWithTheOpenerOnThePath) {
    installOpener();
    desktop::DesktopBridge b = bridge();
    b.requestWeb("https://box2d.org/");
    // Collecting the first opener here, before the review request, keeps the next wait from
    // returning for the wrong child.
    EXPECT_EQ(openerArguments(), "https://box2d.org/\n");
    EXPECT_EQ(printed(), "[zellrun] web page: opening https://box2d.org/ with " + tools.file("xdg-open") + "\n");

    b.requestReview();
    EXPECT_EQ(openerArguments(), std::string(kStorePage) + "\n") << "the game's store page";
    // A search rather than a comparison, since the output still begins with the web page's line.
    EXPECT_NE(printed().find("[zellrun] review page: opening " + std::string(kStorePage)), std::string::npos);
}

TEST_F(DesktopBridgeTest, WithoutAnOpenerTheLinkIsPrinted) {
    desktop::DesktopBridge b = bridge();
    b.requestWeb("https://box2d.org/");
    b.requestReview();
    EXPECT_EQ(printed(), "[zellrun] web page: https://box2d.org/ (no xdg-open on PATH to open it)\n"
                         "[zellrun] review page: " + std::string(kStorePage) + " (no xdg-open on PATH to open it)\n");
}

TEST_F(DesktopBridgeTest, WhatIsNoWebLinkIsNeverOpenedAndPrintedWithoutItsControls) {
    // With a working opener on the path, a link left unopened was refused for what it is and not
    // for lack of a program.
    installOpener();
    desktop::DesktopBridge b = bridge();
    b.requestWeb("file:///etc/passwd");
    // An http or https start is not enough: the escape and bell bytes make the link refused, and
    // each is printed as a question mark so that it cannot act on the terminal.
    b.requestWeb("https://example.com/\x1b]0;title\x07");
    b.requestWeb(nullptr);
    ccx::CCxStringResource::m_thisGlobal.m_strings.clear();
    b.requestReview();
    EXPECT_EQ(printed(),
              "[zellrun] web page: not opened, not an http or https link: \"file:///etc/passwd\"\n"
              "[zellrun] web page: not opened, not an http or https link: \"https://example.com/?]0;title?\"\n"
              "[zellrun] web page: not opened, not an http or https link: \"\"\n"
              "[zellrun] review page: not opened, not an http or https link: \"\"\n");
    // No child to wait for shows that none of the four requests started the opener.
    EXPECT_EQ(openerArguments(), "(no opener ran)");
}

TEST_F(DesktopBridgeTest, SharingCopiesTheTextToTheClipboardWhenThereIsOneAndPrintsIt) {
    std::vector<std::string> copied;
    desktop::DesktopBridge withClipboard = bridge([&copied](const std::string& text) {
        copied.push_back(text);
        return true;
    });
    withClipboard.requestSendSnsMsg(1, "Cleared!\nhttps://zellrun.example.com/get", nullptr);
    EXPECT_EQ(copied, std::vector<std::string>{"Cleared!\nhttps://zellrun.example.com/get"});
    // A clipboard function that returns false reports a refusal, which is printed differently from
    // having no clipboard; the text is printed in both cases.
    desktop::DesktopBridge refusing = bridge([](const std::string&) { return false; });
    refusing.requestSendSnsMsg(0, "again", nullptr);
    desktop::DesktopBridge without = bridge();
    without.requestSendSnsMsg(2, "once more", nullptr);
    EXPECT_EQ(printed(),
              "[zellrun] share (kind 1, copied to the clipboard): Cleared!\nhttps://zellrun.example.com/get\n"
              "[zellrun] share (kind 0, the clipboard refused it): again\n"
              "[zellrun] share (kind 2, no clipboard): once more\n");
}
