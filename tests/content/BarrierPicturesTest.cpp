// Barrier pictures follow the polygon tables of the physics: each fixture of a front picture is
// drawn where the body has it, and the open inside of a container stays clear for the cartons.

#include "PackTestSupport.h"

#include "physics/data/BarrierPolygons.h"

#include <gtest/gtest.h>

namespace {

struct FrontPicture {
    const char* atlas;
    const char* frame;
    const BarrierPolygons* table;
    double clearX, clearY;  // a picture point inside no polygon, left transparent (negative: none)
};

const FrontPicture kPictures[] = {
    {"game_scene00.plist", "ground_500_b.png", &kPolygonsGround500, 278, 4},
    {"game_scene01.plist", "ground_truck_b.png", &kPolygonsTruck, 200, 60},
    {"game_scene03.plist", "ground_pod_out.png", &kPolygonsVessel, 320, 540},
    {"game_scene06.plist", "ground_shelf_out.png", &kPolygonsShelf, 240, 480},
    {"game_scene09.plist", "ground_bottle_out.png", &kPolygonsTank, 320, 480},
    {"game_scene09b.plist", "ground_mixer_out.png", &kPolygonsMixer, 320, 420},
    {"game_scene13.plist", "ground_cage_out.png", &kPolygonsCage, 310, 500},
    {"game_scene14.plist", "ground_v_b1.png", &kPolygonsV, 320, 300},
    {"game_scene16.plist", "ground_capsule.png", &kPolygonsCapsule, -1, -1},
};

TEST(BarrierPictures, FrontPicturesCoverEachFixtureOfTheirTable) {
    for (const FrontPicture& p : kPictures) {
        SCOPED_TRACE(p.frame);
        content::AtlasPlist atlas;
        engine::Image page;
        ASSERT_TRUE(contenttest::readAtlasPage(p.atlas, atlas, page));
        const content::AtlasFrameRect* frame = nullptr;
        for (const content::AtlasFrameRect& f : atlas.frames) {
            if (f.name == p.frame) frame = &f;
        }
        ASSERT_NE(frame, nullptr);
        const BarrierPolygons& t = *p.table;
        ASSERT_EQ(frame->sourceWidth, static_cast<int>(t.width));
        ASSERT_EQ(frame->sourceHeight, static_cast<int>(t.height));
        // A point of the picture as the table places it, on the page; transparent where trimmed away.
        const auto alphaOfPicture = [&](double px, double py) {
            const int x = static_cast<int>(px) - frame->trimX, y = static_cast<int>(py) - frame->trimY;
            if (x < 0 || y < 0 || x >= frame->width || y >= frame->height) return 0;
            return contenttest::alphaAt(page, frame->x + x, frame->y + y);
        };
        // The picture of ground_v_b1 holds only the first arm.
        const unsigned polygons = p.table == &kPolygonsV ? 1 : t.count / t.perPolygon;
        for (unsigned i = 0; i < polygons; ++i) {
            double cx = 0, cy = 0;
            for (unsigned v = 0; v < t.perPolygon; ++v) {
                cx += t.vertices[i * t.perPolygon + v].x / t.perPolygon;
                cy += t.vertices[i * t.perPolygon + v].y / t.perPolygon;
            }
            EXPECT_EQ(alphaOfPicture(cx + t.shiftX, cy + t.shiftY), 255) << "polygon " << i << " at " << cx << "," << cy;
        }
        if (p.clearX >= 0) {
            EXPECT_EQ(alphaOfPicture(p.clearX, p.clearY), 0);
        }
    }
}

}  // namespace
