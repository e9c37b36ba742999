// The magnifier on the GL backend: in each of its four corners the lens shows the play field's render
// texture upright and unmirrored. The field holds a lopsided picture, four differently coloured
// quarters around the sampled square's centre, so a flip or a half turn puts a wrong colour into a
// quarter of the lens. Each corner's frame, in a tall and a wide window too, goes to screens/ in the
// build tree for a look.
#include <cmath>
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
    void SetUp() override {}
    // A host of `frame` pixels with the screen fitted as the game fits it (the 640 × 1024 design grown
    // to the frame's aspect), and the play field's render texture over the window less the bottom band.
    void startAt(const engine::Size& frame) {
        startHost(frame, engine::Size(640, 1024));
        if (IsSkipped()) return;
        const char* dir = std::getenv("ZELLRUN_CONTENT_DIR");
        ASSERT_NE(dir, nullptr);
        engine::FileUtils::getInstance()->setSearchPaths({std::string(dir) + "/"});
        engine::SpriteFrameCache::getInstance()->removeAllSpriteFrames();
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addAtlas("game_ui_01.plist"));
        ccx::CCxUtilScreen::m_thisGlobal.init(ccx::CCxUtilScreen::Fit::kShowAll, ccx::kDesignWidth, ccx::kDesignHeight,
                                              0, ccx::kDesignBottomBand);
        const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
        fieldSize = engine::Size(std::floor(screen.m_winWidth), std::floor(screen.m_winHeight - ccx::kDesignBottomBand));
        field = engine::RenderTexture::create(static_cast<int>(fieldSize.width), static_cast<int>(fieldSize.height));
        ASSERT_NE(field, nullptr);
        painter = PaintInto::create(field);
        scene()->addChild(painter);
        field->setPosition(fieldSize.width / 2, fieldSize.height / 2);
        scene()->addChild(field, 1);
        pixelsPerUnit = frame.width / screen.m_winWidth;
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
        paint(kRest, 0, 0, fieldSize.width, fieldSize.height);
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
    engine::Size fieldSize;
    PaintInto* painter = nullptr;
    float pixelsPerUnit = 1;
};

}  // namespace

TEST_F(GlLoupe, EveryCornerShowsTheFieldUprightAndUnmirroredInTallAndWideWindows) {
    const struct {
        engine::Size frame;
        const char* name;
    } windows[] = {{engine::Size(640, 1024), "640x1024"},
                   {engine::Size(1080, 2400), "1080x2400"},
                   {engine::Size(1536, 2048), "1536x2048"}};
    for (const auto& window : windows) {
        SCOPED_TRACE(window.name);
        startAt(window.frame);
        if (IsSkipped()) return;
        const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
        // Fingers that make a fresh loupe pick each corner: near the top on the right and on the left
        // for the bottom corners, low on the right and on the left for the top ones.
        const float high = screen.m_activeTop - 150;
        const float low = screen.m_activeCY - 100;
        const float left = screen.m_activeCX - 120;
        const float right = screen.m_activeCX + 120;
        const struct {
            Vec2 finger;
            int corner;
        } cases[] = {{Vec2(right, high), 1}, {Vec2(left, high), 2}, {Vec2(right, low), 3}, {Vec2(left, low), 4}};
        for (const auto& c : cases) {
            SCOPED_TRACE("corner " + std::to_string(c.corner));
            CxSpriteLoupe* loupe = CxSpriteLoupe::create(field->getTexture());
            ASSERT_NE(loupe, nullptr);
            scene()->addChild(loupe, kLoupeZOrder);
            loupe->setFocusPoint(c.finger.x, c.finger.y);
            ASSERT_EQ(loupe->m_corner, c.corner);
            const Rect square = loupe->getBaseSprite()->getTextureRect();
            paintField(Vec2(square.origin.x + square.size.width / 2, square.origin.y + square.size.height / 2));
            host().step();
            shoot("loupe-" + std::string(window.name) + "-corner-" + std::to_string(c.corner));

            const engine::Size size = loupe->getContentSize();
            const Vec2 lowerLeft = loupe->convertToWorldSpace(Vec2(0, 0));
            const Vec2 upperRight = loupe->convertToWorldSpace(Vec2(size.width, size.height));
            const struct {
                Vec2 at;
                Rgba expected;
                const char* quarter;
            } probes[] = {
                {Vec2(lowerLeft.x + kProbeInset, upperRight.y - kProbeInset), kUpperLeft, "upper left"},
                {Vec2(upperRight.x - kProbeInset, upperRight.y - kProbeInset), kUpperRight, "upper right"},
                {Vec2(lowerLeft.x + kProbeInset, lowerLeft.y + kProbeInset), kLowerLeft, "lower left"},
                {Vec2(upperRight.x - kProbeInset, lowerLeft.y + kProbeInset), kLowerRight, "lower right"},
            };
            for (const auto& p : probes) {
                const Rgba seen = pixel(static_cast<int>(p.at.x * pixelsPerUnit), static_cast<int>(p.at.y * pixelsPerUnit));
                EXPECT_TRUE(rendergl::nearRgb(seen, p.expected))
                    << p.quarter << " of the lens at " << p.at.x << ", " << p.at.y << ": " << seen << ", expected "
                    << p.expected;
            }
            loupe->removeFromParent();
        }
    }
}
