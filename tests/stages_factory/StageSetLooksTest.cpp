/*
 * Checks what a stage shows apart from its bodies: the atlases its factory loads, the tinted
 * background and its particles, the colour of the HUD counters and the how-to page. The table
 * kLooks holds the expected values by set and range of sub-stages, and forEveryStage hands each
 * test's check a new factory with the matching row. Atlases and particle presets are recognised
 * indirectly, by a marker frame and by a few emitter values, so those two tables must keep their
 * entries distinguishable. A last test covers backgrounds past the end of a set.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ccx/CCxLabelNumber.h"
#include "engine/Layer.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "play/CxLayerVantoFront.h"
#include "stages/CxStageFactories.h"
#include "stages/CxStageFactory.h"
#include "stages/CxStageFactorySet.h"
#include "tests/stages_factory/StageFactoryTestHost.h"

namespace {

using engine::Color3B;
using engine::Color4B;

// Which scene atlas is loaded is told by a frame that only it holds.
struct SceneAtlas {
    // Matched as text against the entries of Looks::scenes.
    const char* code;
    const char* frame;
};

// Codes follow atlases, not sets: set 4 draws from "03", set 9 switches from "09" to "09b" at sub
// 7, and set 11 borrows a different set's atlas in each sub-stage.
const SceneAtlas kSceneAtlases[] = {
    {"00", "ground_500_u.png"},       {"01", "ground_truck_u.png"},     {"02", "ground_roof.png"},
    {"03", "ground_pod_in.png"},      {"05", "ground_plate_u.png"},     {"06", "ground_shelf_in.png"},
    {"07", "ground_slope_u.png"},     {"08", "ground_plate_180.png"},   {"09", "ground_bottle_in.png"},
    {"09b", "ground_mixer_in.png"},   {"10", "ground_pulley_plate1.png"}, {"12", "ground_seesaw_base_u.png"},
    {"13", "ground_cage_in.png"},     {"14", "ground_v_u1.png"},        {"15", "ground_400_u.png"},
    {"16", "ground_capsule.png"},
};

// A preset is told by its particle count, life and emission angle.
struct PresetSignature {
    const char* name;
    int total;
    float life, lifeVar, angle, angleVar;
};

// The five values together must be unique, as the first match wins. Some rows differ in one value
// only: "05" and "07" in angle variance, 10 against 20, and "00" and "14" in count, 140 against
// 120.
const PresetSignature kPresetSignatures[] = {
    {"00", 140, 14, 4, 90, 5},    {"01", 100, 9, 4, 180, 0},    {"02", 140, 16, 4, 90, 360},
    {"05", 140, 14, 4, -110, 10}, {"07", 140, 14, 4, -110, 20}, {"08", 140, 20, 6, -100, 0},
    {"09", 120, 8, 3, 90, 5},     {"09b", 140, 18, 6, -100, 0}, {"13", 140, 12, 4, 90, 5},
    {"14", 120, 14, 4, 90, 5},    {"15", 140, 14, 4, -100, 10}, {"16", 100, 16, 4, 90, 360},
};

// Compares floats exactly, which works because whole numbers this small have an exact float form.
// An unknown system gives "none", which no row of kLooks expects, so it shows up as a failed
// comparison.
std::string presetOf(const engine::ParticleSystemQuad& system) {
    for (const PresetSignature& s : kPresetSignatures) {
        if (system.getTotalParticles() == s.total && system.getLife() == s.life && system.getLifeVar() == s.lifeVar &&
            system.getAngle() == s.angle && system.getAngleVar() == s.angleVar) {
            return s.name;
        }
    }
    return "none";
}

struct Looks {
    unsigned setId, firstSub, lastSub;
    std::vector<std::string> scenes;  // scene atlases, beside "game_back" and "game_carton"
    Color3B tint;
    // Preset and texture are separate because stages combine them freely: set 3 runs preset "00"
    // with bparticle03.png.
    const char* preset;
    const char* texture;
    bool additive;
    // Colours in bytes from 0 to 255; the test converts them to float colours before comparing.
    Color4B start, end;
    float endSpinVar;  // preset 05 only
};

// Ranges of one set do not overlap. Sets 5 and 6 share preset "05" and are told apart by texture,
// colours and end spin variance, 480 against 20. Outside that preset the last value is not
// checked, so its 0 says nothing about the system.
const Looks kLooks[] = {
    {0, 0, 9, {"00"}, {255, 200, 0}, "00", "bparticle00.png", true, {80, 100, 230, 50}, {0, 0, 0, 0}, 0},
    {1, 0, 9, {"01"}, {20, 160, 255}, "01", "bparticle00.png", true, {48, 128, 232, 50}, {48, 128, 232, 0}, 0},
    {2, 0, 9, {"02"}, {40, 255, 100}, "02", "bparticle00.png", true, {48, 128, 232, 50}, {48, 128, 232, 0}, 0},
    {3, 0, 9, {"03"}, {255, 140, 20}, "00", "bparticle03.png", false, {255, 230, 80, 80}, {255, 0, 0, 0}, 0},
    {4, 0, 9, {"03"}, {255, 180, 200}, "02", "bparticle04.png", true, {230, 100, 80, 50}, {0, 0, 0, 0}, 0},
    {5, 0, 9, {"05"}, {240, 140, 255}, "05", "bparticle05.png", false, {220, 100, 255, 255}, {220, 100, 255, 0}, 480},
    {6, 0, 9, {"06"}, {120, 255, 220}, "05", "bparticle06.png", false, {180, 255, 250, 255}, {180, 255, 250, 0}, 20},
    {7, 0, 9, {"07"}, {140, 255, 70}, "08", "bparticle08.png", false, {80, 240, 40, 100}, {0, 200, 0, 0}, 0},
    {8, 0, 4, {"08"}, {0, 180, 60}, "07", "bparticle07.png", false, {0, 200, 70, 255}, {0, 140, 30, 0}, 0},
    {8, 5, 9, {"08"}, {154, 0, 16}, "07", "bparticle07.png", false, {190, 0, 40, 255}, {90, 0, 8, 0}, 0},
    {9, 0, 6, {"09"}, {90, 220, 255}, "09", "bparticle09.png", false, {60, 180, 255, 255}, {80, 210, 255, 0}, 0},
    {9, 7, 9, {"09b"}, {0, 32, 64}, "09b", "bparticle09b.png", true, {60, 180, 255, 128}, {80, 210, 255, 0}, 0},
    {10, 0, 4, {"10"}, {0, 40, 10}, "09b", "bparticle10.png", false, {0, 160, 60, 200}, {0, 100, 30, 0}, 0},
    {10, 5, 9, {"10"}, {32, 0, 64}, "09b", "bparticle09b.png", false, {180, 60, 255, 128}, {80, 210, 255, 0}, 0},
    {11, 0, 0, {"00"}, {80, 160, 0}, "08", "bparticle11.png", false, {100, 255, 0, 100}, {120, 255, 120, 0}, 0},
    {11, 1, 1, {"03"}, {100, 220, 255}, "08", "bparticle11.png", false, {0, 240, 255, 100}, {0, 100, 255, 0}, 0},
    {11, 2, 2, {"05"}, {255, 190, 180}, "08", "bparticle11.png", false, {255, 100, 0, 100}, {255, 120, 120, 0}, 0},
    {11, 3, 3, {"02"}, {255, 245, 80}, "08", "bparticle11.png", false, {255, 200, 0, 160}, {255, 220, 40, 0}, 0},
    {12, 0, 5, {"12"}, {240, 180, 120}, "15", "bparticle12.png", false, {255, 190, 130, 200}, {180, 120, 60, 0}, 0},
    {13, 0, 4, {"13"}, {0, 24, 48}, "13", "bparticle13.png", true, {60, 120, 255, 160}, {0, 0, 64, 0}, 0},
    {14, 0, 4, {"14"}, {230, 20, 100}, "14", "bparticle14.png", false, {255, 80, 230, 100}, {255, 0, 0, 0}, 0},
    {15, 0, 4, {"15"}, {0, 90, 180}, "15", "bparticle15.png", true, {60, 120, 200, 80}, {0, 128, 255, 0}, 0},
    {16, 0, 4, {"15", "16"}, {200, 240, 0}, "16", "bparticle16.png", true, {80, 100, 230, 50}, {0, 0, 0, 0}, 0},
    {990, 0, 0, {"00"}, {255, 230, 140}, "00", "bparticle99.png", true, {80, 100, 230, 50}, {0, 0, 0, 0}, 0},
    {990, 1, 1, {"00"}, {140, 220, 255}, "00", "bparticle99.png", true, {80, 100, 230, 50}, {0, 0, 0, 0}, 0},
    {990, 2, 2, {"02"}, {255, 200, 200}, "00", "bparticle99.png", true, {80, 100, 230, 50}, {0, 0, 0, 0}, 0},
    {990, 3, 3, {"00"}, {200, 255, 200}, "00", "bparticle99.png", true, {80, 100, 230, 50}, {0, 0, 0, 0}, 0},
    {990, 4, 4, {"00"}, {245, 230, 255}, "00", "bparticle99.png", true, {80, 100, 230, 50}, {0, 0, 0, 0}, 0},
    {990, 5, 5, {"00"}, {255, 230, 180}, "00", "bparticle99.png", true, {80, 100, 230, 50}, {0, 0, 0, 0}, 0},
    {990, 6, 6, {"00"}, {180, 255, 230}, "00", "bparticle99.png", true, {80, 100, 230, 50}, {0, 0, 0, 0}, 0},
};

// Both ends of a range count. Null means that a stage has no row, which forEveryStage reports as a
// failure.
const Looks* looksOf(unsigned setId, unsigned sub) {
    for (const Looks& looks : kLooks) {
        if (looks.setId == setId && looks.firstSub <= sub && sub <= looks.lastSub) return &looks;
    }
    return nullptr;
}

// A frame is in the cache only if some atlas holding it was loaded, so the answer is meaningful
// only when the cache was emptied beforehand.
bool hasFrame(const char* name) {
    return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name) != nullptr;
}

// The sets on dark backgrounds colour the HUD's counters; the others leave them black.
struct LabelColour {
    unsigned setId, firstSub, lastSub;
    Color3B colour;
};

// Lists the exceptions only. Set 9 is white from sub 7 on, while its sub-stages 0 to 6 match no
// row and stay black.
const LabelColour kLabelColours[] = {
    {8, 5, 9, {255, 255, 64}},   {9, 7, 9, {255, 255, 255}},  {10, 0, 9, {240, 255, 255}},
    {13, 0, 4, {255, 255, 255}}, {15, 0, 4, {255, 255, 255}},
};

// Unlike in looksOf, finding no row is a normal result here and means black.
Color3B labelColourOf(unsigned setId, unsigned sub) {
    for (const LabelColour& c : kLabelColours) {
        if (c.setId == setId && c.firstSub <= sub && sub <= c.lastSub) return c.colour;
    }
    return Color3B::BLACK;
}

class StageSetLooksTest : public stagetest::StageFactoryTestHost {
protected:
    // The check must return void, as gtest's ASSERT macros need that. A failed ASSERT inside the
    // check leaves only that one call and the loop goes on to the next stage, whereas one in this
    // function ends the loop.
    template <typename Check>
    void forEveryStage(Check check) {
        for (uint32_t index = 0; index < CxStageFactorySet::getStageCount(); ++index) {
            SCOPED_TRACE("stage index " + std::to_string(index));
            const int id = CxStageFactorySet::getStageIdFromIndex(index);
            const Looks* looks = looksOf(id / 1000, id % 1000);
            ASSERT_NE(looks, nullptr);
            // A new factory for each stage keeps state in one factory object from carrying over to
            // the next stage.
            std::unique_ptr<CxStageFactory> factory(CxStageFactories::create(id / 1000));
            ASSERT_NE(factory, nullptr);
            check(*factory, static_cast<unsigned>(id % 1000), *looks);
        }
    }
};

TEST_F(StageSetLooksTest, EveryStageLoadsTheCommonAtlasesAndExactlyItsSceneAtlases) {
    forEveryStage([](CxStageFactory& factory, unsigned sub, const Looks& looks) {
        // Without this, atlases of the stages before would still be found, and the check for
        // unwanted ones would fail.
        engine::SpriteFrameCache::getInstance()->removeAllSpriteFrames();
        factory.setupSpriteFrame(sub);
        // These two frames stand for the common atlases, which the rows of kLooks leave out.
        EXPECT_TRUE(hasFrame("bground00.png"));
        EXPECT_TRUE(hasFrame("char_box_n01.png"));
        for (const SceneAtlas& atlas : kSceneAtlases) {
            // Tests both directions, so a missing atlas fails and so does an extra one. For set 16
            // the marker frames of "15" and "16" must be present and the other fourteen absent.
            const bool wanted = std::find(looks.scenes.begin(), looks.scenes.end(), atlas.code) != looks.scenes.end();
            EXPECT_EQ(hasFrame(atlas.frame), wanted) << "game_scene" << atlas.code;
        }
    });
}

TEST_F(StageSetLooksTest, EveryStageHasItsTintedPictureAndItsParticleBackdrop) {
    // This test does not call setupSpriteFrame, so the picture's frame has to come from here.
    ASSERT_TRUE(ui.loadAtlases({"game_back.plist"}));
    forEveryStage([this](CxStageFactory& factory, unsigned sub, const Looks& looks) {
        engine::Layer* back = engine::Layer::create();
        ui.scene->addChild(back);
        ASSERT_TRUE(factory.setupBg(back, sub));
        // Guards the fixed positions used below: the picture is child 0 and the particle system
        // child 1. The casts then give null if either is of another class.
        ASSERT_EQ(back->getChildrenCount(), 2u);

        auto* picture = dynamic_cast<engine::Sprite*>(back->getChildren()[0]);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getLocalZOrder(), CxStageFactory::kBackSpriteZOrder);
        EXPECT_EQ(picture->getSpriteFrame(),
                  engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("bground00.png"));
        EXPECT_EQ(picture->getColor(), looks.tint);

        auto* system = dynamic_cast<engine::ParticleSystemQuad*>(back->getChildren()[1]);
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(system->getLocalZOrder(), CxStageFactory::kParticleZOrder);
        EXPECT_EQ(presetOf(*system), looks.preset);
        ASSERT_NE(system->getTexture(), nullptr);
        const std::string& path = system->getTexture()->getFilePath();
        // Keeps only the file name, since the directory depends on where the content lies. With no
        // slash, rfind gives npos, and npos + 1 wraps to 0, so the whole string is kept.
        EXPECT_EQ(path.substr(path.rfind('/') + 1), looks.texture);
        EXPECT_EQ(system->isBlendAdditive(), looks.additive);
        // Converting the table's bytes to the system's float type lets the two be compared
        // directly.
        EXPECT_EQ(system->getStartColor(), engine::Color4F(looks.start));
        EXPECT_EQ(system->getEndColor(), engine::Color4F(looks.end));
        if (presetOf(*system) == "05") {
            EXPECT_EQ(system->getEndSpinVar(), looks.endSpinVar);
        }
        back->removeFromParent();
    });
}

TEST_F(StageSetLooksTest, TheHudCountersTakeTheColourOfTheSetsBackground) {
    // The front layer is built from HUD pictures, so their atlases are loaded once before the
    // loop.
    ASSERT_TRUE(ui.loadAtlases({"common.plist", "game_ui_01.plist", "game_ui_02.plist"}));
    forEveryStage([this](CxStageFactory& factory, unsigned sub, const Looks& looks) {
        CxLayerVantoFront* front = CxLayerVantoFront::create();
        ASSERT_NE(front, nullptr);
        ui.scene->addChild(front);
        ASSERT_TRUE(factory.setupFront(front, sub));
        const Color3B expected = labelColourOf(looks.setId, sub);
        // Checks the stored colour and a label as well, because setting the member alone would not
        // show that the counter was recoloured.
        EXPECT_EQ(front->m_labelColor, expected);
        EXPECT_EQ(front->m_remainLabel->getColor(), expected);
        front->removeFromParent();
    });
}

TEST_F(StageSetLooksTest, OnlyTheTutorialsOpenHowToPagesTwoToEight) {
    forEveryStage([](CxStageFactory& factory, unsigned sub, const Looks& looks) {
        // Tutorial sub-stages 0 to 6 open pages 2 to 8, so sub 3 gives page 5; 0 stands for no
        // page.
        EXPECT_EQ(factory.getHowtoId(sub), looks.setId == 990 ? sub + 2 : 0u);
    });
    std::unique_ptr<CxStageFactory> tutorials(CxStageFactories::create(990));
    // Sub 7 is the first past the tutorials; the sum alone would give page 9.
    EXPECT_EQ(tutorials->getHowtoId(7), 0u);
}

TEST_F(StageSetLooksTest, BackgroundsPastTheEndOfASetWithLooksBySubIndexAreNotBuilt) {
    for (unsigned setId : {11u, 990u}) {
        std::unique_ptr<CxStageFactory> factory(CxStageFactories::create(setId));
        engine::Layer* back = engine::Layer::create();
        // Sub 4 and sub 7 are the first indices past sets 11 and 990, whose rows in kLooks each
        // cover a single sub-stage.
        EXPECT_FALSE(factory->setupBg(back, setId == 11 ? 4 : 7)) << setId;
        // The refusal must come before the picture is added, so a failed call leaves the layer as
        // it was.
        EXPECT_EQ(back->getChildrenCount(), 0u) << setId;
    }
}

}  // namespace
