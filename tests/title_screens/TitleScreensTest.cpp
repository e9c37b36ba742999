// The title's pages as a player sees them, in both languages and in a phone-sized, a tall and a wide
// window: each page is drawn through the GL backend, written to title-screens/ in the build tree for
// a look, and checked from its pixels: texts read against what lies behind them, stay inside the
// window and their frames, and are not covered by the pictures next to them.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "TitleScreensHost.h"
#include "ccx/CCxMenuItemSprite.h"
#include "ccx/CCxTableView.h"
#include "ccx/CCxUtilScreen.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "progress/CxGameEntity.h"
#include "stages/CxStageFactorySet.h"
#include "title/CxLayerQuery.h"
#include "title/CxLayerTitleAuthor.h"
#include "title/CxLayerTitleBackup.h"
#include "title/CxLayerTitleMenu.h"
#include "title/CxLayerTitleSelect.h"
#include "title/CxLayerTitleWorld.h"
#include "title/CxNodeRecordPanel.h"
#include "title/CxSelectCell.h"
#include "title/CxSceneTitle.h"

namespace titlescreens {
namespace {

constexpr double kTextContrast = 4.5;       // the common mobile accessibility checks: body text
constexpr double kLargeTextContrast = 3.0;  // and text 24 design units tall or taller
constexpr float kLargeText = 24;
// The lock hint test takes a label of exactly this displayed colour as switched off and asks no
// contrast of it.
const engine::Color3B kLockedGrey(80, 80, 80);
// Leaves room for edge pixels: of 400 ink pixels, 4 may fall outside the picture.
constexpr double kWhollyOn = 0.99;  // share of a text's pixels on a picture for it to lie on it  // what the world select greys a locked world with

// Depth first, a parent before its children, hidden nodes included. A visit must not add or remove
// children, as the loop is still walking them; the visits here only read nodes or switch their
// visibility.
void forEachNode(engine::Node* root, const std::function<void(engine::Node*)>& visit) {
    visit(root);
    for (engine::Node* child : root->getChildren()) forEachNode(child, visit);
}

// Hidden labels are returned too, so a caller that measures ink must leave those out itself.
// Labels with no text are dropped, since they have nothing to draw.
std::vector<engine::Label*> labelsUnder(engine::Node* root) {
    std::vector<engine::Label*> labels;
    forEachNode(root, [&](engine::Node* n) {
        if (auto* label = dynamic_cast<engine::Label*>(n); label && !label->getString().empty()) labels.push_back(label);
    });
    return labels;
}

// The first sprite under `root` showing the frame `name`.
engine::Sprite* spriteOf(engine::Node* root, const char* name) {
    // Sprites are matched by the frame object and not by its name, so this works for sprites that
    // hold the cached frame. An unknown name returns null at once; otherwise the search would
    // match a sprite that has no frame.
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    engine::Sprite* found = nullptr;
    if (!frame) return nullptr;
    forEachNode(root, [&](engine::Node* n) {
        auto* sprite = dynamic_cast<engine::Sprite*>(n);
        // The walk cannot be stopped early, so `found` guards the first match against later ones.
        if (!found && sprite && sprite->getSpriteFrame() == frame) found = sprite;
    });
    return found;
}

// Each size appears in both languages. Height to width is about 1.78, 2.22 and 1.33, so the pages
// are fitted to quite different shapes.
const Window kWindows[] = {
    {"en", 540, 960}, {"ja", 540, 960}, {"en", 1080, 2400}, {"ja", 1080, 2400}, {"en", 1536, 2048}, {"ja", 1536, 2048},
};

// The checks added here use EXPECT and not ASSERT, so one bad text does not hide the others on the
// same page.
class TitlePages : public TitleScreens {
protected:
    // The share of the ink's pixels that lie inside the picture's turned rectangle.
    double shareOnPicture(const Ink& ink, engine::Node* picture) const {
        const engine::Size size = picture->getContentSize();
        // The corners go round the rectangle, unlike in boxOf, because each neighbouring pair is
        // used as an edge below. In a crossed order two of the edges would be diagonals and the
        // side test would be meaningless.
        const engine::Vec2 corners[4] = {picture->convertToWorldSpace(engine::Vec2(0, 0)) * scale(),
                                         picture->convertToWorldSpace(engine::Vec2(size.width, 0)) * scale(),
                                         picture->convertToWorldSpace(engine::Vec2(size.width, size.height)) * scale(),
                                         picture->convertToWorldSpace(engine::Vec2(0, size.height)) * scale()};
        int inside = 0;
        for (int at : ink.where) {
            // Undoes y * width + x and takes the middle of the pixel: in a window 540 wide, 1083
            // is column 3 of row 2, so the point is (3.5, 2.5).
            const engine::Vec2 p(at % GetParam().width + 0.5f, at / GetParam().width + 0.5f);
            bool left = false, right = false;  // which side of each edge, going round
            for (int i = 0; i < 4; ++i) {
                const engine::Vec2 a = corners[i], b = corners[(i + 1) % 4];
                // The sign tells on which side of the edge the point lies: for the edge from (0,
                // 0) to (10, 0) and the point (5, 2) it is 10 * 2 - 0 * 5 = 20, the left side.
                const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
                left = left || cross > 0;
                right = right || cross < 0;
            }
            // A point inside a convex shape is on the same side of all four edges, whichever way
            // round they run, so a mirrored picture works too. A point on an edge gives 0, sets
            // neither flag and counts as inside.
            if (!(left && right)) ++inside;
        }
        // An ink without pixels counts as wholly off the picture, which also avoids dividing by
        // zero.
        return ink.where.empty() ? 0 : static_cast<double>(inside) / static_cast<double>(ink.where.size());
    }

    // The text reads against the pixels behind it (the lower bar for large text), lies inside the
    // window and inside `frame` when one is given.
    // Returns what the label draws.
    Ink expectReadable(engine::Label* label, const std::string& what, const PixelBox* frame = nullptr) {
        const Ink ink = inkOf(label);
        EXPECT_GT(ink.pixels, 0) << what << " \"" << label->getString() << "\" draws nothing";
        // An empty ink has a zero box and a `behind` of 0, so the checks below would only add
        // misleading failures.
        if (ink.pixels == 0) return ink;
        // The height of one line, with the label's own scale but not its parents'. A content
        // height of 90 on 3 lines gives 30 at scale 1, so the large text bar of 3.0 applies; at
        // scale 0.7 it gives 21 and the bar is 4.5. A line count of 0 is taken as 1 to keep the
        // division valid.
        const float height = label->getContentSize().height * label->getScaleY() /
                             static_cast<float>(label->getStringNumLines() ? label->getStringNumLines() : 1);
        const double wanted = height >= kLargeText ? kLargeTextContrast : kTextContrast;
        EXPECT_GE(contrastOf(label, ink), wanted) << what << " \"" << label->getString() << "\" at " << ink.box;
        expectInside(ink.box, window(), what + " \"" + label->getString() + "\"", "the window");
        if (frame) expectInside(ink.box, *frame, what + " \"" + label->getString() + "\"", "its frame");
        return ink;
    }
    static void expectInside(const PixelBox& box, const PixelBox& outer, const std::string& what,
                             const std::string& where) {
        // A text running off an edge is cut there: its ink then touches that edge.
        const PixelBox within{outer.left + 1, outer.bottom + 1, outer.right - 1, outer.top - 1};
        // With a window 540 wide, ink has to stay within 1 and 539, so a left of 0 or a right of
        // 540 fails.
        EXPECT_TRUE(box.inside(within)) << what << " at " << box << " is not inside " << where << " " << outer;
    }
};

TEST_P(TitlePages, TheTitleWordStandsClearOfTheCartonColumns) {
    CxSceneTitle* title = openTitle();
    ASSERT_NE(title, nullptr);
    shoot("title");
    engine::Sprite* word = spriteOf(title->m_layerMenu, "tu_panel_txt.png");
    ASSERT_NE(word, nullptr);
    // The word is measured by its ink, so clear borders in its picture do not count. The cartons
    // are taken by their whole boxes, which is the stricter side of the comparison.
    const Ink ink = inkOf(word);
    ASSERT_GT(ink.pixels, 0);
    int cartons = 0;
    for (const char* name : {"tu_carton_01.png", "tu_carton_02.png", "tu_carton_03.png"}) {
        engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        forEachNode(title->m_layerMenu, [&](engine::Node* n) {
            auto* carton = dynamic_cast<engine::Sprite*>(n);
            if (!carton || carton->getSpriteFrame() != frame) return;
            ++cartons;
            EXPECT_FALSE(boxOf(carton).overlaps(ink.box)) << "a carton at " << boxOf(carton) << " covers the title word at "
                                                          << ink.box;
        });
    }
    // If the names matched no sprite, the loop above would compare nothing and still pass. The
    // count over all three frames rules that out.
    EXPECT_EQ(cartons, 13);
}

TEST_P(TitlePages, TheDamagedSaveWarningFitsTheWindow) {
    // Set before the scene is created, so that the menu page comes up with the flag already on.
    // TearDown resets the model afterwards.
    CxGameEntity::m_thisGlobal.m_protected = true;
    CxSceneTitle* title = openTitle();
    ASSERT_NE(title, nullptr);
    shoot("title_damaged_save");
    const std::vector<engine::Label*> labels = labelsUnder(title->m_layerMenu);
    // The warning must be the only text on the menu page, which is what makes labels[0] the right
    // one to measure.
    ASSERT_EQ(labels.size(), 1u);
    expectReadable(labels[0], "the warning");
}

TEST_P(TitlePages, EveryQuestionReadsOnItsFrame) {
    CxSceneTitle* title = openTitle();
    ASSERT_NE(title, nullptr);
    const struct {
        int id;
        const char* name;
    } questions[] = {{CxSceneTitle::kQueryQuit, "query_quit"},
                     {CxSceneTitle::kQueryReview, "query_review"},
                     {CxSceneTitle::kQueryReviewAgain, "query_review_again"},
                     {CxSceneTitle::kQueryDuraContinue, "query_dura"}};
    for (const auto& q : questions) {
        SCOPED_TRACE(q.name);
        turnTo(title, CxSceneTitle::kTagQuery, q.id);
        shoot(q.name);
        CxLayerQuery* query = title->m_layerQuery;
        ASSERT_NE(query, nullptr);
        // Measured after the turn has ended, because the page's box moves while it turns. It is
        // taken anew for each question.
        const PixelBox frame = boxOf(query->getChildByTag(CxLayerQuery::kTagFrame));
        expectReadable(query->m_bitmapMessageLabel, "the message", &frame);
        // Back to the menu after each question, so that the next one is also reached by a turn
        // from there and not from a question page that is already showing.
        title->showLayer(CxSceneTitle::kTagMenu, 0, false, true, nullptr);
        wait(0.5);
    }
}

// A Japanese message breaks where its text breaks it, never by wrapping: a line wrapped between
// characters leaves a word's end alone on the last line. (English wraps between words.)
using JapaneseQuestions = TitlePages;

// The expected count is the line breaks plus one: "a\nb" must give 2 lines, and a third would mean
// that the label wrapped one of them.
void expectBrokenOnlyByItsText(engine::Label* message) {
    const std::string& text = message->getString();
    EXPECT_EQ(message->getStringNumLines(), static_cast<size_t>(std::count(text.begin(), text.end(), '\n') + 1))
        << "\"" << text << "\"";
}

// The alias gives this test a suite name of its own, which is how it gets only the Japanese
// windows while the other tests run in both languages.
TEST_P(JapaneseQuestions, BreakOnlyWhereTheirTextDoes) {
    CxSceneTitle* title = openTitle();
    ASSERT_NE(title, nullptr);
    for (int id : {CxSceneTitle::kQueryQuit, CxSceneTitle::kQueryReview, CxSceneTitle::kQueryReviewAgain,
                   CxSceneTitle::kQueryDuraContinue}) {
        SCOPED_TRACE(id);
        turnTo(title, CxSceneTitle::kTagQuery, id);
        expectBrokenOnlyByItsText(title->m_layerQuery->m_bitmapMessageLabel);
        title->showLayer(CxSceneTitle::kTagMenu, 0, false, true, nullptr);
        wait(0.5);
    }
    // The backup page's questions and answers, in the system font.
    CxLayerQuery* query = title->m_layerQuery;
    for (const char* key : {"query_backup_save_msg", "query_backup_reset_msg", "query_backup_save_success_msg",
                            "query_backup_save_failed_msg", "error_restore_failed"}) {
        SCOPED_TRACE(key);
        // The query layer is filled in place, with no turn and no frame drawn, since only the line
        // count is read. These messages go to the system font label, so that one is checked and
        // not the bitmap label used above.
        ASSERT_TRUE(query->setupRes(CxSceneTitle::kQueryBackup, false, key, nullptr, nullptr, "query_btn_ok", nullptr));
        expectBrokenOnlyByItsText(query->m_systemMessageLabel);
    }
}

TEST_P(TitlePages, TheBackupQuestionAndItsAnswerReadOnTheFrame) {
    CxSceneTitle* title = openTitle();
    ASSERT_NE(title, nullptr);
    turnTo(title, CxSceneTitle::kTagBackup);
    shoot("backup");
    CxLayerTitleBackup* backup = title->m_layerBackup;
    ASSERT_NE(backup, nullptr);
    for (engine::Label* label : labelsUnder(backup)) {
        // A label hidden by itself or by its parent draws nothing and would fail the ink check.
        // Only the direct parent is looked at, not nodes further up.
        if (label->isVisible() && label->getParent()->isVisible()) expectReadable(label, "the backup page's text");
    }

    // Takes the place of pressing the save button. Both fields have to be set before the turn,
    // since the question and the way back from it are settled from the scene's state and not from
    // turnTo's arguments.
    backup->m_pressedTag = CxLayerTitleBackup::kTagSave;
    title->m_returnLayerTag = CxSceneTitle::kTagBackup;
    turnTo(title, CxSceneTitle::kTagQuery, CxSceneTitle::kQueryBackup);
    shoot("query_backup_save");
    CxLayerQuery* query = title->m_layerQuery;
    const PixelBox frame = boxOf(query->getChildByTag(CxLayerQuery::kTagFrame));
    expectReadable(query->m_systemMessageLabel, "the question", &frame);
    for (int i = 0; i < CxLayerQuery::kButtonCount; ++i) {
        // Items and labels share their index: item i decides whether label i is on the screen. A
        // question that uses fewer buttons leaves the rest hidden, and those are passed over.
        if (query->m_buttonItems[i]->isVisible()) expectReadable(query->m_buttonLabels[i], "an answer");
    }

    // The answer is handed straight to the scene's handler. The result is then read from the same
    // query layer, so the frame box measured for the question still serves.
    title->onQuery(CxLayerQuery::kTagButton2);
    wait(0.5);
    shoot("query_backup_saved");
    expectReadable(query->m_systemMessageLabel, "the save's result", &frame);
}

TEST_P(TitlePages, TheCreditsReadInsideTheWindowClearOfTheBanners) {
    CxSceneTitle* title = openTitle();
    ASSERT_NE(title, nullptr);
    turnTo(title, CxSceneTitle::kTagAuthor);
    shoot("credits");
    CxLayerTitleAuthor* credits = title->m_layerAuthor;
    ASSERT_NE(credits, nullptr);
    std::vector<PixelBox> banners;
    for (engine::Node* item : credits->m_menu->getChildren()) {
        // Menu items tagged 14003 or higher are taken as the banners and the others are left out.
        // The count below fails if that split no longer gives seven.
        if (item->getTag() >= 14003) banners.push_back(boxOf(item));
    }
    ASSERT_EQ(banners.size(), 7u);
    const std::vector<engine::Label*> labels = labelsUnder(credits);
    EXPECT_EQ(labels.size(), 13u);  // a heading and a name for each of six parties, and the version
    for (engine::Label* label : labels) {
        const Ink ink = expectReadable(label, "the credit");
        // Every credit is compared with every banner: the text by its ink, the banner by its whole
        // box, so even a clear corner of a banner must stay free of text.
        for (const PixelBox& banner : banners) {
            EXPECT_FALSE(ink.box.overlaps(banner)) << "\"" << label->getString() << "\" at " << ink.box
                                                   << " runs under the banner at " << banner;
        }
    }
}

// No progress is set here, so the page is drawn from the fresh model of SetUp. The next test opens
// both worlds.
TEST_P(TitlePages, TheWorldSelectsLockHintsStayInTheWindowClearOfTheCaptions) {
    CxSceneTitle* title = openTitle();
    ASSERT_NE(title, nullptr);
    turnTo(title, CxSceneTitle::kTagWorld);
    shoot("world_locked");
    CxLayerTitleWorld* world = title->m_layerWorld;
    ASSERT_NE(world, nullptr);
    const std::vector<engine::Label*> labels = labelsUnder(world);
    std::vector<Ink> labelInk;
    for (engine::Label* label : labels) {
        // The count of a locked world is greyed with its caption, as a switched-off control is.
        const bool greyed = label->getDisplayedColor() == kLockedGrey;
        // One ink is pushed for each label, greyed or not, so that labelInk[i] belongs to
        // labels[i] in the loop below. A greyed label is measured for overlap but not judged for
        // contrast or for its place in the window.
        labelInk.push_back(greyed ? inkOf(label) : expectReadable(label, "the world select's text"));
    }
    for (const char* caption : {"tu_txt_duragame.png", "tu_txt_world00.png", "tu_txt_world01.png"}) {
        engine::Sprite* sprite = spriteOf(world, caption);
        ASSERT_NE(sprite, nullptr) << caption;
        // Without its children, because a caption's count is a child of the caption's sprite and
        // its pixels would otherwise count as part of the words.
        const Ink ink = ownInkOf(sprite);
        expectInside(ink.box, window(), caption, "the window");
        for (size_t i = 0; i < labels.size(); ++i) {
            if (labels[i]->getParent() == sprite) continue;  // the caption's own count
            // Compares pixels, not boxes: a slanted text's box can reach over a caption that its
            // letters never touch.
            EXPECT_FALSE(labelInk[i].overlaps(ink)) << "\"" << labels[i]->getString() << "\" at " << labelInk[i].box
                                                    << " lies on " << caption << " at " << ink.box;
        }
    }
}

// With both worlds open and an endurance record, the captions' counts and the record's two lines
// hang below the captions' words: they read inside the window, clear of each other, and no button is
// drawn over them.
TEST_P(TitlePages, TheWorldSelectsCountsAndRecordsStayClearOfEachOtherAndOfTheButtons) {
    // The model is filled before the title is opened, so that the world select finds it complete.
    // The total of 60 agrees with the 60 cleared in the first world, and the selected stage, 61,
    // lies just past them.
    CxGameEntity& model = CxGameEntity::m_thisGlobal;
    model.m_total.clearedCount = 60;
    model.m_worldPlays[0].clearedCount = 60;
    model.m_worldPlays[1].unlocked = 1;
    model.m_duraPlay.highClearStage = 23;
    model.m_duraPlay.highTotalScore = 45210;
    model.m_selectedStage = 61;
    CxSceneTitle* title = openTitle();
    ASSERT_NE(title, nullptr);
    turnTo(title, CxSceneTitle::kTagWorld);
    shoot("world_open");
    CxLayerTitleWorld* world = title->m_layerWorld;
    ASSERT_NE(world, nullptr);
    std::vector<Ink> drawn;
    for (engine::Label* label : labelsUnder(world)) {
        const Ink ink = expectReadable(label, "the world select's text");
        // Each ink is compared with the ones before it, so every pair is tested once: five labels
        // make 0 + 1 + 2 + 3 + 4 = 10 comparisons.
        for (const Ink& other : drawn) EXPECT_FALSE(ink.overlaps(other)) << label->getString() << " at " << ink.box;
        drawn.push_back(ink);
        // Measures the text again with the buttons gone. A button lying over it would have hidden
        // some of its pixels, and these now come back and make `bare` larger than `ink`.
        world->m_menu->setVisible(false);
        const Ink bare = inkOf(label);
        world->m_menu->setVisible(true);
        // Allows 2 percent for blended edges: 1000 pixels may become 1020. The division is in
        // whole numbers, so below 50 pixels there is no allowance.
        EXPECT_LE(bare.pixels, ink.pixels + ink.pixels / 50) << "a button is drawn over \"" << label->getString() << "\"";
    }
    EXPECT_EQ(drawn.size(), 5u);  // continue's stage, the two counts, the record's stage and score
    for (const char* caption : {"tu_txt_continue.png", "tu_txt_duragame.png", "tu_txt_world00.png", "tu_txt_world01.png"}) {
        engine::Sprite* sprite = spriteOf(world, caption);
        ASSERT_NE(sprite, nullptr) << caption;
        const Ink words = ownInkOf(sprite);
        // A caption's own count is not excused here, unlike in the lock hint test: it too has to
        // hang clear of the words.
        for (const Ink& text : drawn) {
            EXPECT_FALSE(text.overlaps(words)) << caption << " at " << words.box << ", a text at " << text.box;
        }
    }
}

TEST_P(TitlePages, TheRecordsPanelsRowsLieOnTheCard) {
    CxSceneTitle* title = openTitle();
    ASSERT_NE(title, nullptr);
    turnTo(title, CxSceneTitle::kTagWorld);
    // Opens the panel through the button's handler, with no sender. The panel is measured only
    // after 15 frames, when it has come to rest.
    title->m_layerWorld->onMenuRecord(nullptr);
    wait(1.5);
    shoot("records");
    CxNodeRecordPanel* panel = title->m_layerWorld->m_recordPanel;
    ASSERT_NE(panel, nullptr);
    engine::Sprite* card = spriteOf(panel, "cu_panel_large.png");
    ASSERT_NE(card, nullptr);
    const std::vector<engine::Label*> rows = labelsUnder(panel);
    // One title and seven pairs make 1 + 7 * 2 = 15. A row with an empty value would be dropped by
    // labelsUnder and fail here.
    ASSERT_EQ(rows.size(), 15u);  // the title and seven rows with their values
    for (engine::Label* row : rows) {
        const Ink ink = expectReadable(row, "the records row");
        // The card may stand turned, and its bounding box would then take in corners where there
        // is no card. Counting the pixels inside the turned rectangle leaves those corners out.
        EXPECT_GE(shareOnPicture(ink, card), kWhollyOn) << "\"" << row->getString() << "\" at " << ink.box
                                                        << " leaves the card";
    }
}

TEST_P(TitlePages, TheStageSelectShowsItsTopBoxesWholeAndItsHintBesideThem) {
    // The hint looked for below belongs to a first start, so this is checked before anything is
    // drawn; a failure then points at the model and not at a missing sprite.
    ASSERT_TRUE(CxGameEntity::m_thisGlobal.isFirstStart());
    CxSceneTitle* title = openTitle();
    ASSERT_NE(title, nullptr);
    turnTo(title, CxSceneTitle::kTagSelect);
    shoot("select_first_start");
    CxLayerTitleSelect* select = title->m_layerSelect;
    engine::Sprite* hint = spriteOf(select->m_table->getContainer(), "tu_txt_tapstage1.png");
    ASSERT_NE(hint, nullptr);
    const PixelBox hintInk = inkOf(hint).box;
    const PixelBox view = boxOf(select->m_table);
    int boxes = 0;
    for (const char* name : {"su_cell_box_lock.png", "su_cell_box_unlock.png"}) {
        engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        forEachNode(select->m_table->getContainer(), [&](engine::Node* n) {
            auto* box = dynamic_cast<engine::Sprite*>(n);
            // The table holds both kinds of box picture, and a hidden one is not on the screen, so
            // it is not counted.
            if (!box || box->getSpriteFrame() != frame || !box->isVisible()) return;
            const PixelBox at = boxOf(box);
            // Skips boxes wholly to the left or right of the view. One that is partly shown still
            // counts, since only its top edge and the hint are checked here.
            if (at.left >= view.right || at.right <= view.left) return;  // scrolled out of the view
            ++boxes;
            EXPECT_LE(at.top, view.top) << "a stage box at " << at << " is cut by the table's top " << view.top;
            EXPECT_FALSE(at.overlaps(hintInk)) << "the hint at " << hintInk << " covers the stage box at " << at;
        });
    }
    // Keeps the test from passing when the search finds too few boxes to check.
    EXPECT_GE(boxes, 12);
}

// With some stages cleared, each box shows its stars (or, in the score mode, its best score) on
// the box, and its number at its foot.
TEST_P(TitlePages, TheStageSelectsStarsAndScoresLieOnTheirBoxes) {
    CxGameEntity& model = CxGameEntity::m_thisGlobal;
    // Stages 0 to 21 are cleared and stage 22 is open but not cleared, so finished and unfinished
    // boxes stand side by side.
    for (unsigned i = 0; i < 22; ++i) {
        const CxStageMeta* meta = CxStageFactorySet::getStageMeta(i);
        ASSERT_NE(meta, nullptr);
        model.m_stagePlays[i].unlock = 1;
        model.m_stagePlays[i].clearCount = 1;
        // Runs through the ranks 1 to 5 again and again: i = 4 gives 5 and i = 5 starts over at 1.
        model.m_stagePlays[i].highRank = 1 + i % 5;
        model.m_stagePlays[i].highScore = meta->touchPar + meta->scoreOnStar5 - i % 3;  // a clear with 0 to 2 grabs
    }
    model.m_stagePlays[22].unlock = 1;
    // Agrees with the 22 stages marked as cleared in the loop.
    model.m_total.clearedCount = 22;
    CxSceneTitle* title = openTitle();
    ASSERT_NE(title, nullptr);
    turnTo(title, CxSceneTitle::kTagSelect);
    shoot("select_stars");
    CxLayerTitleSelect* select = title->m_layerSelect;
    const PixelBox view = boxOf(select->m_table);
    // One check for both modes: the marks differ, but they share the index of the box they lie on.
    const auto expectOnBoxes = [&](bool stars) {
        int shown = 0;
        forEachNode(select->m_table->getContainer(), [&](engine::Node* n) {
            auto* cell = dynamic_cast<CxSelectCell*>(n);
            if (!cell) return;
            for (int i = 0; i < CxSelectCell::kIconCount; ++i) {
                // The cast gives both arms of the choice a common pointer type, as stars and value
                // labels are of different classes.
                engine::Node* mark = stars ? static_cast<engine::Node*>(cell->m_stars[i]) : cell->m_valueLabels[i];
                const PixelBox frame = boxOf(cell->m_boxes[i]);
                // Stricter than the first start test: a box cut by the view's side is skipped too,
                // since its ink and its mark's would be cut with it.
                if (!mark->isVisible() || !cell->m_boxes[i]->isVisible() || frame.left < view.left ||
                    frame.right > view.right) {
                    continue;
                }
                ++shown;
                // The box's ink without its children, so that a mark reaching over the edge cannot
                // widen the area it is tested against.
                const PixelBox box = ownInkOf(cell->m_boxes[i]).box;
                // Stages are named from 1 in the message: a cell that starts at index 10 reports
                // its third box as stage 13.
                EXPECT_TRUE(inkOf(mark).box.inside(box)) << "stage " << cell->m_firstStageIndex + i + 1 << " at " << box;
            }
        });
        EXPECT_GE(shown, 12);
    };
    expectOnBoxes(true);
    // Each call moves on by one mode, so the scores are reached by way of the grabs. The page is
    // measured only after the wait that follows both calls.
    select->onMenuValueMode(nullptr);  // grabs
    select->onMenuValueMode(nullptr);  // scores
    wait(1.5);
    shoot("select_scores");
    expectOnBoxes(false);
}

// The test framework wants parameter names that are unique and made of letters, digits and
// underscores; "ja_1080x2400" fits, and the picture files end the same way.
std::string windowName(const ::testing::TestParamInfo<Window>& info) {
    return nameOf(info.param);
}

INSTANTIATE_TEST_SUITE_P(Windows, TitlePages, ::testing::ValuesIn(kWindows), windowName);
// Lists its windows by hand, because kWindows also holds the English ones, whose messages may wrap
// between words and would fail this suite.
INSTANTIATE_TEST_SUITE_P(Windows, JapaneseQuestions,
                         ::testing::Values(Window{"ja", 540, 960}, Window{"ja", 1080, 2400}, Window{"ja", 1536, 2048}),
                         windowName);

}  // namespace
}  // namespace titlescreens
