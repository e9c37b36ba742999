// The atlas property list read back as written: a trimmed frame's place within its source picture
// goes out as the offset of its centre and comes back as the same corner.
#include "content/pack/AtlasPlist.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace {

// Builds a frame whose trimmed picture has its top left corner at (trimX, trimY) within the
// source, with y counted downwards. The place on the page is the same for all frames, since these
// tests look only at the place within the source.
content::AtlasFrameRect frame(const std::string& name, int width, int height, int sourceWidth, int sourceHeight,
                              int trimX, int trimY) {
    content::AtlasFrameRect f;
    f.name = name;
    f.x = 2;
    f.y = 4;
    f.width = width;
    f.height = height;
    f.sourceWidth = sourceWidth;
    f.sourceHeight = sourceHeight;
    f.trimX = trimX;
    f.trimY = trimY;
    return f;
}

TEST(AtlasPlist, ATrimmedFramesPlaceInItsSourceComesBackAsWritten) {
    content::AtlasPlist written;
    written.textureFileName = "page.png";
    written.width = 64;
    written.height = 32;
    // The cases are an untrimmed frame, one whose offset is whole, one with odd sizes whose offset
    // falls on halves, and a single pixel in the far corner of its source.
    written.frames = {frame("whole.png", 10, 8, 10, 8, 0, 0), frame("even.png", 10, 8, 20, 12, 3, 1),
                      frame("odd.png", 9, 7, 20, 12, 0, 5), frame("corner.png", 1, 1, 640, 960, 639, 959)};
    const std::string text = content::formatAtlasPlist(written);
    // The offset runs from the source's centre to the frame's centre, with y upwards. Across: 0 +
    // 9/2 - 20/2 = -5.5. Up: 12/2 - (5 + 7/2) = -2.5.
    EXPECT_NE(text.find("<string>{-5.5,-2.5}</string>"), std::string::npos) << "odd.png's offset:\n" << text;

    testsupport::TempDir dir;
    content::AtlasPlist read;
    std::string error;
    ASSERT_TRUE(content::readAtlasPlist(dir.write("atlas.plist", text), read, error)) << error;
    // The loop indexes both lists, so a difference in length has to end the test here.
    ASSERT_EQ(read.frames.size(), written.frames.size());
    for (size_t i = 0; i < read.frames.size(); ++i) {
        const content::AtlasFrameRect& a = read.frames[i];
        const content::AtlasFrameRect& b = written.frames[i];
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.width, b.width) << a.name;
        EXPECT_EQ(a.sourceWidth, b.sourceWidth) << a.name;
        EXPECT_EQ(a.trimX, b.trimX) << a.name;
        EXPECT_EQ(a.trimY, b.trimY) << a.name;
    }
}

TEST(AtlasPlist, AnOffsetOffTheWholePixelsOrFarOutsideItsSourceOrMissingIsRefused) {
    content::AtlasPlist written;
    written.textureFileName = "page.png";
    written.width = 64;
    written.height = 32;
    written.frames = {frame("even.png", 10, 8, 20, 12, 3, 1)};
    const std::string text = content::formatAtlasPlist(written);
    // For even.png this is 3 + 5 - 10 = -2 across and 6 - (1 + 4) = 1 up.
    const std::string offset = "<key>offset</key><string>{-2,1}</string>";
    ASSERT_NE(text.find(offset), std::string::npos) << text;
    // An offset of -2.5 would put the left edge at 10 - 2.5 - 5 = 2.5, between two pixels. The
    // others are no number pair, a number far too large, a value that is not a number, and nothing
    // at all.
    for (const std::string& replacement :
         {std::string("<key>offset</key><string>{-2.5,1}</string>"), std::string("<key>offset</key><string>{x}</string>"),
          std::string("<key>offset</key><string>{1e30,1}</string>"), std::string("<key>offset</key><string>{nan,1}</string>"),
          std::string()}) {
        std::string damaged = text;
        // The empty replacement removes the key together with its value, which makes the case of a
        // missing offset.
        damaged.replace(damaged.find(offset), offset.size(), replacement);
        testsupport::TempDir dir;
        content::AtlasPlist read;
        std::string error;
        EXPECT_FALSE(content::readAtlasPlist(dir.write("atlas.plist", damaged), read, error)) << replacement;
        EXPECT_NE(error.find("frame even.png has no offset to a whole pixel of its source"), std::string::npos) << error;
    }
}

}  // namespace
