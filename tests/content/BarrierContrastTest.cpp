// Every barrier of every stage stands out from the background it is drawn on: the barrier's face,
// as its stage set tints it, contrasts at least 3:1 with the set's tinted background picture (the
// threshold for graphical objects of the common accessibility checks). Where the sets' own colours
// leave no grey for the face that reaches it in every stage the picture serves, the picture's dark
// outline carries the contrast instead; each such case is listed with the colours at fault.

#include "PackTestSupport.h"

#include "ccx/CCxUtilScreen.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "physics/CxLayerB2World.h"
#include "stages/CxStageFactories.h"
#include "stages/CxStageFactory.h"
#include "stages/CxStageFactorySet.h"
#include "support/SceneTestHost.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Luminance.h"

namespace {

struct Rgb {
    double r, g, b;
};

double luminance(const Rgb& c) {
    return engine::relativeLuminance(c.r, c.g, c.b);
}
double contrast(const Rgb& a, const Rgb& b) {
    return engine::contrastRatio(luminance(a), luminance(b));
}
Rgb tinted(const Rgb& picture, const engine::Color3B& tint) {
    return {picture.r * tint.r / 255, picture.g * tint.g / 255, picture.b * tint.b / 255};
}

constexpr double kContrast = 3.0;
// A picture's outline: its most common colour at most this share of the face's luminance, covering
// at least kOutlineShare of the picture.
constexpr double kOutlineDarkness = 0.35;
constexpr double kOutlineShare = 0.03;

// What a picture is drawn in: its most common opaque colour (the face), its outline, and the mean
// colour of all its pixels (for the background picture).
struct PictureColours {
    Rgb face{}, outline{}, mean{};
    double outlineShare = 0;
};

PictureColours coloursOf(const engine::Image& page, const content::AtlasFrameRect& frame) {
    std::map<int, int> counts;
    std::vector<const uint8_t*> opaque;
    Rgb sum{0, 0, 0};
    for (int y = frame.y; y < frame.y + frame.height; ++y) {
        for (int x = frame.x; x < frame.x + frame.width; ++x) {
            const uint8_t* p = &page.getData()[(static_cast<size_t>(y) * page.getWidth() + x) * 4];
            sum = {sum.r + p[0], sum.g + p[1], sum.b + p[2]};
            if (p[3] != 255) continue;
            opaque.push_back(p);
            ++counts[(p[0] << 16) | (p[1] << 8) | p[2]];
        }
    }
    const auto colourOf = [](int key) { return Rgb{double(key >> 16), double((key >> 8) & 255), double(key & 255)}; };
    PictureColours c;
    const double area = static_cast<double>(frame.width) * frame.height;
    c.mean = {sum.r / area, sum.g / area, sum.b / area};
    int best = -1, bestDark = -1, dark = 0;
    for (const auto& [key, n] : counts) {
        if (best < 0 || n > counts[best]) best = key;
    }
    if (best < 0) return c;
    c.face = colourOf(best);
    const double faceLuminance = luminance(c.face);
    for (const auto& [key, n] : counts) {
        if (luminance(colourOf(key)) > kOutlineDarkness * faceLuminance) continue;
        dark += n;
        if (bestDark < 0 || n > counts[bestDark]) bestDark = key;
    }
    if (bestDark >= 0) c.outline = colourOf(bestDark);
    c.outlineShare = static_cast<double>(dark) / opaque.size();
    return c;
}

// Pictures whose faces cannot stand out in the stages named, and the colours that rule it out.
struct Accepted {
    unsigned setId, firstSub, lastSub;
    const char* framePrefix;
    const char* why;
};
const Accepted kAccepted[] = {
    {8, 0, 4, "ground_prop_", "props (140, 240, 70) on (0, 180, 60): at most 2.1:1 for any grey"},
    {8, 0, 4, "ground_plate_180", "planks (150, 255, 0), (130, 255, 0) on (0, 180, 60): at most 2.3:1"},
    {11, 0, 0, "ground_500_", "(180, 255, 0) on (80, 160, 0); the picture is deep for sets 0 and 990"},
    {14, 0, 4, "ground_v_", "(255, 180, 0) on (230, 20, 100): 2.6:1 light, 3:1 only below a 0.2 grey"},
    {16, 0, 4, "ground_400_", "(140, 240, 0) on (200, 240, 0); the picture is light for set 15's dark blue"},
};
const Accepted* acceptedFor(unsigned setId, unsigned sub, const std::string& frame) {
    for (const Accepted& a : kAccepted) {
        if (a.setId == setId && a.firstSub <= sub && sub <= a.lastSub && frame.rfind(a.framePrefix, 0) == 0) return &a;
    }
    return nullptr;
}

class BarrierContrast : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ui.loadAtlases({}));
        ccx::CCxUtilScreen::m_thisGlobal.init(ccx::CCxUtilScreen::Fit::kShowAll, ccx::kDesignWidth, ccx::kDesignHeight,
                                              0, ccx::kDesignBottomBand);
        const content::Manifest manifest = contenttest::packManifest();
        for (const content::ManifestAtlas& atlas : manifest.atlases) {
            for (const content::ManifestFrame& frame : atlas.frames) {
                if ((frame.name.rfind("ground_", 0) == 0 || frame.name == "bground00.png") && !atlasOf.count(frame.name)) {
                    atlasOf[frame.name] = atlas.name;
                }
            }
        }
        ASSERT_TRUE(atlasOf.count("bground00.png"));
    }

    const PictureColours& colours(const std::string& frame) {
        auto known = pictures.find(frame);
        if (known != pictures.end()) return known->second;
        content::AtlasPlist atlas;
        engine::Image page;
        PictureColours c;
        if (contenttest::readAtlasPage(atlasOf[frame], atlas, page)) {
            for (const content::AtlasFrameRect& f : atlas.frames) {
                if (f.name != frame) continue;
                EXPECT_FALSE(f.rotated) << frame;
                c = coloursOf(page, f);
            }
        }
        return pictures[frame] = c;
    }

    // The name of the frame a sprite shows, among the barrier and background frames; empty if none.
    std::string frameNameOf(const engine::Sprite* sprite) {
        for (const auto& [name, atlas] : atlasOf) {
            if (engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name) == sprite->getSpriteFrame()) {
                return name;
            }
        }
        return "";
    }

    // Every sprite below node that shows a barrier frame, with its frame name.
    void collectBarrierPictures(engine::Node* node, std::vector<std::pair<std::string, engine::Sprite*>>& found) {
        for (engine::Node* child : node->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            const std::string name = sprite && sprite->getSpriteFrame() ? frameNameOf(sprite) : "";
            if (name.rfind("ground_", 0) == 0) found.emplace_back(name, sprite);
            collectBarrierPictures(child, found);
        }
    }

    testsupport::SceneTestHost ui;
    std::map<std::string, std::string> atlasOf;  // barrier and background frames -> their first atlas
    std::map<std::string, PictureColours> pictures;
};

TEST_F(BarrierContrast, EveryBarrierOfEveryStageStandsOutFromItsBackground) {
    int barriersSeen = 0;
    for (uint32_t index = 0; index < CxStageFactorySet::getStageCount(); ++index) {
        const int id = CxStageFactorySet::getStageIdFromIndex(index);
        const unsigned setId = static_cast<unsigned>(id / 1000), sub = static_cast<unsigned>(id % 1000);
        SCOPED_TRACE("stage " + std::to_string(index + 1) + " (set " + std::to_string(setId) + ", sub " +
                     std::to_string(sub) + ")");
        std::unique_ptr<CxStageFactory> factory(CxStageFactories::create(setId));
        ASSERT_NE(factory, nullptr);
        engine::SpriteFrameCache::getInstance()->removeAllSpriteFrames();
        factory->setupSpriteFrame(sub);
        engine::Layer* back = engine::Layer::create();
        CxLayerB2World* game = CxLayerB2World::create();
        ui.scene->addChild(back);
        ui.scene->addChild(game);
        ASSERT_TRUE(factory->setupBg(back, sub));
        ASSERT_TRUE(factory->setup(game, sub));

        const engine::Sprite* backdrop = nullptr;
        for (engine::Node* child : back->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->getSpriteFrame() && frameNameOf(sprite) == "bground00.png") backdrop = sprite;
        }
        ASSERT_NE(backdrop, nullptr);
        const Rgb background = tinted(colours("bground00.png").mean, backdrop->getColor());

        std::vector<std::pair<std::string, engine::Sprite*>> barriers;
        collectBarrierPictures(game, barriers);
        EXPECT_FALSE(barriers.empty());
        for (const auto& [frame, sprite] : barriers) {
            ++barriersSeen;
            const PictureColours& picture = colours(frame);
            const double face = contrast(tinted(picture.face, sprite->getColor()), background);
            if (const Accepted* accepted = acceptedFor(setId, sub, frame)) {
                const double outline = contrast(tinted(picture.outline, sprite->getColor()), background);
                EXPECT_GE(outline, kContrast) << frame << " outline; its face cannot: " << accepted->why;
                EXPECT_GE(picture.outlineShare, kOutlineShare) << frame << " has next to no outline";
            } else {
                EXPECT_GE(face, kContrast) << frame << " tinted " << int(sprite->getColor().r) << ","
                                               << int(sprite->getColor().g) << "," << int(sprite->getColor().b);
            }
        }
        game->removeFromParent();
        back->removeFromParent();
    }
    EXPECT_GT(barriersSeen, 147);
}

}  // namespace
