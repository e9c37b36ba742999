// Handing web links to the system's opener: which addresses go, where the opener is found, and that
// the address reaches it as one argument, never through a shell.
#include "desktop/WebLink.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "support/TempDir.h"
#include "tests/host/RecordingOpener.h"

using hosttest::folderOf;
using hosttest::writeRecordingOpener;

// Each address is paired with the expected answer. The scheme matches in either case but needs
// both slashes and something after them. "--help" would look like an option to the opener, and
// \x7f is a control character although it lies above the space.
TEST(WebLink, OnlyHttpAndHttpsAddressesWithoutSpacesOrControlsGo) {
    const struct {
        const char* url;
        bool link;
    } cases[] = {
        {"https://box2d.org/", true},
        {"http://zellrun.example.com/get", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"https://play.google.com/store/apps/details?id=com.example.zellrun", true},
        {"https://", false},
        {"http:/example.com", false},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--version", false},
        {"https://example.com/\t", false},
        {"https://example.com/\x7f", false},
        {" https://example.com", false},
    };
    for (const auto& c : cases) EXPECT_EQ(desktop::isWebLink(c.url), c.link) << '"' << c.url << '"';
}

TEST(WebLink, TheOpenerIsTheFirstExecutableOfThatNameOnThePath) {
    testsupport::TempDir plain;
    testsupport::TempDir first;
    testsupport::TempDir second;
    plain.write("xdg-open", "not executable");
    writeRecordingOpener(first);
    writeRecordingOpener(second);
    const char* saved = std::getenv("PATH");
    // The value is copied because the pointer from getenv may no longer hold once setenv changes
    // the variable. The checks below are EXPECTs, so a failing one still reaches the line that
    // restores PATH.
    const std::string restore = saved ? saved : "";

    ::setenv("PATH", (folderOf(plain) + ":" + folderOf(first) + ":" + folderOf(second)).c_str(), 1);
    // The first folder's file has no execute permission and must be passed over. The two after it
    // both qualify, so the earlier one wins.
    EXPECT_EQ(desktop::findOnPath("xdg-open"), first.file("xdg-open"));
    ::setenv("PATH", folderOf(plain).c_str(), 1);
    EXPECT_EQ(desktop::findOnPath("xdg-open"), "") << "a file that cannot run is no opener";
    ::unsetenv("PATH");
    EXPECT_EQ(desktop::findOnPath("xdg-open"), "");
    ::setenv("PATH", restore.c_str(), 1);
}

TEST(WebLink, TheAddressReachesTheOpenerAsOneArgumentUntouchedByAShell) {
    testsupport::TempDir dir;
    const std::string opener = writeRecordingOpener(dir);
    // Command substitution, a semicolon, a pipe, both quotes and a backtick: a shell that parsed
    // this text would split it or run parts of it.
    const std::string url = "https://example.com/?q=$(touch pwned);rm -rf x|'\"`";
    std::string error;
    const pid_t pid = desktop::startOpener(opener, url, error);
    ASSERT_GT(pid, 0) << error;
    int status = 0;
    // The opener is a child of this process, and its output is complete only once it has ended, so
    // the wait must come before the file is read.
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The recorder writes one line for each argument, so an address split in two would give two
    // lines.
    EXPECT_EQ(testsupport::readFile(dir.file("args")), url + "\n");
}

TEST(WebLink, AnOpenerThatCannotStartIsReported) {
    std::string error;
    // A program that cannot be run must show in the return value itself, with a text in `error`,
    // and not as a started process that fails later.
    EXPECT_EQ(desktop::startOpener("/nonexistent/xdg-open", "https://example.com", error), -1);
    EXPECT_FALSE(error.empty());
}
