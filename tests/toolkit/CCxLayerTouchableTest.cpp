/*
 * Checks when a touchable layer claims a touch and reports its end through a callback, and when
 * the touch goes on to whatever lies beneath. The fixture puts a catch-all receiver under the
 * layer, so tests can tell a claimed touch from one let through by reading two counters. The layer
 * claims touches only while its listener is enabled, it is visible and it is in the scene.
 */
#include <gtest/gtest.h>

#include "ccx/CCxLayerTouchable.h"
#include "support/SceneTestHost.h"

using ccx::CCxLayerTouchable;
using engine::Size;
using engine::Vec2;

namespace {

class CCxLayerTouchableTest : public ::testing::Test {
protected:
    void SetUp() override {
        below = ui.addCatchAllBelow();
        layer = CCxLayerTouchable::create();
        ui.scene->addChild(layer);
        layer->setTouchCallback([this](engine::Node* sender) {
            EXPECT_EQ(sender, layer);
            ++ends;
        });
    }

    testsupport::SceneTestHost ui;
    int* below = nullptr;
    CCxLayerTouchable* layer = nullptr;
    int ends = 0;
};

TEST_F(CCxLayerTouchableTest, ClaimsNothingUntilEnabled) {
    EXPECT_EQ(layer->m_touchListener, nullptr);
    ui.tap(Vec2(300, 300));
    EXPECT_EQ(*below, 1);
    EXPECT_EQ(ends, 0);

    layer->setTouchListenerEnabled(true);
    layer->setTouchListenerEnabled(true);  // a second enable changes nothing
    ui.tap(Vec2(300, 300));
    EXPECT_EQ(*below, 1);
    EXPECT_EQ(ends, 1);
    ui.down(Vec2(10, 10));
    // A cancelled touch runs the callback just as a lifted one does, which takes the count from 1
    // to 2.
    ui.cancel(Vec2(10, 10));
    EXPECT_EQ(ends, 2);

    layer->setTouchListenerEnabled(false);
    EXPECT_EQ(layer->m_touchListener, nullptr);
    ui.tap(Vec2(300, 300));
    EXPECT_EQ(*below, 2);
    EXPECT_EQ(ends, 2);
}

TEST_F(CCxLayerTouchableTest, AnInvisibleLayerNeverClaims) {
    layer->setTouchListenerEnabled(true);
    layer->setVisible(false);
    ui.tap(Vec2(300, 300));
    EXPECT_EQ(*below, 1);
    EXPECT_EQ(ends, 0);
}

TEST_F(CCxLayerTouchableTest, WithoutTouchAnywhereOnlyItsRectangleClaims) {
    // The rectangle then spans 100..300 by 300..400 with its edges included: (300, 400) is
    // claimed, while (301, 350) falls through to the receiver below.
    layer->m_touchAnywhere = false;
    layer->setContentSize(Size(200, 100));
    layer->setPosition(Vec2(100, 300));  // a layer's origin sits at its position
    layer->setTouchListenerEnabled(true);
    struct Case {
        Vec2 point;
        bool claimed;
    };
    for (const Case& c : {Case{{100, 300}, true}, Case{{300, 400}, true}, Case{{200, 350}, true},
                          Case{{99, 350}, false}, Case{{301, 350}, false}, Case{{200, 401}, false},
                          Case{{200, 299}, false}}) {
        *below = 0;
        ends = 0;
        ui.tap(c.point);
        EXPECT_EQ(ends, c.claimed ? 1 : 0) << c.point.x << "," << c.point.y;
        EXPECT_EQ(*below, c.claimed ? 0 : 1) << c.point.x << "," << c.point.y;
    }
}

TEST_F(CCxLayerTouchableTest, LeavingTheSceneGraphDisablesTouch) {
    layer->setTouchListenerEnabled(true);
    // Keeps the layer alive while it has no parent; the matching release() comes once the scene
    // holds it again.
    layer->retain();
    layer->removeFromParent();
    EXPECT_EQ(layer->m_touchListener, nullptr);
    ui.scene->addChild(layer);
    layer->release();
    ui.tap(Vec2(300, 300));
    EXPECT_EQ(ends, 0);  // re-entering needs a new enable
    layer->setTouchListenerEnabled(true);
    ui.tap(Vec2(300, 300));
    EXPECT_EQ(ends, 1);
}

// The callback takes its own layer out of the scene while the touch is still being handled. The
// second tap must then reach the receiver below, leaving one call and one touch let through.
TEST_F(CCxLayerTouchableTest, CallbackMayRemoveTheLayer) {
    layer->setTouchListenerEnabled(true);
    layer->setTouchCallback([this](engine::Node* sender) {
        ++ends;
        sender->removeFromParent();
    });
    ui.tap(Vec2(300, 300));
    ui.step(2);
    ui.tap(Vec2(300, 300));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(*below, 1);
}

}  // namespace
