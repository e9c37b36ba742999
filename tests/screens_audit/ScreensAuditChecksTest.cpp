// Each check of the screen audit on a small screen that has exactly its fault, and on the same
// screen without it.
#include <string>
#include <utility>
#include <vector>

#include "AuditSceneHost.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "ccx/CCxStringResource.h"
#include "physics/CxCartonComment.h"
#include "tools/ScreensAuditPixels.h"

using auditscene::AuditSceneTest;
using engine::Color3B;

namespace {

const Color3B kWhite(255, 255, 255);
const Color3B kBlack(0, 0, 0);
const Color3B kCream(250, 240, 215);

// The darkest grey whose contrast against white stays under 4.5:1 but reaches 3:1: readable as large
// text only.
Color3B largeTextOnlyGrey() {
    for (int v = 0; v < 256; ++v) {
        const double ratio = contrastRatio({v, v, v}, {255, 255, 255});
        if (ratio < 4.2 && ratio > 3.3) return Color3B(uint8_t(v), uint8_t(v), uint8_t(v));
    }
    return kBlack;
}

TEST(ContrastRatio, FollowsTheAccessibilityFormula) {
    struct Case {
        AuditRgb a, b;
        double ratio;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0}, {255, 255, 255}, 21.0},
        {{255, 255, 255}, {0, 0, 0}, 21.0},
        {{128, 128, 128}, {128, 128, 128}, 1.0},
        {{255, 0, 0}, {255, 255, 255}, 4.0},   // pure red on white
        {{0, 0, 255}, {255, 255, 255}, 8.59},  // pure blue on white
    };
    for (const Case& c : cases) EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.01) << c.ratio;
}

struct TextCase {
    const char* what;
    Color3B colour;
    float size;
    int contrastFindings;
};

class TextContrast : public AuditSceneTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TextContrast, MeasuresTheGlyphsAgainstThePixelsBehindThem) {
    const TextCase& c = GetParam();
    scene()->addChild(label("Save a backup now?", c.colour, 100, 500, c.size));
    const AuditFindings findings = audit();
    EXPECT_EQ(count(findings, auditrule::kContrast), c.contrastFindings) << c.what << "\n" << listed(findings);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextContrast,
                         ::testing::Values(TextCase{"white on white", kWhite, 20, 1},
                                           TextCase{"cream on white", kCream, 40, 1},
                                           TextCase{"black on white", kBlack, 20, 0},
                                           TextCase{"mid grey, small", largeTextOnlyGrey(), 20, 1},
                                           TextCase{"mid grey, 24 units or taller", largeTextOnlyGrey(), 40, 0}));

TEST_F(AuditSceneTest, ALabelRunningOffTheWindowIsCutAtItsEdge) {
    scene()->addChild(label("Clear 50 stages to open", kBlack, 500, 600));
    const AuditFindings findings = audit();
    EXPECT_EQ(count(findings, auditrule::kWindow), 1) << listed(findings);
}

TEST_F(AuditSceneTest, ALabelInsideTheWindowIsNotCut) {
    scene()->addChild(label("Clear 50 stages", kBlack, 300, 600));
    EXPECT_EQ(count(audit(), auditrule::kWindow), 0);
}

TEST_F(AuditSceneTest, ALabelWhollyOffTheWindowIsReported) {
    scene()->addChild(label("Stages cleared", kBlack, -400, 600));
    EXPECT_EQ(count(audit(), auditrule::kWindow), 1);
}

TEST_F(AuditSceneTest, ALabelReachingOutOfItsPanelIsReported) {
    engine::Sprite* panel = picture(Color3B(40, 60, 120), 100, 400, 200, 80);
    scene()->addChild(panel);
    // In the panel's own units (the panel is a 1 × 1 picture scaled up).
    panel->addChild(label("Stages cleared in all", kWhite, 20, 30));
    const AuditFindings findings = audit();
    EXPECT_EQ(count(findings, auditrule::kPanel), 1) << listed(findings);
}

TEST_F(AuditSceneTest, ALabelInsideItsPanelIsNotReported) {
    engine::Sprite* panel = picture(Color3B(40, 60, 120), 100, 400, 300, 80);
    scene()->addChild(panel);
    panel->addChild(label("Stages", kWhite, 20, 30));
    EXPECT_EQ(count(audit(), auditrule::kPanel), 0);
}

TEST_F(AuditSceneTest, AnOpaquePictureDrawnAbovePartOfALabelCoversIt) {
    scene()->addChild(label("Tap stage 1 to start!", kBlack, 100, 500));
    scene()->addChild(picture(Color3B(200, 120, 40), 80, 480, 80, 80));
    const AuditFindings findings = audit();
    EXPECT_EQ(count(findings, auditrule::kCovered), 1) << listed(findings);
}

// As a page's labels under a card laid over the page: no part of what the player reads.
TEST_F(AuditSceneTest, ALabelWhollyUnderAnOpaquePictureIsHiddenAndNotAudited) {
    scene()->addChild(label("Tap stage 1!", kWhite, 100, 500));
    scene()->addChild(label("Stages cleared", kBlack, 110, 505));
    scene()->addChild(picture(Color3B(200, 120, 40), 80, 480, 300, 80));
    const AuditFindings findings = audit();
    EXPECT_TRUE(findings.empty()) << listed(findings);
}

TEST_F(AuditSceneTest, APictureDrawnBelowALabelDoesNotCoverIt) {
    scene()->addChild(picture(Color3B(200, 220, 240), 80, 480, 300, 80));
    scene()->addChild(label("Tap stage 1!", kBlack, 100, 500));
    EXPECT_EQ(count(audit(), auditrule::kCovered), 0);
}

// The pages behind the current one and the field behind a dimmed result are no part of the screen.
TEST_F(AuditSceneTest, WhatABackdropDrawnAboveHidesIsNotAudited) {
    for (uint8_t opacity : {uint8_t(255), uint8_t(150)}) {
        engine::Node* page = engine::Node::create();
        page->addChild(label("Backup saved.", kWhite, 100, 500));
        page->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, opacity)));
        scene()->addChild(page);
        EXPECT_TRUE(audit().empty()) << int(opacity);
        page->removeFromParent();
    }
}

TEST_F(AuditSceneTest, WhatAFaintLayerDrawnAboveLeavesIsAudited) {
    scene()->addChild(label("Backup saved.", kWhite, 100, 500));
    scene()->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 40)));
    EXPECT_EQ(count(audit(), auditrule::kContrast), 1);
}

TEST_F(AuditSceneTest, TwoLabelsOverlap) {
    scene()->addChild(label("WORLD 2", kBlack, 100, 500));
    scene()->addChild(label("Clear 50 stages", kBlack, 130, 505));
    const AuditFindings findings = audit();
    EXPECT_EQ(count(findings, auditrule::kOverlap), 1) << listed(findings);
}

TEST_F(AuditSceneTest, ALabelAndItsOutlineCountAsOne) {
    scene()->addChild(label("WORLD 2", kBlack, 102, 498));
    scene()->addChild(label("WORLD 2", kWhite, 100, 500));
    EXPECT_EQ(count(audit(), auditrule::kOverlap), 0);
}

// A carton's comment flying under the stage banner meets the banner's number and passes under its
// card: it is judged for its contrast only. A plain label in its place overlaps the number.
struct FlyingCase {
    const char* what;
    bool comment;
    int overlaps;
};

class FlyingTextsTest : public AuditSceneTest {
protected:
    void SetUp() override {
        AuditSceneTest::SetUp();
        m_savedStrings = ccx::CCxStringResource::m_thisGlobal.m_strings;
        ccx::CCxStringResource::m_thisGlobal.m_strings = {{"msg_test", engine::Value("That's mine!")}};
    }
    void TearDown() override {
        ccx::CCxStringResource::m_thisGlobal.m_strings = m_savedStrings;
        AuditSceneTest::TearDown();
    }
    engine::ValueMap m_savedStrings;
};

class FlyingTexts : public FlyingTextsTest, public ::testing::WithParamInterface<FlyingCase> {};

TEST_P(FlyingTexts, AreJudgedAgainstTheOverlaysOnlyWhenTheyAreNoComment) {
    const FlyingCase& c = GetParam();
    const CxCartonComment::meta meta = {"msg_test", "font_01.fnt", 2, 0, 0, -10.0f, 0.375f, 300, 500};
    engine::Label* text = c.comment ? CxCartonComment::create(&meta) : label("That's mine!", kBlack, 240, 500, 24);
    ASSERT_NE(text, nullptr);
    scene()->addChild(text);
    const engine::Vec2 at = text->convertToWorldSpace(engine::Vec2(0, 0));
    scene()->addChild(picture(kCream, at.x - 40, at.y - 10, 60, 60));
    scene()->addChild(label("12", kBlack, at.x + 10, at.y, 40));
    const AuditFindings findings = audit();
    EXPECT_EQ(count(findings, auditrule::kOverlap), c.overlaps) << c.what << "\n" << listed(findings);
    if (c.comment) {
        EXPECT_EQ(count(findings, auditrule::kCovered), 0) << listed(findings);
    }
}


INSTANTIATE_TEST_SUITE_P(Cases, FlyingTexts,
                         ::testing::Values(FlyingCase{"a carton's comment", true, 0},
                                           FlyingCase{"a plain label", false, 1}));

// A text is read against what lies right beneath it, its own rim included. A comment's dark colour
// reads on the white rim it is drawn on (magenta on white, 7.8:1) where the same text without the rim
// does not (2.7:1 on a mid-blue stage), and a text the colour of its own rim is lost in it however
// well the rim stands out from the stage.
struct RimCase {
    const char* what;
    bool rimmed;
    Color3B text;
    Color3B stage;
    int contrastFindings;
};

class RimmedTexts : public FlyingTextsTest, public ::testing::WithParamInterface<RimCase> {};

TEST_P(RimmedTexts, AreReadAgainstTheirRim) {
    const RimCase& c = GetParam();
    constexpr float kScale = 0.375f;  // the general font at 24 units: large text, 3:1
    scene()->addChild(picture(c.stage, 0, 300, 640, 400));
    const CxCartonComment::meta meta = {"msg_test", "font_01.fnt", 2, 0, 0, 0, kScale, 200, 500};
    engine::Label* text = c.rimmed ? CxCartonComment::create(&meta)
                                   : engine::Label::createWithBitmapFont("font_01.fnt", "That's mine!");
    ASSERT_NE(text, nullptr);
    text->setColor(c.text);
    if (!c.rimmed) {
        text->setScale(kScale);
        text->setPosition(200, 500);
    }
    scene()->addChild(text);
    const AuditFindings findings = audit();
    EXPECT_EQ(count(findings, auditrule::kContrast), c.contrastFindings) << c.what << "\n" << listed(findings);
}

const Color3B kMagenta = CxCartonComment::colorForRandom(6);
const Color3B kMidBlue(60, 160, 230);
const Color3B kNavy(0, 40, 100);

INSTANTIATE_TEST_SUITE_P(Cases, RimmedTexts,
                         ::testing::Values(RimCase{"magenta on its rim", true, kMagenta, kMidBlue, 0},
                                           RimCase{"magenta bare", false, kMagenta, kMidBlue, 1},
                                           RimCase{"white on its white rim", true, kWhite, kNavy, 1},
                                           RimCase{"white bare", false, kWhite, kNavy, 0}));

// The HUD's counter and the rim under it, in the rim font at full size.
TEST_F(AuditSceneTest, ANumberAndItsRimCountAsOne) {
    for (const char* font : {CxCartonComment::kHaloFont, "font_01.fnt"}) {
        engine::Label* text = engine::Label::createWithBitmapFont(font, "10", engine::TextHAlignment::Right);
        ASSERT_NE(text, nullptr) << font;
        text->setAnchorPoint(engine::Vec2(0, 0.5f));
        text->setPosition(560, 500);
        text->setColor(font == CxCartonComment::kHaloFont ? kWhite : kBlack);
        scene()->addChild(text);
    }
    EXPECT_EQ(count(audit(), auditrule::kOverlap), 0);
}

// A tilted panel's lines: their upright boxes overlap, the lines themselves do not.
TEST_F(AuditSceneTest, TiltedLinesOfATiltedPanelAreApartAndInside) {
    engine::Sprite* panel = picture(Color3B(250, 245, 230), 100, 400, 420, 160);
    panel->setRotation(-8);
    scene()->addChild(panel);
    panel->addChild(label("Record 11 Stage", kBlack, 20, 90, 40));
    panel->addChild(label("Score 0", kBlack, 20, 30, 40));
    const AuditFindings findings = audit();
    EXPECT_EQ(count(findings, auditrule::kOverlap), 0) << listed(findings);
    EXPECT_EQ(count(findings, auditrule::kPanel), 0) << listed(findings);
}

// A turned rule line under a number: the upright box round the line holds the number's centre, the
// line itself does not, so the line is no panel of the number.
TEST_F(AuditSceneTest, ATurnedLineIsNoPanelOfTheLabelAboveIt) {
    engine::Node* panel = engine::Node::create();
    scene()->addChild(panel);
    engine::Sprite* line = picture(kBlack, 100, 400, 480, 8);
    line->setRotation(-8);
    panel->addChild(line);
    panel->addChild(label("8", kBlack, 150, 430, 40));
    const AuditFindings findings = audit();
    EXPECT_EQ(count(findings, auditrule::kPanel), 0) << listed(findings);
}

TEST_F(AuditSceneTest, CrossingTiltedLabelsOverlap) {
    engine::Label* a = label("Take me to your shelf.", kBlack, 100, 500);
    engine::Label* b = label("Take me to your shelf!", kBlack, 110, 570);
    a->setRotation(-20);
    b->setRotation(20);
    scene()->addChild(a);
    scene()->addChild(b);
    const AuditFindings findings = audit();
    EXPECT_EQ(count(findings, auditrule::kOverlap), 1) << listed(findings);
}

// A card laid over a page: its text is read on the card, the page's text beneath is cut by the card.
TEST_F(AuditSceneTest, LabelsPartedByAnOpaqueCardBetweenThemDoNotOverlap) {
    scene()->addChild(label("Stage 1", kBlack, 100, 500));
    scene()->addChild(picture(Color3B(250, 245, 230), 90, 480, 200, 80));
    scene()->addChild(label("Total score", kBlack, 130, 505));
    const AuditFindings findings = audit();
    EXPECT_EQ(count(findings, auditrule::kOverlap), 0) << listed(findings);
}

TEST_F(AuditSceneTest, LabelsMeetingOffACardBetweenThemOverlap) {
    scene()->addChild(label("Stage 1", kBlack, 100, 500));
    // Holds the upper text's start only: where the two meet, the lower text shows.
    scene()->addChild(picture(Color3B(250, 245, 230), 120, 480, 40, 80));
    scene()->addChild(label("Total score", kBlack, 130, 505));
    const AuditFindings findings = audit();
    EXPECT_EQ(count(findings, auditrule::kOverlap), 1) << listed(findings);
}

TEST_F(AuditSceneTest, LabelsAcrossAFaintCardOverlap) {
    scene()->addChild(label("Stage 1", kBlack, 100, 500));
    engine::Sprite* card = picture(Color3B(250, 245, 230), 90, 480, 200, 80);
    card->setOpacity(200);  // the lower text shows through
    scene()->addChild(card);
    scene()->addChild(label("Total score", kBlack, 130, 505));
    const AuditFindings findings = audit();
    EXPECT_EQ(count(findings, auditrule::kOverlap), 1) << listed(findings);
}

TEST_F(AuditSceneTest, LabelsBothOnACardOverlap) {
    scene()->addChild(picture(Color3B(250, 245, 230), 90, 480, 200, 80));
    scene()->addChild(label("Stage 1", kBlack, 100, 500));
    scene()->addChild(label("Total score", kBlack, 130, 505));
    const AuditFindings findings = audit();
    EXPECT_EQ(count(findings, auditrule::kOverlap), 1) << listed(findings);
}

// A faint picture on a panel (a watermark) is not the frame of the labels over it.
TEST_F(AuditSceneTest, AFaintPictureOnAPanelIsNotTheFrameOfItsLabels) {
    for (const auto& [opacity, panelFindings] : {std::pair<uint8_t, int>{100, 0}, std::pair<uint8_t, int>{255, 1}}) {
        engine::Node* card = engine::Node::create();
        card->addChild(picture(Color3B(250, 245, 230), 60, 400, 520, 200));
        engine::Sprite* mark = picture(Color3B(120, 160, 220), 150, 450, 120, 80);
        mark->setOpacity(opacity);
        card->addChild(mark);
        card->addChild(label("Score rate 655.7%", kBlack, 110, 480, 24));
        scene()->addChild(card);
        const AuditFindings findings = audit();
        EXPECT_EQ(count(findings, auditrule::kPanel), panelFindings) << int(opacity) << "\n" << listed(findings);
        card->removeFromParent();
    }
}

TEST_F(AuditSceneTest, LabelsApartDoNotOverlap) {
    scene()->addChild(label("WORLD 2", kBlack, 100, 500));
    scene()->addChild(label("Clear 50 stages", kBlack, 100, 440));
    EXPECT_EQ(count(audit(), auditrule::kOverlap), 0);
}

struct ButtonCase {
    const char* what;
    int side;       // design units
    float secondX;  // where a second button of the same side starts; < 0: none
    int sizeFindings;
    int overlapFindings;
};

class Buttons : public AuditSceneTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(Buttons, AreLargeEnoughAndApart) {
    const ButtonCase& c = GetParam();
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    for (float x : {100.0f, c.secondX}) {
        if (x < 0) continue;
        engine::MenuItemSprite* item = engine::MenuItemSprite::create(picture(Color3B(30, 30, 30), 0, 0, c.side, c.side));
        item->setAnchorPoint(engine::Vec2(0, 0));
        item->setPosition(x, 300);
        menu->addChild(item);
    }
    scene()->addChild(menu);
    const AuditFindings findings = audit();
    EXPECT_EQ(count(findings, auditrule::kButtonSize), c.sizeFindings) << c.what << "\n" << listed(findings);
    EXPECT_EQ(count(findings, auditrule::kButtonOverlap), c.overlapFindings) << c.what << "\n" << listed(findings);
}

INSTANTIATE_TEST_SUITE_P(Cases, Buttons,
                         ::testing::Values(ButtonCase{"one of 48 units", 48, -1, 0, 0},
                                           ButtonCase{"one of 47 units", 47, -1, 1, 0},
                                           ButtonCase{"two apart", 60, 200, 0, 0},
                                           ButtonCase{"two overlapping", 60, 130, 0, 1}));

}  // namespace
