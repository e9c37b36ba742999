// A lost context: everything the renderer holds comes back in the new one.
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "GlTestHost.h"
#include "support/TempDir.h"
#include "engine/DrawNode.h"
#include "support/PngBytes.h"

using namespace engine;
using rendergl::GlTest;
using rendergl::Rgba;

namespace {

class GlContextLoss : public GlTest {};

}  // namespace

TEST_F(GlContextLoss, FileAndPixelTexturesAndTheBuiltInProgramAreRebuilt) {
    const testsupport::TempDir tempDir;
    const std::string dir = tempDir.path();
    const std::string path = dir + "/render_gl_file_" + std::to_string(::getpid()) + ".png";
    std::vector<uint8_t> green;
    for (int i = 0; i < 8 * 8; ++i) green.insert(green.end(), {0, 255, 0, 255});
    std::ofstream(path, std::ios::binary) << testsupport::encodePng(8, 8, green);
    Texture2D* file = Texture2D::createWithFile(path);
    ASSERT_NE(file, nullptr);
    place(file, 0, 0, 32);                            // from the file, read again after the loss
    place(solid(Rgba{0, 0, 255, 255}), 32, 32, 32);  // from pixels kept in memory
    DrawNode* line = DrawNode::create();              // no texture: the backend's own white texel
    line->drawSegment(Vec2(0, 60), Vec2(64, 60), 2, Color4F(1, 0, 0, 1));
    scene()->addChild(line);

    const auto expectPicture = [] {
        const struct {
            int x, y;
            Rgba expected;
        } probes[] = {{8, 8, Rgba{0, 255, 0, 255}}, {48, 48, Rgba{0, 0, 255, 255}}, {32, 60, Rgba{255, 0, 0, 255}}};
        for (const auto& p : probes) {
            const Rgba seen = pixel(p.x, p.y);
            EXPECT_TRUE(rendergl::nearRgb(seen, p.expected)) << "(" << p.x << ", " << p.y << "): " << seen;
        }
    };
    host().step();
    expectPicture();
    host().loseContext();
    host().step();
    expectPicture();
    std::remove(path.c_str());
}
