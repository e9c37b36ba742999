// The replay text: what the writer produces the reader reads back to the same replay, and every
// damaged file is refused with the number of the line at fault.
#include "kit/CxReplay.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "support/TempDir.h"

namespace {

const char* const kHeader = "zellrun-replay 1\nstage 4\nkind 1\nseed 7\nframe 640 1024\nevents\n";

// A replay with no field left at an easy value: the seed is the largest an unsigned 32-bit number
// holds. The damaged-file test also uses it as the content that must survive a refusal, checking
// for stage 146 and five events, so a change here has to be carried over there.
CxReplay sample() {
    CxReplay r;
    r.stage = 146;
    r.gameKind = 2;
    r.seed = 4294967295u;
    r.frameWidth = 540;
    r.frameHeight = 960;
    // 0.1f and 1e-5f have no exact binary value, so they come back equal only if enough digits are
    // written. Two events share frame 0, which must stay legal. The cancel at -540, 1920 lies
    // exactly one window size outside a 540 x 960 window on both axes (0 - 540 and 960 + 960), the
    // furthest position still accepted.
    r.events = {{0, CxReplay::kDown, 270.5f, 480.25f}, {0, CxReplay::kMove, 0.1f, 1e-5f},
                {12, CxReplay::kUp, 539.875f, 0},      {13, CxReplay::kCancel, -540, 1920},
                {400, CxReplay::kBack, 0, 0}};
    return r;
}

// Floats are compared with EXPECT_EQ, without a tolerance, because a replay must give back the
// same input to the bit of each value.
void expectSame(const CxReplay& a, const CxReplay& b) {
    EXPECT_EQ(a.version, b.version);
    EXPECT_EQ(a.stage, b.stage);
    EXPECT_EQ(a.gameKind, b.gameKind);
    EXPECT_EQ(a.seed, b.seed);
    EXPECT_EQ(a.frameWidth, b.frameWidth);
    EXPECT_EQ(a.frameHeight, b.frameHeight);
    // Has to be an ASSERT, since the loop indexes both lists by the size of the first. It leaves
    // only this helper; the calling test goes on.
    ASSERT_EQ(a.events.size(), b.events.size());
    for (size_t i = 0; i < a.events.size(); ++i) {
        EXPECT_EQ(a.events[i].frame, b.events[i].frame) << i;
        EXPECT_EQ(a.events[i].kind, b.events[i].kind) << i;
        EXPECT_EQ(a.events[i].x, b.events[i].x) << i;
        EXPECT_EQ(a.events[i].y, b.events[i].y) << i;
    }
}

TEST(CxReplayTest, WrittenFilesReadBackUnchanged) {
    const CxReplay written = sample();
    testsupport::TempDir dir;
    std::string error;
    ASSERT_TRUE(written.writeFile(dir.file("a.replay"), error)) << error;
    CxReplay read;
    ASSERT_TRUE(CxReplay::readFile(dir.file("a.replay"), read, error)) << error;
    expectSame(written, read);
    EXPECT_EQ(read.toText(), written.toText());
}

TEST(CxReplayTest, CommentsBlankLinesAndSpacingAreAllowed) {
    // Each oddity sits beside a value that is checked below: the carriage return ends the stage
    // line, and the seed has blanks before its name and a tab before its number.
    const std::string text =
        "# recorded by hand\n\nzellrun-replay 1   # version\nstage 4\r\nkind 1\n  seed\t7\nframe 640 1024\nevents\n"
        "# the throw\n10 down 320 672\n\n10 move 300.5 660\n";
    CxReplay r;
    std::string error;
    ASSERT_TRUE(CxReplay::parse(text, r, error)) << error;
    EXPECT_EQ(r.stage, 4u);
    EXPECT_EQ(r.seed, 7u);
    // The comment line and the blank line among the events count as no event, and the two events
    // may share frame 10.
    ASSERT_EQ(r.events.size(), 2u);
    EXPECT_EQ(r.events[1].frame, 10);
    EXPECT_EQ(r.events[1].kind, CxReplay::kMove);
    EXPECT_EQ(r.events[1].x, 300.5f);
}

TEST(CxReplayTest, DamagedFilesNameTheLineAtFault) {
    struct Case {
        const char* what;
        // A std::string rather than a pointer, because many cases are joined together at run time.
        std::string text;
        const char* error;  // the beginning of the message
    };
    const std::string h = kHeader;
    const Case cases[] = {
        {"empty", "", "line 1: the file ends before the header's 'zellrun-replay'"},
        {"not a replay", "hello\n", "line 1: not a replay"},
        {"newer version", "zellrun-replay 2\n", "line 1: unsupported format version '2'"},
        {"header cut short", "zellrun-replay 1\nstage 4\nkind 1\n", "line 4: the file ends before the header's 'seed'"},
        {"header out of order", "zellrun-replay 1\nkind 1\n", "line 2: expected 'stage', found 'kind'"},
        {"stage not a number", "zellrun-replay 1\nstage four\n", "line 2: bad stage index 'four'"},
        {"negative stage", "zellrun-replay 1\nstage -1\n", "line 2: bad stage index '-1'"},
        {"seed too large", "zellrun-replay 1\nstage 4\nkind 1\nseed 4294967296\n", "line 4: bad seed"},
        {"frame without height", "zellrun-replay 1\nstage 4\nkind 1\nseed 7\nframe 640\n", "line 5: 'frame' takes 2 values"},
        {"zero frame", "zellrun-replay 1\nstage 4\nkind 1\nseed 7\nframe 0 1024\n", "line 5: bad frame size"},
        {"events with a value", "zellrun-replay 1\nstage 4\nkind 1\nseed 7\nframe 640 1024\nevents 3\n",
         "line 6: 'events' takes 0 values"},
        {"short event", h + "10 down 320\n", "line 7: an event is 'FRAME KIND X Y'"},
        {"long event", h + "10 down 320 672 0\n", "line 7: an event is 'FRAME KIND X Y'"},
        {"unknown kind", h + "10 press 320 672\n", "line 7: unknown event kind 'press'"},
        {"frame not a number", h + "1O down 320 672\n", "line 7: bad frame number '1O'"},
        {"frame past an hour", h + std::to_string(CxReplay::kMaxFrame + 1) + " down 320 672\n",
         "line 7: bad frame number"},
        {"frame at the top of an int", h + "2147483647 down 320 672\n", "line 7: bad frame number '2147483647'"},
        {"frame two billion", h + "2000000000 down 320 672\n", "line 7: bad frame number '2000000000'"},
        {"frame beyond 64 bits", h + "99999999999999999999999 down 320 672\n", "line 7: bad frame number"},
        {"frames going back", h + "10 down 320 672\n\n9 up 320 672\n", "line 9: frame 9 comes after frame 10"},
        {"position not a number", h + "10 down 3x0 672\n", "line 7: bad position"},
        {"position not finite", h + "10 down nan 672\n", "line 7: bad position"},
        {"position in hexadecimal", h + "10 down 0x1p3 672\n", "line 7: bad position"},
        {"position beyond float", h + "10 down 1e39 672\n", "line 7: bad position"},
        {"position far outside the window", h + "10 move 1281 672\n",
         "line 7: position 1281 672 further than a window size outside the 640 x 1024 window"},
        {"position far above the window", h + "10 move 320 -1025\n", "line 7: position 320 -1025 further"},
        {"binary garbage", h + std::string("10 down \x01\xff 672\n"), "line 7: bad position"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Filled anew for each case, so that one refusal that did alter the replay cannot disturb
        // the next check.
        CxReplay r = sample();
        std::string error;
        EXPECT_FALSE(CxReplay::parse(c.text, r, error));
        // rfind with position 0 looks at the start of the message only, so this is a prefix test
        // and the expected texts may stop early.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        EXPECT_EQ(r.stage, 146u) << "a refused file leaves the replay as it was";
        // Some cases hold a good event before the bad one, as "frames going back" does; that event
        // must not reach the caller's replay either.
        EXPECT_EQ(r.events.size(), 5u);
    }
}

TEST(CxReplayTest, AnEventInTheLastFrameOfAnHourIsKept) {
    // The partner of the "frame past an hour" case: kMaxFrame is accepted and kMaxFrame + 1
    // refused, which fixes the limit as inclusive.
    const std::string text = kHeader + std::to_string(CxReplay::kMaxFrame) + " back 0 0\n";
    CxReplay r;
    std::string error;
    ASSERT_TRUE(CxReplay::parse(text, r, error)) << error;
    ASSERT_EQ(r.events.size(), 1u);
    EXPECT_EQ(r.events[0].frame, CxReplay::kMaxFrame);
}

// Neither a folder, a device that never ends, a FIFO without a writer nor a file past the length
// limit is read: each is refused at once with what it is.
TEST(CxReplayTest, WhatIsNoReplayFileIsRefusedUnread) {
    testsupport::TempDir dir;
    const std::string fifo = dir.file("fifo");
    // A plain open of a FIFO for reading waits until a writer appears. A reader that opened it
    // that way before looking at the file type would hang this test instead of failing it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The newlines alone fill the limit, so the header in front takes the file past it.
    const std::string big = dir.write("big.replay", kHeader + std::string(CxReplay::kMaxFileBytes, '\n'));
    // The header's 61 bytes are taken off the padding, so this file is exactly kMaxFileBytes long.
    // Blank lines after "events" are allowed, so it parses as a replay without events.
    const std::string atLimit =
        dir.write("limit.replay", kHeader + std::string(CxReplay::kMaxFileBytes - std::string(kHeader).size(), '\n'));
    struct Case {
        std::string path;
        std::string error;
    };
    const Case cases[] = {
        {dir.path(), dir.path() + " is a folder, not a file"},
        {"/dev/zero", "/dev/zero is not a regular file"},
        {fifo, fifo + " is not a regular file"},
        {big, big + " is larger than " + std::to_string(CxReplay::kMaxFileBytes) + " bytes"},
    };
    for (const Case& c : cases) {
        CxReplay r;
        std::string error;
        EXPECT_FALSE(CxReplay::readFile(c.path, r, error)) << c.path;
        // The whole message is compared here, not just its beginning as for damaged text.
        EXPECT_EQ(error, c.error);
    }
    CxReplay r;
    std::string error;
    EXPECT_TRUE(CxReplay::readFile(atLimit, r, error)) << error;
}

TEST(CxReplayTest, AMissingFileIsNamed) {
    CxReplay r;
    std::string error;
    EXPECT_FALSE(CxReplay::readFile("/nonexistent/x.replay", r, error));
    EXPECT_EQ(error, "cannot read /nonexistent/x.replay: no such file");
}

}  // namespace
