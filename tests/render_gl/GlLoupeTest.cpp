// The magnifier on the GL backend: in each of its four corners the lens shows the play field's render
// texture upright and unmirrored. The field holds a lopsided picture, four differently coloured
// quarters around the sampled square's centre, so a flip or a half turn puts a wrong colour into a
// quarter of the lens. Each corner's frame goes to screens/ in the build tree for a look.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "GlTestHost.h"
#include "ccx/CCxUtilScreen.h"
#include "engine/FileUtils.h"
#include "engine/RenderTexture.h"
#include "engine/SpriteFrameCache.h"
#include "play/CxSpriteLoupe.h"

using engine::Rect;
using engine::Vec2;
using rendergl::Rgba;

namespace {

const Rgba kUpperLeft{220, 40, 40, 255};
const Rgba kUpperRight{40, 200, 60, 255};
const Rgba kLowerLeft{40, 70, 220, 255};
const Rgba kLowerRight{240, 210, 40, 255};
const Rgba kRest{90, 90, 90, 255};

// The play field as the game scene makes it: the game layer's size in a 640 × 1024 design.
constexpr int kFieldWidth = 640;
constexpr int kFieldHeight = 924;
constexpr int kLoupeZOrder = 3;
// A quarter of the lens as drawn (288 units across), and a probe at its middle.
constexpr float kLensQuarter = CxSpriteLoupe::kWindowSize * CxSpriteLoupe::kLensScale / 2;
constexpr float kProbeInset = kLensQuarter / 2;

// Draws its children into `target` (design units = texels) every frame, as the game scene draws the
// background and the play field.
class PaintInto : public engine::Node {
public:
    static PaintInto* create(engine::RenderTexture* target) {
        auto* node = new PaintInto(target);
        node->autorelease();
        return node;
    }
    void visit(engine::Renderer* renderer, const engine::Mat4&, uint32_t flags) override {
        m_target->begin();
        Node::visit(renderer, engine::Mat4(), flags);
        m_target->end();
    }

private:
    explicit PaintInto(engine::RenderTexture* target) : m_target(target) {}
    engine::RenderTexture* m_target;  // a sibling in the scene
};

class GlLoupe : public rendergl::GlTest {
protected:
    void SetUp() override {
        startHost(engine::Size(640, 1024), engine::Size(640, 1024));
        if (IsSkipped()) return;
        const char* dir = std::getenv("ZELLRUN_CONTENT_DIR");
        ASSERT_NE(dir, nullptr);
        engine::FileUtils::getInstance()->setSearchPaths({std::string(dir) + "/"});
        engine::SpriteFrameCache::getInstance()->removeAllSpriteFrames();
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addAtlas("game_ui_01.plist"));
        ccx::CCxUtilScreen::m_thisGlobal.init(true, 640, 1024, 0, 100);
        field = engine::RenderTexture::create(kFieldWidth, kFieldHeight);
        ASSERT_NE(field, nullptr);
        painter = PaintInto::create(field);
        scene()->addChild(painter);
        field->setPosition(kFieldWidth / 2.0f, kFieldHeight / 2.0f);
        scene()->addChild(field, 1);
    }
    void TearDown() override {
        engine::SpriteFrameCache::getInstance()->removeAllSpriteFrames();
        GlTest::TearDown();
    }

    // A solid rectangle of the field picture, lower-left corner at (x, y).
    void paint(const Rgba& c, float x, float y, float w, float h) {
        engine::Sprite* s = engine::Sprite::createWithTexture(solid(c));
        s->setAnchorPoint(Vec2(0, 0));
        s->setPosition(x, y);
        s->setScale(w / s->getContentSize().width, h / s->getContentSize().height);
        painter->addChild(s);
    }
    // The field: grey, with the four coloured quarters of the square around `centre`.
    void paintField(const Vec2& centre) {
        painter->removeAllChildren();
        const float half = CxSpriteLoupe::kWindowSize / 2;
        paint(kRest, 0, 0, kFieldWidth, kFieldHeight);
        paint(kUpperLeft, centre.x - half, centre.y, half, half);
        paint(kUpperRight, centre.x, centre.y, half, half);
        paint(kLowerLeft, centre.x - half, centre.y - half, half, half);
        paint(kLowerRight, centre.x, centre.y - half, half, half);
    }
    void shoot(const std::string& name) {
        const std::filesystem::path dir =
            (std::filesystem::path(std::getenv("ZELLRUN_CONTENT_DIR")).parent_path() / "screens").lexically_normal();
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(host().captureFrame((dir / (name + ".png")).string()));
    }

    engine::RenderTexture* field = nullptr;
    PaintInto* painter = nullptr;
};

}  // namespace

TEST_F(GlLoupe, EveryCornerShowsTheFieldUprightAndUnmirrored) {
    struct Case {
        Vec2 finger;  // chosen so that a fresh loupe picks the corner
        int corner;
    };
    const Case cases[] = {{Vec2(500, 800), 1}, {Vec2(200, 800), 2}, {Vec2(400, 300), 3}, {Vec2(250, 300), 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE("corner " + std::to_string(c.corner));
        CxSpriteLoupe* loupe = CxSpriteLoupe::create(field->getTexture());
        ASSERT_NE(loupe, nullptr);
        scene()->addChild(loupe, kLoupeZOrder);
        loupe->setFocusPoint(c.finger.x, c.finger.y);
        ASSERT_EQ(loupe->m_corner, c.corner);
        const Rect window = loupe->getBaseSprite()->getTextureRect();
        paintField(Vec2(window.origin.x + window.size.width / 2, window.origin.y + window.size.height / 2));
        host().step();
        shoot("loupe-corner-" + std::to_string(c.corner));

        const engine::Size size = loupe->getContentSize();
        const Vec2 lowerLeft = loupe->convertToWorldSpace(Vec2(0, 0));
        const Vec2 upperRight = loupe->convertToWorldSpace(Vec2(size.width, size.height));
        const Rect lens(lowerLeft, engine::Size(upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y));
        const struct {
            Vec2 at;
            Rgba expected;
            const char* quarter;
        } probes[] = {
            {Vec2(lens.getMinX() + kProbeInset, lens.getMaxY() - kProbeInset), kUpperLeft, "upper left"},
            {Vec2(lens.getMaxX() - kProbeInset, lens.getMaxY() - kProbeInset), kUpperRight, "upper right"},
            {Vec2(lens.getMinX() + kProbeInset, lens.getMinY() + kProbeInset), kLowerLeft, "lower left"},
            {Vec2(lens.getMaxX() - kProbeInset, lens.getMinY() + kProbeInset), kLowerRight, "lower right"},
        };
        for (const auto& p : probes) {
            const Rgba seen = pixel(static_cast<int>(p.at.x), static_cast<int>(p.at.y));
            EXPECT_TRUE(rendergl::nearRgb(seen, p.expected))
                << p.quarter << " of the lens at " << p.at.x << ", " << p.at.y << ": " << seen << ", expected "
                << p.expected;
        }
        loupe->removeFromParent();
    }
}
