// A crowd of talking aliens stays readable: no comment is drawn across another one, nor cut at the
// window's edge.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ccx/CCxStringResource.h"
#include "ccx/CCxUtilScreen.h"
#include "engine/Random.h"
#include "physics/CxCartonComment.h"
#include "tests/play/GameField.h"

using engine::Vec2;
using playtest::GameField;

namespace {

// The box a comment covers in the game layer now, as it is drawn.
engine::Rect drawnBox(const engine::Node* comment) {
    const engine::Size size = comment->getContentSize();
    const engine::Mat4 toParent = comment->getNodeToParentTransform();
    const Vec2 corners[4] = {toParent.transformPoint(Vec2(0, 0)), toParent.transformPoint(Vec2(size.width, 0)),
                             toParent.transformPoint(Vec2(0, size.height)),
                             toParent.transformPoint(Vec2(size.width, size.height))};
    float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x), y0 = std::min(y0, c.y), x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
    }
    return engine::Rect(x0, y0, x1 - x0, y1 - y0);
}

// Upright boxes that share more than an edge.
bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

constexpr int kAliensPerRow = 6;
constexpr int kRows = 2;
constexpr int kFrames = 60 * 20;  // twenty seconds of play

TEST(CxLayerVantoGameComments, TwelveTalkingAliensNeverDrawTwoCommentsAcrossEachOtherNorOutOfTheWindow) {
    for (long seed : {1L, 2L, 3L}) {
        SCOPED_TRACE(seed);
        srand48(seed);
        engine::seedRandom(static_cast<unsigned>(seed));
        GameField field;
        const std::string strings = std::string(std::getenv("ZELLRUN_CONTENT_DIR")) + "/string.xml";
        ccx::CCxStringResource::m_thisGlobal.load(strings.c_str());
        const float top = field.addGround();
        for (int row = 0; row < kRows; ++row) {
            for (int i = 0; i < kAliensPerRow; ++i) field.addAlien(-2.2f + 0.88f * i, top + 0.36f + 0.72f * row);
        }
        field.layer->start();

        // A comment is said anew when it was not on the layer the frame before (the allocator may
        // give a later comment the address of one long gone, so addresses alone do not count them).
        int mostAtOnce = 0;
        int said = 0;
        std::vector<engine::Node*> before;
        for (int frame = 0; frame < kFrames; ++frame) {
            field.ui.step();
            const std::vector<engine::Node*> comments = field.layer->m_commentLayer->getChildren();
            mostAtOnce = std::max(mostAtOnce, static_cast<int>(comments.size()));
            for (size_t i = 0; i < comments.size(); ++i) {
                if (std::find(before.begin(), before.end(), comments[i]) == before.end()) ++said;
                const engine::Rect box = drawnBox(comments[i]);
                const Vec2 low = comments[i]->getParent()->convertToWorldSpace(box.origin);
                const Vec2 high = comments[i]->getParent()->convertToWorldSpace(Vec2(box.getMaxX(), box.getMaxY()));
                ASSERT_TRUE(low.x >= 0 && low.y >= 0 && high.x <= ccx::kDesignWidth && high.y <= ccx::kDesignHeight)
                    << "frame " << frame << ": \"" << static_cast<engine::Label*>(comments[i])->getString()
                    << "\" runs out of the window";
                for (size_t j = i + 1; j < comments.size(); ++j) {
                    ASSERT_FALSE(overlap(drawnBox(comments[i]), drawnBox(comments[j])))
                        << "frame " << frame << ": \"" << static_cast<engine::Label*>(comments[i])->getString()
                        << "\" crosses \"" << static_cast<engine::Label*>(comments[j])->getString() << "\"";
                }
            }
            before = comments;
        }
        // The aliens did talk, several at once.
        EXPECT_GE(mostAtOnce, 3);
        EXPECT_GE(said, 20);
    }
}

}  // namespace
