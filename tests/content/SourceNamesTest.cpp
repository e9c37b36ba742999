// The content names of the game's code: found in string literals, checked against the pack.

#include "PackTestSupport.h"

#include "content/pack/PackCheck.h"
#include "content/pack/SourceNames.h"
#include "support/TempDir.h"

#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Splits a report at its newlines; a final newline adds no empty element, so the size equals the
// number of lines printed.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST(SourceNames, FindsLiteralsOutsideComments) {
    const std::string source =
        "// \"in_a_comment.png\"\n"
        "auto a = \"gu_prog.png\"; char q = '\"'; auto b = \"se_f01.mp3\";\n"
        "/* \"in_a_block.plist\"\n \"still.plist\" */ auto c = CxHelper::getLocalizedFileName(\n"
        "    \"game_ui_txt.plist\");\n"
        "auto d = std::string(\"char_box_n0\") + \".png\"; auto e = \"bparticle%02d.png\";\n"
        "auto f = \"font_01.fnt\"; auto g = \"escaped\\\"quote.png\"; auto h = \"no_extension\";\n";
    const std::vector<content::CodeName> names = content::namesInSource(source, "play/A.cpp");
    ASSERT_EQ(names.size(), 5u);
    EXPECT_EQ(names[0].name, "gu_prog.png");
    EXPECT_EQ(names[0].where, "play/A.cpp:2");
    EXPECT_FALSE(names[0].localized);
    EXPECT_EQ(names[1].name, "se_f01.mp3");
    EXPECT_EQ(names[2].name, "game_ui_txt.plist");
    EXPECT_EQ(names[2].where, "play/A.cpp:5");
    // The mark is set although the call stands on the line before its argument.
    EXPECT_TRUE(names[2].localized);
    EXPECT_EQ(names[3].name, "font_01.fnt");
    EXPECT_EQ(names[3].where, "play/A.cpp:7");
    // The name is returned unescaped, with a plain quote where the source has a backslash and a
    // quote.
    EXPECT_EQ(names[4].name, "escaped\"quote.png");
}

TEST(SourceNames, CheckReportsNamesTheCodeUsesButThePackLacks) {
    testsupport::TempDir src;
    for (const char* dir : {"play", "title/sub", "tests"}) fs::create_directories(src.file(dir));
    src.write("play/CxFake.cpp",
              "const char* kFrame = \"gu_prog.png\";\n"           // a frame
              "const char* kGone = \"gu_prog_gone.png\";\n"       // missing
              "auto t = CxHelper::getLocalizedFileName(\"game_ui_txt.plist\");\n"  // both variants exist
              "auto u = CxHelper::getLocalizedFileName(\"title_back.plist\");\n"   // no -ja variant
              "const char* kPage = \"game_carton.png\";\n"        // a loose texture
              "const char* kMusic = \"tw004.mp3\";\n");
    // Shows that the scan goes down into nested folders, reads headers and macro bodies, and
    // starts the line count again for each file.
    src.write("title/sub/CxFake.h", "#define SOUND \"se_missing.mp3\"\nconst char* f = \"font_01.fnt\";\n");
    // This name and the next must not appear in the report: a .txt file is not read as source, and
    // tests/ is not scanned as part of the game.
    src.write("play/notes.txt", "\"not_source.png\"\n");
    src.write("tests/CxOther.cpp", "\"outside_the_game.png\"\n");

    std::ostringstream out;
    EXPECT_EQ(content::runPackCheck(contenttest::packDir(), out, src.path()), 1);
    const std::vector<std::string> report = lines(out.str());
    // Three problems and the summary line. The pack itself is complete, so its own names add
    // nothing.
    ASSERT_EQ(report.size(), 4u) << out.str();
    EXPECT_EQ(report[0], "missing gu_prog_gone.png used by the code (play/CxFake.cpp:2)");
    EXPECT_EQ(report[1], "missing title_back-ja.plist used by the code (play/CxFake.cpp:4)");
    EXPECT_EQ(report[2], "missing se_missing.mp3 used by the code (title/sub/CxFake.h:1)");
    EXPECT_NE(report[3].find(", 3 missing"), std::string::npos) << report[3];
}

// A folder without sources has to fail, or a wrong path would look like a game that uses no
// content at all.
TEST(SourceNames, CheckFailsWithoutGameSources) {
    testsupport::TempDir empty;
    std::ostringstream out;
    EXPECT_EQ(content::runPackCheck(contenttest::packDir(), out, empty.path()), 1);
    EXPECT_EQ(lines(out.str()).front(), "no game sources below " + empty.path());
}

TEST(SourceNames, EveryNameTheGameUsesIsInThePack) {
    const std::vector<content::CodeName> names = content::scanSourceNames(content::builtSourceRoot());
    // Guards the check below against a scan that finds too little and so has nothing to miss.
    EXPECT_GT(names.size(), 100u);  // faces, atlases, sounds, fonts of every screen
    std::ostringstream out;
    EXPECT_EQ(content::runPackCheck(contenttest::packDir(), out, content::builtSourceRoot()), 0) << out.str();
}

}  // namespace
