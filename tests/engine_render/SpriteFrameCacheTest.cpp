// Reading atlases into the sprite frame cache, and dropping what is unused.
#include "RenderFixture.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

using namespace engine;
using rendertest::AtlasFrame;
using rendertest::RenderTest;

namespace {

// Hands out the one shared cache. Counts such as 3u or 0u in these tests hold because the fixture
// leaves it empty between tests, so a frame put in outside that fixture would shift them.
SpriteFrameCache* cache() {
    return SpriteFrameCache::getInstance();
}

}  // namespace

using AtlasCache = RenderTest;

TEST_F(AtlasCache, FramesComeWithTheirRectanglesSizesAndPage) {
    const std::string plist = writeAtlas({{"a.png", "{{0,0},{16,8}}", false, "{16,8}"},
                                          {"turned.png", "{{16,0},{10,4}}", true, "{10,4}"},
                                          {"c.png", "{{32,8},{32,24}}", false, "{32,24}"}});
    ASSERT_TRUE(cache()->addAtlas(plist));
    EXPECT_EQ(cache()->getSpriteFrameCount(), 3u);
    // The rectangle is expected exactly as the property list writes it, also for the rotated
    // entry: 10 x 4 is the picture's upright size, not the 4 x 10 region it covers on the page.
    struct Expect {
        const char* name;
        Rect rect;
        bool rotated;
    };
    for (const Expect& e : {Expect{"a.png", Rect(0, 0, 16, 8), false}, Expect{"turned.png", Rect(16, 0, 10, 4), true},
                            Expect{"c.png", Rect(32, 8, 32, 24), false}}) {
        SpriteFrame* f = cache()->getSpriteFrameByName(e.name);
        ASSERT_NE(f, nullptr) << e.name;
        EXPECT_EQ(f->getRect(), e.rect) << e.name;
        EXPECT_EQ(f->isRotated(), e.rotated) << e.name;
        // Each entry above gives a source size equal to its rectangle's size, so the rectangle
        // serves as the expectation for both.
        EXPECT_EQ(f->getOriginalSize(), e.rect.size) << e.name;
        EXPECT_EQ(f->getOffset(), Vec2::ZERO) << e.name;
        ASSERT_NE(f->getTexture(), nullptr);
        EXPECT_EQ(f->getTexture()->getPixelsWide(), 64);
        EXPECT_EQ(f->getTexture()->getFilePath(), m_dir.file("page.png")) << "the page beside the atlas";
    }
    // All frames share the page, loaded once through the texture cache.
    EXPECT_EQ(cache()->getSpriteFrameByName("a.png")->getTexture(), textures()->addImage(m_dir.file("page.png")));
    // Counted after the addImage call above, so a second copy loaded under the same path would
    // show up here as 2.
    EXPECT_EQ(textures()->getTextureCount(), 1u);
    EXPECT_TRUE(m_problems.empty());
}

TEST_F(AtlasCache, ATrimmedFrameComesWithItsOffsetAndSourceSizeAndDrawsWhereItsSourceWould) {
    // 16 x 8 kept of 19 x 12: x from 3 (1.5 right of centred), y from 0 (2 below centred).
    const std::string plist = writeAtlas({{"trimmed.png", "{{0,0},{16,8}}", false, "{19,12}", "{1.5,-2}"}});
    ASSERT_TRUE(cache()->addAtlas(plist));
    SpriteFrame* f = cache()->getSpriteFrameByName("trimmed.png");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->getRect(), Rect(0, 0, 16, 8));
    EXPECT_EQ(f->getOffset(), Vec2(1.5f, -2));
    EXPECT_EQ(f->getOriginalSize(), Size(19, 12));
    Sprite* s = Sprite::createWithSpriteFrame(f);
    EXPECT_EQ(s->getContentSize(), Size(19, 12));
    // The left edge is half the trimmed width plus the offset, (19 - 16) / 2 + 1.5 = 3, and the
    // bottom edge is (12 - 8) / 2 - 2 = 0. Adding the 16 x 8 rectangle puts the top right corner
    // at (19, 8).
    EXPECT_FLOAT_EQ(s->getQuad().bl.vertices.x, 3);
    EXPECT_FLOAT_EQ(s->getQuad().bl.vertices.y, 0);
    EXPECT_FLOAT_EQ(s->getQuad().tr.vertices.x, 19);
    EXPECT_FLOAT_EQ(s->getQuad().tr.vertices.y, 8);
    EXPECT_TRUE(m_problems.empty());
}

TEST_F(AtlasCache, AGivenTextureFileReplacesTheMetadataPage) {
    const std::string plist = writeStandardAtlas();
    // The property list still names page.png, and that file exists too with the same size, so only
    // the texture's path can tell which page was taken.
    const std::string other = writePng("other.png", 64, 32, 99);
    ASSERT_TRUE(cache()->addAtlas(plist, other));
    EXPECT_EQ(cache()->getSpriteFrameByName("a.png")->getTexture()->getFilePath(), other);
}

TEST_F(AtlasCache, AddingAnAtlasTwiceChangesNothing) {
    const std::string plist = writeStandardAtlas();
    ASSERT_TRUE(cache()->addAtlas(plist));
    SpriteFrame* a = cache()->getSpriteFrameByName("a.png");
    // The repeated call succeeds as well: an atlas whose frames are already there is no failure.
    ASSERT_TRUE(cache()->addAtlas(plist));
    EXPECT_EQ(cache()->getSpriteFrameCount(), 3u);
    EXPECT_EQ(cache()->getSpriteFrameByName("a.png"), a) << "the same frame object";
    EXPECT_EQ(textures()->getTextureCount(), 1u);
}

TEST_F(AtlasCache, RemovingUnusedFramesKeepsUsedOnesAndReAddingRestoresTheRest) {
    const std::string plist = writeStandardAtlas();
    ASSERT_TRUE(cache()->addAtlas(plist));
    Sprite* inUse = Sprite::createWithSpriteFrameName("b.png");
    // Keeps the sprite, and with it its hold on b.png, alive through the drain below. Without it
    // the drain would free the sprite and b.png would count as unused.
    inUse->retain();
    SpriteFrame* b = inUse->getSpriteFrame();
    AutoreleasePool::getInstance()->drain();  // as at the end of a frame

    cache()->removeUnusedFrames();
    EXPECT_EQ(cache()->getSpriteFrameCount(), 1u);
    EXPECT_EQ(cache()->getSpriteFrameByName("b.png"), b);
    EXPECT_EQ(cache()->getSpriteFrameByName("a.png"), nullptr);

    // The atlas is read again to bring back a.png and c.png, while b.png must stay the very object
    // the sprite is showing. Replacing it would leave the sprite with a frame the cache no longer
    // knows.
    ASSERT_TRUE(cache()->addAtlas(plist));
    EXPECT_EQ(cache()->getSpriteFrameCount(), 3u);
    EXPECT_EQ(cache()->getSpriteFrameByName("b.png"), b);
    ASSERT_NE(cache()->getSpriteFrameByName("a.png"), nullptr);
    // The restored frame uses the same texture object as the one that survived, so the page was
    // not loaded a second time.
    EXPECT_EQ(cache()->getSpriteFrameByName("a.png")->getTexture(), b->getTexture());
    inUse->release();
}

// Frames belong to the generation open when an atlas last brought them. Two generations can thus
// overlap while one set of atlases replaces another, and the clean-up afterwards drops just what
// is unused and was not brought again.
TEST_F(AtlasCache, DroppingOlderGenerationsKeepsUsedFramesAndWhatTheNewGenerationsAtlasesBrought) {
    const std::string old = writeAtlas({{"old.png", "{{0,0},{8,8}}", false, "{8,8}"},
                                        {"shown.png", "{{8,0},{8,8}}", false, "{8,8}"},
                                        {"shared.png", "{{16,0},{8,8}}", false, "{8,8}"}},
                                       "old.plist", "old.png");
    // This atlas repeats shared.png with the same rectangle on the same page, so adding it later
    // brings no new frame but renews an old one.
    const std::string shared =
        writeAtlas({{"shared.png", "{{16,0},{8,8}}", false, "{8,8}"}}, "shared.plist", "old.png");
    const std::string fresh = writeAtlas({{"new.png", "{{0,0},{8,8}}", false, "{8,8}"}}, "new.plist", "new.png");
    // Opened before the atlas is added, since that decides which generation its frames fall in.
    const unsigned first = cache()->openGeneration();
    ASSERT_TRUE(cache()->addAtlas(old));
    Sprite* shown = Sprite::createWithSpriteFrameName("shown.png");
    shown->retain();

    const unsigned second = cache()->openGeneration();
    EXPECT_GT(second, first);
    ASSERT_TRUE(cache()->addAtlas(fresh));
    ASSERT_TRUE(cache()->addAtlas(shared));
    AutoreleasePool::getInstance()->drain();  // as at the end of a frame
    // Three frames from the old atlas plus new.png make four; shared.png came twice but is one
    // entry.
    EXPECT_EQ(cache()->getSpriteFrameCount(), 4u) << "nothing goes while the generations overlap";

    // The limit itself is excluded: frames of the generation passed in are kept, used or not.
    cache()->removeUnusedFramesBefore(first);
    EXPECT_EQ(cache()->getSpriteFrameCount(), 4u) << "no frame is older than the first generation";
    // Now old.png, shown.png and shared.png are put to the test. Only old.png goes, because a
    // sprite holds shown.png and the second generation renewed shared.png.
    cache()->removeUnusedFramesBefore(second);
    EXPECT_EQ(cache()->getSpriteFrameByName("old.png"), nullptr) << "unused and only of the old generation";
    EXPECT_NE(cache()->getSpriteFrameByName("shown.png"), nullptr) << "in use";
    EXPECT_NE(cache()->getSpriteFrameByName("shared.png"), nullptr) << "brought again by the new generation";
    EXPECT_NE(cache()->getSpriteFrameByName("new.png"), nullptr) << "the new generation's own";
    EXPECT_EQ(cache()->getSpriteFrameCount(), 3u);

    // The pool has been drained, so this gives up the last reference and the sprite lets go of
    // shown.png at once, with no further drain needed.
    shown->release();
    cache()->removeUnusedFrames();
    EXPECT_EQ(cache()->getSpriteFrameCount(), 0u) << "dropping every unused frame ignores the generations";
}

TEST_F(AtlasCache, UnusedTexturesGoAfterTheirFramesAndUsedOnesStay) {
    const std::string first = writeAtlas({{"one.png", "{{0,0},{8,8}}", false, "{8,8}"}}, "first.plist", "first.png");
    const std::string second =
        writeAtlas({{"two.png", "{{0,0},{8,8}}", false, "{8,8}"}}, "second.plist", "second.png");
    ASSERT_TRUE(cache()->addAtlas(first));
    ASSERT_TRUE(cache()->addAtlas(second));
    Sprite* kept = Sprite::createWithSpriteFrameName("one.png");
    kept->retain();
    AutoreleasePool::getInstance()->drain();  // as at the end of a frame

    // Frames go first because each holds its page: second.png only becomes unused once two.png has
    // left the cache. In the opposite order the second page would still be there at the count
    // below.
    cache()->removeUnusedFrames();
    textures()->removeUnusedTextures();
    EXPECT_EQ(textures()->getTextureCount(), 1u);
    // Getting the sprite's own texture back shows that the entry for the first page stayed in the
    // cache and was not loaded anew.
    EXPECT_EQ(textures()->addImage(m_dir.file("first.png")), kept->getTexture());
    EXPECT_EQ(backend()->textures().size(), 1u) << "the second page left the backend";
    kept->release();
}

TEST_F(AtlasCache, AMissingFrameIsNullAndReportedOnce) {
    ASSERT_TRUE(cache()->addAtlas(writeStandardAtlas()));
    EXPECT_EQ(cache()->getSpriteFrameByName("face_99.png"), nullptr);
    EXPECT_EQ(cache()->getSpriteFrameByName("face_99.png"), nullptr);
    // Both lookups return null, but the second is silent, so code that asks for a missing name
    // every frame does not flood the diagnostics.
    EXPECT_EQ(problemsContaining("face_99.png"), 1u);
}

TEST_F(AtlasCache, BrokenAtlasesAreReportedAndDoNotCrash) {
    struct Case {
        const char* what;
        std::string plist;  // file contents; empty: no file at all
        bool withPage;
        const char* reported;
    };
    const Case cases[] = {
        {"missing file", "", true, "missing.plist"},
        {"not XML", "<plist><dict><key>frames</key>", true, "case.plist"},
        {"no frames", "<?xml version=\"1.0\"?><plist><dict><key>metadata</key><dict/></dict></plist>", true,
         "has no frames"},
        {"missing page", rendertest::atlasPlist("nowhere.png", {{"a.png", "{{0,0},{1,1}}", false, "{1,1}"}}),
         false, "nowhere.png"},
    };
    for (const Case& c : cases) {
        // Reports from the case before must not satisfy this one.
        m_problems.clear();
        const std::string name = c.plist.empty() ? "missing.plist" : "case.plist";
        if (!c.plist.empty()) m_dir.write(name, c.plist);
        // The page stays in the folder for later cases. That does not help the last one, whose
        // property list names nowhere.png.
        if (c.withPage) writePng("page.png", 64, 32);
        EXPECT_FALSE(cache()->addAtlas(m_dir.file(name))) << c.what;
        EXPECT_GE(problemsContaining(c.reported), 1u) << c.what;
        // This matters most for the missing page: its entry for a.png is well formed, yet no frame
        // may be added without a texture.
        EXPECT_EQ(cache()->getSpriteFrameCount(), 0u) << c.what;
    }
}

TEST_F(AtlasCache, AnUnreadableEntryIsSkippedAndTheOthersLoad) {
    // The bad entries fail in different ways: a missing height, no numbers, a width of 1e39, which
    // is beyond the largest float (about 3.4e38), and a width that is not a number. The last entry
    // has a good rectangle and only its source size overflows.
    const std::string plist = writeAtlas({{"good.png", "{{0,0},{8,8}}", false, "{8,8}"},
                                          {"bad.png", "{{0,0},{8}}", false, "{8,8}"},
                                          {"worse.png", "not a rectangle", false, "{8,8}"},
                                          {"huge.png", "{{0,0},{1e39,8}}", false, "{8,8}"},
                                          {"nan.png", "{{0,0},{nan,8}}", false, "{8,8}"},
                                          {"huge_source.png", "{{0,0},{6,4}}", false, "{6,1e39}"}});
    EXPECT_TRUE(cache()->addAtlas(plist));
    EXPECT_NE(cache()->getSpriteFrameByName("good.png"), nullptr);
    // The two are good.png and huge_source.png, as a bad source size alone does not cost an entry
    // its place.
    EXPECT_EQ(cache()->getSpriteFrameCount(), 2u);
    for (const char* bad : {"bad.png", "worse.png", "huge.png", "nan.png"}) EXPECT_EQ(problemsContaining(bad), 1u) << bad;
    // A source size that cannot be read falls back to the rectangle's.
    const SpriteFrame* source = cache()->getSpriteFrameByName("huge_source.png");
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->getOriginalSize(), Size(6, 4));
}
