/*
 * Tests the script that changes a carton's face and throws its comments. A character holds a list
 * of animations, and an animation has a comment style and a list of commands with a length, a
 * control, a kind and a text. selectChar() and selectAnim() pick at random, startAnim() runs the
 * first command, and updateOnTick() spends time on the commands and follows their controls; they
 * are called in that order. Most tests put their own small script in place through play(), and a
 * layer subclass records the comments thrown. Random picks use the C library generator, so a test
 * can repeat a seed to predict them.
 */
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ccx/CCxStringResource.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "physics/CxCartonAlien.h"
#include "physics/CxCartonComment.h"
#include "physics/CxCartonFace.h"
#include "physics/CxCartonNormal.h"
#include "physics/CxLayerB2World.h"
#include "tests/physics/PhysicsTestHost.h"

namespace {

const char* const kFaceA = "cface_laugh001.png";
const char* const kFaceB = "cface_laugh002.png";
const char* const kFaceC = "cface_talk001.png";

// A play field that keeps the comments it is given.
class CommentCatcher : public CxLayerB2World {
public:
    static CommentCatcher* create() {
        // Two-step creation: a layer whose init() fails is deleted here, and one that succeeds is
        // left to the autorelease pool until a parent holds it.
        auto* layer = new (std::nothrow) CommentCatcher();
        if (layer && layer->init()) {
            layer->autorelease();
            return layer;
        }
        delete layer;
        return nullptr;
    }
    // Takes the place of the base class's handling, so the tests see the comments in the order
    // they were thrown.
    void addComment(CxCartonComment* comment) override {
        m_comments.push_back(comment);
        addChild(comment, 500);
    }

    // Plain pointers, kept valid by the layer's child list. No test here steps the scene, so the
    // comments do not get to the end of their run and leave.
    std::vector<CxCartonComment*> m_comments;
};

// A character of one animation.
CxAnimChar characterOf(const CxAnimEntry& entry) {
    // Keeps the address of the entry, so the entry must outlive the character. With a count of 1
    // the random pick in selectAnim() can give just this one.
    return CxAnimChar{1, &entry};
}

double lrand01() {
    // lrand48() yields 0 to 2^31 - 1, so dividing by 2^31 stays below 1 and a product with a
    // count, cut to an integer, is a valid index: for 3 it gives 0, 1 or 2.
    return lrand48() / 2147483648.0;
}

class CxCartonFaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ui.loadCartonAtlas()) << "content pack missing: set ZELLRUN_CONTENT_DIR";
        m_savedStrings = ccx::CCxStringResource::m_thisGlobal.m_strings;
        ccx::CCxStringResource::m_thisGlobal.m_strings = {{"msg_one", engine::Value("One!")},
                                                          {"msg_two", engine::Value("Two!")}};
        layer = CommentCatcher::create();
        ui.scene->addChild(layer);
        // Has to come before setup(), which starts an alien's script and so draws from this
        // generator.
        srand48(20261222);
        carton = CxCartonAlien::create();
        ASSERT_TRUE(carton->setup(layer, 3.0f, 5.0f, 0.0f));
        // Brings the sprite to its body's position; the comment test reads that position as the
        // point of origin.
        carton->updateTransformByBody();
        // Points into the carton, so it is good for as long as the carton lives.
        face = &carton->m_face;
    }
    void TearDown() override { ccx::CCxStringResource::m_thisGlobal.m_strings = m_savedStrings; }

    // Puts the carton's script on `character` and starts one of its animations.
    void play(const CxAnimChar& character) {
        // Skips selectChar(), so the script is the test's own and not a random one. The address is
        // kept, which means the character, its entries and its commands must outlive the last tick
        // of the test.
        face->m_animChar = &character;
        face->m_animCommand = nullptr;
        face->selectAnim();
        face->startAnim();
    }

    phystest::PhysicsTestHost ui;
    CommentCatcher* layer = nullptr;
    CxCarton* carton = nullptr;
    CxCartonFace* face = nullptr;
    engine::ValueMap m_savedStrings;
};

TEST_F(CxCartonFaceTest, CommandsOfNoLengthRunTogetherInOneTick) {
    const CxAnimCommand list[] = {
        {0.0f, kAnimControlNext, kAnimKindFace, kFaceA},   {0.0f, kAnimControlNext, kAnimKindComment, "msg_one"},
        {0.0f, kAnimControlNext, kAnimKindFace, kFaceB},   {0.0f, kAnimControlNext, kAnimKindComment, "msg_two"},
        {0.5f, kAnimControlNewAnim, kAnimKindFace, kFaceC},
    };
    const CxAnimEntry entry = {kCommentEmit, list};
    const CxAnimChar character = characterOf(entry);
    play(character);
    // startAnim() has carried out the first command already, but goes no further even though that
    // command has no length; the rest waits for a tick.
    EXPECT_STREQ(face->m_faceName, kFaceA);
    EXPECT_TRUE(layer->m_comments.empty());

    face->updateOnTick(1.0f / 60);
    // The four commands of no length use up no time, so the whole 1/60 s is spent in the last one,
    // which lasts 0.5 s.
    EXPECT_EQ(face->m_animCommand, &list[4]);
    EXPECT_STREQ(face->m_faceName, kFaceC);
    ASSERT_EQ(layer->m_comments.size(), 2u);
    EXPECT_EQ(layer->m_comments[0]->getString(), "One!");
    EXPECT_EQ(layer->m_comments[1]->getString(), "Two!");
    EXPECT_FLOAT_EQ(face->m_animTime, 1.0f / 60);

    // The next animation starts at time 0, and its commands of no length still all run at once.
    face->updateOnTick(0.5f);
    EXPECT_EQ(face->m_animCommand, &list[4]);
    EXPECT_EQ(layer->m_comments.size(), 4u);
    // The tick brought the time to 0.5 + 1/60, past the end of the last command. The extra 1/60 is
    // dropped when the new animation starts, and the two comments thrown again make four.
    EXPECT_EQ(face->m_animTime, 0.0f);
}

TEST_F(CxCartonFaceTest, SurplusTimeCarriesIntoTheNextCommand) {
    const CxAnimCommand list[] = {
        {0.1f, kAnimControlNext, kAnimKindFace, kFaceA},
        {0.1f, kAnimControlNext, kAnimKindFace, kFaceB},
        {0.3f, kAnimControlNewAnim, kAnimKindFace, kFaceC},
    };
    const CxAnimEntry entry = {kCommentRise, list};
    const CxAnimChar character = characterOf(entry);
    play(character);
    struct Tick {
        float dt;
        int command;    // running afterwards
        float time;     // spent in it
        const char* shown;
    };
    // Traced: 0.125 - 0.1 leaves 0.025 in command 1; 0.025 + 0.125 - 0.1 leaves 0.05 in command 2;
    // adding 0.2 gives 0.25, still below its 0.3.
    const Tick ticks[] = {
        {0.125f, 1, 0.025f, kFaceB},
        {0.125f, 2, 0.05f, kFaceC},
        {0.2f, 2, 0.25f, kFaceC},
    };
    for (const Tick& t : ticks) {
        face->updateOnTick(t.dt);
        EXPECT_EQ(face->m_animCommand, &list[t.command]);
        EXPECT_NEAR(face->m_animTime, t.time, 1e-6f);
        EXPECT_STREQ(face->m_faceName, t.shown);
    }
}

// Picking a new animation drops what is left of the tick: the new one starts at 0.
TEST_F(CxCartonFaceTest, ANewAnimationStartsAtZeroWhateverTheTickLeftOver) {
    const CxAnimCommand first[] = {{0.1f, kAnimControlNewAnim, kAnimKindFace, kFaceA}};
    const CxAnimCommand second[] = {{0.2f, kAnimControlNext, kAnimKindFace, kFaceB},
                                    {0.2f, kAnimControlNewAnim, kAnimKindFace, kFaceC}};
    // The last two entries share their commands, so it takes the check on m_anim to tell which of
    // them was picked.
    const CxAnimEntry entries[] = {{kCommentEmit, first}, {kCommentShot, second}, {kCommentRise, second}};
    const CxAnimChar character = {3, entries};
    // Set by hand, because selectAnim() could pick another entry than the first.
    face->m_animChar = &character;
    face->m_anim = &entries[0];
    face->startAnim();

    for (long seed : {1L, 7L, 99L, 12345L}) {
        srand48(seed);
        // Draws the number that the pick inside updateOnTick() will draw. Seeding again afterwards
        // rewinds the generator, so both see the same value.
        const size_t expected = static_cast<size_t>(lrand01() * 3);
        srand48(seed);
        face->m_anim = &entries[0];
        face->m_animCommand = first;
        face->m_animTime = 0;
        // 0.35 is 0.25 more than the first command lasts. Carried over, that would get past the
        // first command of whichever entry is picked, so standing on it at time 0 shows that the
        // surplus was dropped.
        face->updateOnTick(0.35f);
        EXPECT_EQ(face->m_anim, &entries[expected]) << "seed " << seed;
        EXPECT_EQ(face->m_animCommand, entries[expected].commands) << "seed " << seed;
        EXPECT_EQ(face->m_animTime, 0.0f) << "seed " << seed;
    }
}

TEST_F(CxCartonFaceTest, RestartKeepsTheSurplusAndStopEndsTheScript) {
    const CxAnimCommand loop[] = {{0.1f, kAnimControlNext, kAnimKindFace, kFaceA},
                                  {0.1f, kAnimControlRestart, kAnimKindFace, kFaceB}};
    const CxAnimEntry looping = {kCommentEmit, loop};
    const CxAnimChar loopChar = characterOf(looping);
    play(loopChar);
    face->updateOnTick(0.25f);  // A, B, A again with 0.05 spent
    EXPECT_EQ(face->m_animCommand, &loop[0]);
    EXPECT_NEAR(face->m_animTime, 0.05f, 1e-6f);
    EXPECT_STREQ(face->m_faceName, kFaceA);

    const CxAnimCommand once[] = {{0.1f, kAnimControlNext, kAnimKindFace, kFaceB},
                                  {0.1f, kAnimControlStop, kAnimKindFace, kFaceC}};
    const CxAnimEntry stopping = {kCommentEmit, once};
    const CxAnimChar stopChar = characterOf(stopping);
    play(stopChar);
    // 0.5 outlasts both commands of 0.1. The stop clears the current command but leaves the last
    // face showing.
    face->updateOnTick(0.5f);
    EXPECT_EQ(face->m_animCommand, nullptr);
    EXPECT_STREQ(face->m_faceName, kFaceC);
    // Shows a face other than the script's last one, so that a command still being run would be
    // noticed.
    face->changeFace(kFaceA);
    face->updateOnTick(1.0f);
    EXPECT_STREQ(face->m_faceName, kFaceA) << "a stopped script runs nothing more";
}

TEST_F(CxCartonFaceTest, CharactersAndAnimationsArePickedFromTheCLibraryGenerator) {
    for (long seed : {3L, 2026L, 777777L}) {
        srand48(seed);
        // Repeats the two draws in the order the code makes them, the character first and then the
        // animation. The remainder changes nothing, since lrand01() stays below 1.
        const size_t character = static_cast<size_t>(lrand01() * kCartonCharacterCount) % kCartonCharacterCount;
        const uint32_t count = kCartonCharacters[character].count;
        const uint32_t entry = static_cast<uint32_t>(lrand01() * count);
        srand48(seed);
        face->selectChar();
        EXPECT_EQ(face->m_animChar, &kCartonCharacters[character]) << "seed " << seed;
        // Picking a character clears the old animation and command, which belong to the character
        // before it.
        EXPECT_EQ(face->m_anim, nullptr);
        EXPECT_EQ(face->m_animCommand, nullptr);
        face->selectAnim();
        EXPECT_EQ(face->m_anim, &kCartonCharacters[character].entries[entry]) << "seed " << seed;
        EXPECT_EQ(face->m_animCommand, nullptr) << "no command runs until the animation starts";
    }
}

TEST_F(CxCartonFaceTest, TheFaceIsOneChildSpriteAtTheCentreOfTheCarton) {
    // Setup has already given the alien a face. The sprite, its name and the child node go
    // together, so that changeFace() has to build the face from nothing.
    face->m_faceSprite = nullptr;
    face->m_faceName = nullptr;
    carton->removeChildByTag(CxCartonFace::kFaceTag);

    face->changeFace(kFaceA);
    engine::Sprite* sprite = face->m_faceSprite;
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(carton->getChildByTag(CxCartonFace::kFaceTag), sprite);
    EXPECT_EQ(sprite->getLocalZOrder(), 0);
    // Child positions count from the parent's corner, not its middle, so half the content size is
    // the centre.
    EXPECT_EQ(sprite->getPositionX(), carton->getContentSize().width / 2);
    EXPECT_EQ(sprite->getPositionY(), carton->getContentSize().height / 2);
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    EXPECT_EQ(sprite->getSpriteFrame(), frames->getSpriteFrameByName(kFaceA));

    struct Case {
        const char* name;
        const char* shown;  // afterwards
    };
    // The same text at another address, to show that names are compared by content.
    const std::string sameText = kFaceB;
    const Case cases[] = {
        {kFaceB, kFaceB},
        {sameText.c_str(), kFaceB},
        {nullptr, kFaceB},
        {"cface_missing.png", kFaceB},
        {kFaceC, kFaceC},
    };
    for (const Case& c : cases) {
        face->changeFace(c.name);
        // Compares pointers, not text: asking for the same name again keeps the first pointer, and
        // a null or unknown name leaves both name and picture alone.
        EXPECT_EQ(face->m_faceName, c.shown) << "the name shown is kept as it was given";
        EXPECT_EQ(face->m_faceSprite, sprite) << "the face sprite is made once";
        EXPECT_EQ(sprite->getSpriteFrame(), frames->getSpriteFrameByName(c.shown));
    }
}

TEST_F(CxCartonFaceTest, CommentsCountUpAndSpringFromTheCartonInTheAnimationsStyle) {
    const CxAnimCommand list[] = {{1.0f, kAnimControlNewAnim, kAnimKindFace, kFaceA}};
    const CxAnimEntry entry = {kCommentEmit, list};
    face->m_anim = &entry;
    // Setup's own script may have counted comments already, and the count is the index that
    // chooses the direction.
    face->m_commentCount = 0;
    // Seven comments go once round the six directions, so the last one (index 6) is back in the
    // band of the first.
    for (unsigned i = 0; i < 7; ++i) face->generateComment("msg_one");
    ASSERT_EQ(layer->m_comments.size(), 7u);
    EXPECT_EQ(face->m_commentCount, 7);
    const float x = carton->getPositionX(), y = carton->getPositionY();
    for (unsigned i = 0; i < 7; ++i) {
        const CxCartonComment* comment = layer->m_comments[i];
        const float band = CxCartonComment::emitDirection(i);
        EXPECT_GE(comment->getRotation(), band) << "comment " << i;
        EXPECT_LT(comment->getRotation(), band + 30.0f) << "comment " << i;
        EXPECT_EQ(comment->getScaleX(), 0.375f);
        EXPECT_EQ(comment->getAdditionalKerning(), -10.0f);
        const float dx = comment->getPositionX() - x, dy = comment->getPositionY() - y;
        // Compares squares, which saves a root: comments of this style start less than 50 units
        // out.
        EXPECT_LT(dx * dx + dy * dy, 50.0f * 50.0f) << "comment " << i;
    }

    // Missing texts make no comment but still count.
    face->generateComment("msg_missing");
    EXPECT_EQ(layer->m_comments.size(), 7u);
    EXPECT_EQ(face->m_commentCount, 8);
}

TEST_F(CxCartonFaceTest, AFirstCommentBeforeTheCartonIsInPlaySaysNothingButCounts) {
    CxCarton* fresh = CxCartonAlien::create();
    ASSERT_NE(fresh, nullptr);
    const CxAnimCommand list[] = {{0.1f, kAnimControlNext, kAnimKindComment, "msg_one"},
                                  {0.5f, kAnimControlNewAnim, kAnimKindComment, "msg_two"}};
    const CxAnimEntry entry = {kCommentEmit, list};
    const CxAnimChar character = characterOf(entry);
    CxCartonFace& script = fresh->m_face;
    // This carton has not been through setup(), so it has no game layer to throw a comment into
    // when startAnim() runs the first command.
    script.m_animChar = &character;
    script.selectAnim();
    script.startAnim();  // what setup does before the carton joins the layer
    EXPECT_EQ(script.m_commentCount, 1);

    fresh->m_gameLayer = layer;
    // The tick equals the first command's length, and reaching the length is enough to end it. The
    // second comment gets index 1 although it is the first to appear, because the silent one was
    // counted.
    script.updateOnTick(0.1f);
    ASSERT_EQ(layer->m_comments.size(), 1u);
    EXPECT_EQ(layer->m_comments[0]->getString(), "Two!");
    EXPECT_EQ(script.m_commentCount, 2);
    const float band = CxCartonComment::emitDirection(1);
    EXPECT_GE(layer->m_comments[0]->getRotation(), band);
    EXPECT_LT(layer->m_comments[0]->getRotation(), band + 30.0f);
}

// Set up in a layer: aliens show their first face at once and go on while ticked; normal cartons
// have no script.
TEST_F(CxCartonFaceTest, SetupStartsTheScriptOfAliensOnly) {
    EXPECT_NE(face->m_animChar, nullptr);
    EXPECT_NE(face->m_animCommand, nullptr);
    ASSERT_NE(face->m_faceName, nullptr);
    EXPECT_EQ(carton->getChildByTag(CxCartonFace::kFaceTag), face->m_faceSprite);
    // Remembered so that the loop can end at the first change of command; 600 ticks of 1/60 s are
    // the upper limit.
    const CxAnimCommand* before = face->m_animCommand;
    for (int i = 0; i < 600 && face->m_animCommand == before; ++i) carton->updateOnTick(1.0f / 60);
    EXPECT_NE(face->m_animCommand, before) << "ten seconds of ticks move the script on";

    CxCarton* normal = CxCartonNormal::create();
    ASSERT_TRUE(normal->setup(layer, 1.0f, 5.0f, 0.0f));
    EXPECT_EQ(normal->m_face.m_animChar, nullptr);
    // Two seconds of ticks must leave a carton without a character alone: no command is started
    // and no face sprite is made.
    for (int i = 0; i < 120; ++i) normal->updateOnTick(1.0f / 60);
    EXPECT_EQ(normal->m_face.m_animCommand, nullptr);
    EXPECT_EQ(normal->getChildByTag(CxCartonFace::kFaceTag), nullptr);
}

}  // namespace
