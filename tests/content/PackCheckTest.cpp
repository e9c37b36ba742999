// The pack check passes on the generated pack and names what is missing from a damaged copy.

#include "PackTestSupport.h"

#include "content/pack/PackCheck.h"
#include "support/TempDir.h"

#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// `getline` drops the line ends and yields no extra empty line after a final one, so `back()` of
// the result is the report's last printed line. Empty text gives an empty vector, on which
// `back()` must not be called.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// A copy of the pack made of links to its files (the pack folder, its fonts/ folder); a damaged
// file is then replaced by a real one.
void linkPack(const fs::path& pack, const fs::path& copy) {
    // The empty path stands for the pack folder itself. The iteration does not descend, so a
    // further subfolder would have to be added to this list to appear in the copy.
    for (const fs::path& dir : {fs::path(), fs::path("fonts")}) {
        fs::create_directories(copy / dir);
        for (const fs::directory_entry& e : fs::directory_iterator(pack / dir)) {
            // The link stores the target as it is written here. A relative pack path would be
            // resolved from the link's own folder, so `pack` needs to be absolute.
            if (e.is_regular_file()) fs::create_symlink(e.path(), copy / dir / e.path().filename());
        }
    }
}

TEST(PackCheck, GeneratedPackHasEveryName) {
    std::ostringstream out;
    EXPECT_EQ(content::runPackCheck(contenttest::packDir(), out), 0) << out.str();
    const std::vector<std::string> report = lines(out.str());
    ASSERT_FALSE(report.empty());
    EXPECT_NE(report.back().find(" names checked, 0 missing"), std::string::npos) << report.back();
    // `stoi` reads the digits at the start of the summary and stops at the first other character,
    // so the summary has to begin with the count. The lower bound catches a check that passes
    // merely because it looked at very little.
    EXPECT_GT(std::stoi(report.back()), 700);  // every atlas, frame, texture, font, file and key
}

TEST(PackCheck, NamesEachMissingPieceAndFails) {
    struct Case {
        const char* file;     // in the pack
        const char* find;     // text to replace; null deletes the file
        const char* replace;
        std::vector<std::string> problems;
    };
    // The positions in the messages follow from the centred offset of the plist. With the source
    // widened to 622, x is (622 - 608) / 2 = 7; with the offset moved to 7 it is (620 - 608) / 2 +
    // 7 = 13. In both, y is (366 - 350) / 2 - 5 = 3. The renamed key of the last row gives two
    // problems, one for the name that is gone and one for the name the other table lacks.
    const Case cases[] = {
        {"game_ui_01.plist", "<key>gu_prog.png</key>", "<key>gu_prog_old.png</key>",
         {"missing frame gu_prog.png in game_ui_01.plist"}},
        {"common.plist", "<string>{620,366}</string>", "<string>{622,366}</string>",
         {"frame cu_panel_large.png in common.plist is 608x350 at (7,3) of its source 622x366, manifest says "
          "620x366"}},
        {"common.plist", "<string>{0,5}</string>", "<string>{7,5}</string>",
         {"frame cu_panel_large.png in common.plist is 608x350 at (13,3) of its source 620x366, manifest says "
          "620x366"}},
        {"title_scene.plist", "{{2,2},{620,176}}", "{{2,2},{618,176}}",
         {"frame tu_query_frame.png in title_scene.plist is 618x176 at (1,0) of its source 620x176, manifest "
          "says 620x176 whole"}},
        {"howto_scene_02-ja.png", nullptr, nullptr, {"missing page howto_scene_02-ja.png of howto_scene_02-ja.plist"}},
        {"title_scene_txt-ja.plist", nullptr, nullptr, {"missing atlas title_scene_txt-ja.plist"}},
        {"bparticle09.png", nullptr, nullptr, {"missing texture bparticle09.png"}},
        {"font_su_2.png", nullptr, nullptr, {"missing page font_su_2.png of font_su_2.fnt"}},
        {"fonts/DroidSansMono.ttf", nullptr, nullptr, {"missing system font fonts/DroidSansMono.ttf"}},
        {"config_app.plist", nullptr, nullptr, {"missing file config_app.plist"}},
        {"se_hit03.mp3", nullptr, nullptr, {"missing sound se_hit03.mp3"}},
        {"tw004.mp3", nullptr, nullptr, {"missing music track tw004.mp3"}},
        {"string-ja.xml", "<key>end_thank</key>", "<key>end_thanks</key>",
         {"missing key end_thank in string-ja.xml", "key end_thanks of string-ja.xml is missing in string.xml"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        testsupport::TempDir tmp;
        linkPack(contenttest::packDir(), tmp.path());
        const fs::path damaged = fs::path(tmp.path()) / c.file;
        if (c.find) {
            std::string text = testsupport::readFile(damaged.string());
            // Only the first occurrence is replaced, so the text in `find` must meet the intended
            // frame or key before any other match. If the generator changes its output and the
            // text is gone, the assertion stops the test instead of checking an undamaged copy.
            const size_t at = text.find(c.find);
            ASSERT_NE(at, std::string::npos) << c.find;
            text.replace(at, std::string(c.find).size(), c.replace);
            // The link has to go before the write: opening it for writing would follow it and
            // change the file in the shared pack, and with it the other tests' input.
            fs::remove(damaged);
            tmp.write(c.file, text);
        } else {
            // Removes the link, not its target. `remove` returns false when nothing was there, so
            // a misspelt file name in the table fails here.
            ASSERT_TRUE(fs::remove(damaged));
        }

        std::ostringstream out;
        EXPECT_EQ(content::runPackCheck(tmp.path(), out), 1);
        std::vector<std::string> report = lines(out.str());
        // One line for each problem plus the summary. The check is fatal because the range built
        // below would otherwise run past the end of the report.
        ASSERT_GE(report.size(), c.problems.size() + 1);
        // The comma and space before the number keep a larger count from matching: `, 2 missing`
        // is not found in `, 12 missing`.
        EXPECT_NE(report.back().find(", " + std::to_string(c.problems.size()) + " missing"), std::string::npos)
            << report.back();
        EXPECT_EQ(std::vector<std::string>(report.begin(), report.begin() + c.problems.size()), c.problems);
    }
}

TEST(PackCheck, NamesEachPictureThatDoesNotDecodeAndFails) {
    enum class Damage { CutShort, FlippedBit };
    struct Case {
        const char* file;
        Damage damage;
        const char* problem;
    };
    const Case cases[] = {
        {"common.png", Damage::CutShort, "damaged page common.png of common.plist: it does not decode as a PNG"},
        {"title_scene.png", Damage::FlippedBit,
         "damaged page title_scene.png of title_scene.plist: it does not decode as a PNG"},
        {"font_01.png", Damage::FlippedBit, "damaged page font_01.png of font_01.fnt: it does not decode as a PNG"},
        {"bparticle09.png", Damage::CutShort, "damaged texture bparticle09.png: it does not decode as a PNG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        testsupport::TempDir tmp;
        linkPack(contenttest::packDir(), tmp.path());
        const fs::path damaged = fs::path(tmp.path()) / c.file;
        std::string bytes = testsupport::readFile(damaged.string());
        // The size is what keeps the header out of reach. A PNG's signature and IHDR chunk take 33
        // bytes; of 101 bytes the cut leaves 68, and the flipped bit sits in byte 50.
        ASSERT_GT(bytes.size(), 100u);
        // The header, with the picture's size, stays whole either way.
        if (c.damage == Damage::CutShort) {
            // Drops the last third, so 300 bytes become 200 and the end of the picture data is
            // lost.
            bytes.resize(bytes.size() - bytes.size() / 3);
        } else {
            // Flips a single bit and leaves the length alone, so neither the file's presence nor
            // its size gives the damage away; the picture has to be decoded to notice it.
            bytes[bytes.size() / 2] ^= 0x10;
        }
        fs::remove(damaged);
        tmp.write(c.file, bytes);

        std::ostringstream out;
        EXPECT_EQ(content::runPackCheck(tmp.path(), out), 1);
        const std::vector<std::string> report = lines(out.str());
        // Exactly the problem and the summary: one damaged picture must not set off further
        // messages, and the summary counts it among the missing.
        ASSERT_EQ(report.size(), 2u) << out.str();
        EXPECT_EQ(report[0], c.problem);
        EXPECT_NE(report.back().find(", 1 missing"), std::string::npos) << report.back();
    }
}

// The folder exists but is empty. The check must report the manifest's full path and fail, rather
// than pass with no names to look for.
TEST(PackCheck, PackWithoutManifestFails) {
    testsupport::TempDir tmp;
    std::ostringstream out;
    EXPECT_EQ(content::runPackCheck(tmp.path(), out), 1);
    const std::string manifest = (fs::path(tmp.path()) / "manifest").string();
    EXPECT_EQ(lines(out.str()).front(), "manifest: cannot read " + manifest + ": no such file");
}

}  // namespace
