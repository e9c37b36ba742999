/*
 * Builds the ending's layer and plays a table of timed commands on it. start() picks a script and
 * schedules update(), which reads each track by its own clock and hands the commands that fall due
 * to runCommand(); that makes, moves, shows or fades nodes on m_stage, or puts texts and stars on
 * the layer itself. Texts, cartons, the exclamation and the alien remove themselves after fading,
 * while the two cats and the vehicle are kept in members and reused by later commands. init() must
 * have loaded the atlases first, because pictures are looked up by frame name.
 */
#include "ending/CxLayerEnding.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "ccx/CCxColorPhase.h"
#include "ccx/CCxMenuItemSprite.h"
#include "ccx/CCxStringResource.h"
#include "ccx/CCxUtilScreen.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsInterval.h"
#include "engine/Animation.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace {

constexpr int kBackParticleZOrder = 1;
constexpr int kPanelZOrder = 3;
constexpr int kStageZOrder = 4;
constexpr int kStarBurstZOrder = 5;
constexpr int kCatTextZOrder = 6;
constexpr int kCreditTextZOrder = 7;
// On the stage.
constexpr int kCartonBackZOrder = 1;
// The cats and the alien stand between the two rows of cartons, so they pass behind the front row
// and before the back one.
constexpr int kPictureZOrder = 2;
constexpr int kCartonFrontZOrder = 4;
constexpr int kTrackZOrder = 3;
// The face on the alien and on the sitting cat.
constexpr int kFaceZOrder = 2;

constexpr const char* kParticleTexture = "bparticlestar.png";
constexpr const char* kCatFont = "font_01.fnt";
constexpr const char* kCreditFont = "Droid Sans Mono";
constexpr float kFaceFrameTime = 0.4f;

// A number in [0, 1) from the C library generator.
float random01() {
    return static_cast<float>(lrand48() / 2147483648.0);
}

engine::Color4F color4F(int r, int g, int b, int a) {
    return engine::Color4F(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

// A name may occur more than once in `frames`; each occurrence is shown for `frameTime` seconds,
// so the four-entry walk cycle needs only three pictures.
engine::Animation* createAnimation(std::initializer_list<const char*> frames, float frameTime) {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    engine::Animation* animation = engine::Animation::create();
    for (const char* frame : frames) animation->addSpriteFrame(cache->getSpriteFrameByName(frame));
    animation->setDelayPerUnit(frameTime);
    return animation;
}

// Loops the frames on `sprite` for ever.
void runLoop(engine::Sprite* sprite, std::initializer_list<const char*> frames, float frameTime) {
    engine::Animate* animate = engine::Animate::create(createAnimation(frames, frameTime));
    if (animate) sprite->runAction(engine::RepeatForever::create(animate));
}

// Plays the frames on `sprite` for `length` seconds: as many whole passes as fit (an exact fit
// counts as one more, despite float rounding), then the frame shown before comes back.
void runFor(engine::Sprite* sprite, std::initializer_list<const char*> frames, float frameTime, float length) {
    if (!sprite) return;
    engine::Animation* animation = createAnimation(frames, frameTime);
    animation->setRestoreOriginalFrame(true);
    const double pass = static_cast<double>(frames.size()) * frameTime;
    // Two frames of 0.55 s make a pass of 1.1 s, so a length of 3.5 s gives floor(3.18) = 3
    // passes, 3.3 s in all. The tolerance lifts a quotient that rounding left just under a whole
    // number. A length shorter than one pass starts nothing.
    const double passes = std::floor(length / pass * (1 + engine::kTimeTolerance));
    engine::Animate* animate = engine::Animate::create(animation);
    if (animate && passes >= 1) sprite->runAction(engine::Repeat::create(animate, static_cast<unsigned>(passes)));
}

// A sprite with a looping face on it, anchored at its lower left corner.
engine::Sprite* createWithFace(const char* body, const char* face1, const char* face2) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(body);
    engine::Sprite* face = engine::Sprite::createWithSpriteFrameName(face1);
    if (!sprite || !face) return nullptr;
    face->setAnchorPoint(engine::Vec2(0, 0));
    sprite->addChild(face, kFaceZOrder);
    runLoop(face, {face1, face2}, kFaceFrameTime);
    return sprite;
}

// A final-menu button sliding from `from` to `to` in 0.8 s.
ccx::CCxMenuItemSprite* createMenuButton(const char* frame, const engine::MenuItem::Callback& callback,
                                         const engine::Vec2& anchor, const engine::Vec2& from,
                                         const engine::Vec2& to) {
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frame);
    ccx::CCxMenuItemSprite* item = picture ? ccx::CCxMenuItemSprite::create(picture, callback) : nullptr;
    if (!item) return nullptr;
    item->setAnchorPoint(anchor);
    item->setPosition(from);
    item->runAction(engine::MoveTo::create(0.8f, to));
    return item;
}

}  // namespace

CxLayerEnding* CxLayerEnding::create() {
    CxLayerEnding* layer = new (std::nothrow) CxLayerEnding();
    if (layer && layer->init()) {
        // The caller gets a reference it does not own, so the layer must be added to a parent
        // before the pool is drained.
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool CxLayerEnding::init() {
    if (!CxLayerCommon::init()) return false;
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addAtlas("common.plist", "common.png");
    frames->addAtlas("ending_scene.plist", "ending_scene.png");
    frames->addAtlas("ending_back.plist", "ending_back.png");
    const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;

    if (!createBackgroundColor(engine::Color4B(0, 120, 60, 255), 0)) return false;
    if (!createBackgroundSprite("eu_back_half.png", engine::Color4B(0, 15, 30, 255), 1)) return false;
    addBackParticle();

    engine::Sprite* panel = engine::Sprite::createWithSpriteFrameName("cu_panel_short.png");
    engine::Sprite* allClear = engine::Sprite::createWithSpriteFrameName("eu_txt_all_clear.png");
    if (!panel || !allClear) return false;
    allClear->setPosition(230, 95);
    allClear->setScale(0.9f);
    panel->addChild(allClear);
    panel->setPosition(screen.m_activeCX, screen.m_screenTop + 300);
    // Maps a number from 0 to 1 to a tilt between -4 and 4 degrees: 0.75 gives 2.
    panel->setRotation((2 * random01() - 1) * 4);
    panel->setScale(1.2f);
    addChild(panel, kPanelZOrder);
    panel->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.4f),
        engine::MoveTo::create(2.2f, engine::Vec2(screen.m_activeCX, screen.m_activeCY + 260))));

    m_stage = engine::Node::create();
    addChild(m_stage, kStageZOrder);
    return true;
}

void CxLayerEnding::start(int kind) {
    // Cleared first, so that an unknown kind also halts a script already playing: update() returns
    // early on null.
    m_script = nullptr;
    resetSeek();
    if (kind == 1) m_script = g_composeWorld1;
    if (kind == 2) m_script = g_composeDura;
    if (m_script) scheduleUpdate();
}

void CxLayerEnding::resetSeek() {
    // Rewinds the tracks only; nodes that earlier commands made stay where they are.
    for (Seek& seek : m_seek) seek = Seek();
}

void CxLayerEnding::update(float dt) {
    CxLayerCommon::update(dt);
    if (!m_script) return;
    for (unsigned t = 0; t < kEndTrackCount; ++t) {
        Seek& seek = m_seek[t];
        seek.time += dt;
        // Every track must end with END_STOP, the one command that does not advance the index; it
        // is what keeps this read inside the array.
        const CxEndFrameCommand* command = &m_script[t][seek.index];
        // A delay counts from the track's previous command. With a delay of 1 s and 0.99 s on the
        // clock, a frame of 0.02 s brings it to 1.01, so the command runs and 0.01 s carries over,
        // which keeps a long track from falling behind. As only one command runs per frame,
        // several with delay 0 come on successive frames.
        if (seek.time > command->delay) {
            runCommand(command);
            // END_STOP stays current and is run again on later frames, which does nothing.
            if (command->type != END_STOP) {
                seek.time -= command->delay;
                ++seek.index;
            }
        }
    }
}

void CxLayerEnding::runCommand(const CxEndFrameCommand* command) {
    const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
    // The same x and y serve as an offset from the centre of the active area when a command places
    // something, and as a plain distance when it moves something.
    const engine::Vec2 place(screen.m_activeCX + command->x, screen.m_activeCY + command->y);
    const engine::Vec2 distance(command->x, command->y);
    switch (command->type) {
        case END_SHOW_MENU:
            addMenu();
            break;
        case END_CREDIT_TEXT: {
            const std::string text = ccx::CCxStringResource::m_thisGlobal.getString(command->key);
            engine::Label* label =
                engine::Label::createWithSystemFont(text, kCreditFont, command->size,
                                                    engine::Size(640, command->size * 1.5f),
                                                    engine::TextHAlignment::Left, engine::TextVAlignment::Top);
            if (!label) break;
            label->setColor(engine::Color3B(210, 210, 210));
            label->setAnchorPoint(engine::Vec2(0, 1));
            label->setPosition(place);
            // On the layer, not on m_stage, so END_MOVE_STAGE does not carry the credits away.
            addChild(label, kCreditTextZOrder);
            runFade(label, command);
            break;
        }
        case END_CAT_TEXT: {
            const std::string text = ccx::CCxStringResource::m_thisGlobal.getString(command->key);
            engine::Label* label = engine::Label::createWithBitmapFont(kCatFont, text);
            if (!label) break;
            label->setAnchorPoint(engine::Vec2(0, 1));
            // Here `size` is a scale for the bitmap font, while for the credits it is a font size.
            label->setScale(command->size);
            label->setColor(engine::Color3B::WHITE);
            label->setAdditionalKerning(-10);
            label->setPosition(place);
            addChild(label, kCatTextZOrder);
            runFade(label, command);
            break;
        }
        case END_STAR_BURST:
            addStarParticle(place.x, place.y);
            break;
        case END_MOVE_STAGE:
            // Moves use `hold` as their duration. Later commands place their pictures in the
            // stage's own coordinates: after a move by -200, a picture with x = 300 appears 100 to
            // the right of the centre.
            m_stage->runAction(engine::MoveBy::create(command->hold, distance));
            break;
        case END_CARTON_BACK:
            addCartonPicture(command, kCartonBackZOrder);
            break;
        case END_CARTON_FRONT:
            addCartonPicture(command, kCartonFrontZOrder);
            break;
        case END_EXCLAMATION:
            if (engine::Sprite* sprite = addStagePicture("eu_exclamation.png", command, kPictureZOrder)) {
                runFade(sprite, command);
            }
            break;
        case END_TWINKLE:
            if (engine::Sprite* star = addStagePicture("eu_star4.png", command, kPictureZOrder)) {
                // Starts at size zero and repeats for ever: with 0.3, 0.2 and 0.3 s for growing,
                // holding and shrinking, it twinkles every 0.8 s. No command removes it, so it
                // stays as long as the stage does.
                star->setScale(0);
                star->setColor(engine::Color3B(255, 255, 128));
                star->runAction(engine::RepeatForever::create(engine::Sequence::create(
                    engine::ScaleTo::create(command->fadeIn, 1), engine::DelayTime::create(command->hold),
                    engine::ScaleTo::create(command->fadeOut, 0))));
            }
            break;
        case END_ALIEN:
            if (engine::Sprite* alien = createWithFace("eu_alien.png", "eu_alien_face1.png", "eu_alien_face2.png")) {
                alien->setPosition(place);
                m_stage->addChild(alien, kPictureZOrder);
                runFade(alien, command);
            }
            break;
        case END_SIT_CAT_SHOW:
            // Made once; a later show only moves the cat and makes it visible again, with its face
            // still animated.
            if (!m_sittingCat) {
                m_sittingCat = createWithFace("eu_cat_sit01.png", "eu_alien_face3.png", "eu_alien_face4.png");
                if (!m_sittingCat) break;
                m_stage->addChild(m_sittingCat, kPictureZOrder);
            }
            m_sittingCat->setPosition(place);
            m_sittingCat->setVisible(true);
            break;
        case END_SIT_CAT_HIDE:
            if (m_sittingCat) m_sittingCat->setVisible(false);
            break;
        case END_SIT_CAT_IDLE:
            // Changes the body's frames only; the face is a child with its own loop. runFor
            // ignores a cat that has not been made yet.
            runFor(m_sittingCat, {"eu_cat_sit01.png", "eu_cat_sit02.png"}, 0.55f, command->hold);
            break;
        case END_SIT_CAT_FIDGET:
            runFor(m_sittingCat, {"eu_cat_sit01.png", "eu_cat_sit02.png", "eu_cat_sit01.png"}, 0.06f, command->hold);
            break;
        case END_SIT_CAT_TO_TRACK:
            if (m_sittingCat && m_track) {
                // Without cleanup, so that the cat's animations and its face go on in the vehicle.
                m_sittingCat->retain();
                // The parent's reference may be the last one, so the retain above keeps the cat
                // alive until the vehicle holds it.
                m_sittingCat->removeFromParentAndCleanup(false);
                m_track->addChild(m_sittingCat);
                m_sittingCat->release();
                // From here on the cat's position is relative to the vehicle, and it moves, shakes
                // and hides with it.
                m_sittingCat->setPosition(distance);
            }
            break;
        case END_WALK_CAT_SHOW:
            if (!m_walkingCat) {
                m_walkingCat = engine::Sprite::createWithSpriteFrameName("eu_cat02.png");
                if (!m_walkingCat) break;
                m_walkingCat->setFlippedX(true);
                m_stage->addChild(m_walkingCat, kPictureZOrder);
            }
            m_walkingCat->setPosition(place);
            m_walkingCat->setVisible(true);
            break;
        case END_WALK_CAT_HIDE:
            if (m_walkingCat) m_walkingCat->setVisible(false);
            break;
        case END_WALK_CAT_MOVE:
            if (m_walkingCat) m_walkingCat->runAction(engine::MoveBy::create(command->hold, distance));
            break;
        case END_WALK_CAT_STAND:
            if (m_walkingCat) m_walkingCat->setSpriteFrame("eu_cat02.png");
            break;
        case END_WALK_CAT_WALK:
            // A pass takes 0.8 s here and 0.4 s in the run below: a hold of 2 s gives 2 passes
            // walking and 5 running.
            runFor(m_walkingCat, {"eu_cat01.png", "eu_cat02.png", "eu_cat03.png", "eu_cat02.png"}, 0.2f, command->hold);
            break;
        case END_WALK_CAT_RUN:
            runFor(m_walkingCat, {"eu_cat01.png", "eu_cat02.png", "eu_cat03.png", "eu_cat02.png"}, 0.1f, command->hold);
            break;
        case END_TRACK_SHOW:
            if (!m_track) {
                m_track = engine::Sprite::createWithSpriteFrameName("eu_track.png");
                if (!m_track) break;
                m_stage->addChild(m_track, kTrackZOrder);
                // The shake goes up 20 and back in 0.1 s with no net shift, so the vehicle does
                // not creep however long it runs. END_TRACK_MOVE is a relative move as well,
                // because it plays during the shake.
                m_track->runAction(engine::RepeatForever::create(
                    engine::Sequence::create(engine::MoveBy::create(0.05f, engine::Vec2(0, 20)),
                                             engine::MoveBy::create(0.05f, engine::Vec2(0, -20)))));
            }
            m_track->setPosition(place);
            m_track->setVisible(true);
            break;
        case END_TRACK_HIDE:
            if (m_track) m_track->setVisible(false);
            break;
        case END_TRACK_MOVE:
            if (m_track) m_track->runAction(engine::MoveBy::create(command->hold, distance));
            break;
        default:  // END_NOP, END_STOP
            break;
    }
}

void CxLayerEnding::runFade(engine::Node* node, const CxEndFrameCommand* command) {
    // Set at once, so that the node is not seen at full opacity before the fade-in begins.
    // RemoveSelf ends the sequence, so callers must not keep the pointer: with 0.5, 2 and 0.5 s
    // the node is gone after 3 s.
    node->setOpacity(0);
    node->runAction(engine::Sequence::create(engine::FadeIn::create(command->fadeIn),
                                             engine::DelayTime::create(command->hold),
                                             engine::FadeOut::create(command->fadeOut), engine::RemoveSelf::create()));
}

engine::Sprite* CxLayerEnding::addStagePicture(const char* frame, const CxEndFrameCommand* command, int z) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (!sprite) return nullptr;
    const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
    sprite->setPosition(screen.m_activeCX + command->x, screen.m_activeCY + command->y);
    m_stage->addChild(sprite, z);
    return sprite;
}

void CxLayerEnding::addCartonPicture(const CxEndFrameCommand* command, int z) {
    engine::Sprite* carton = addStagePicture("eu_cartons.png", command, z);
    if (!carton) return;
    // A random phase gives each carton its own tint, though all of them use one picture.
    const engine::Color4F tint = ccx::getColorPhase(random01(), 0.3f, 0.5f);
    carton->setColor(engine::Color3B(static_cast<uint8_t>(tint.r * 255), static_cast<uint8_t>(tint.g * 255),
                                     static_cast<uint8_t>(tint.b * 255)));
    runFade(carton, command);
}

// m_menuCallback must be set before this runs, as the buttons are given it when they are made.
// Each button slides in from 100 beyond its screen edge to 10 inside it.
void CxLayerEnding::addMenu() {
    const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
    const float left = screen.m_screenLeft;
    const float right = screen.m_screenRight;
    const float top = screen.m_screenTop;
    const float cy = screen.m_activeCY;

    ccx::CCxMenuItemSprite* back =
        createMenuButton("cu_btn_back.png", m_menuCallback, engine::Vec2(0, 1), engine::Vec2(left - 100, top - 10),
                         engine::Vec2(left + 10, top - 10));
    if (back) {
        m_menu->addChild(back, 0, kTagBack);
        m_backKeyItem = back;
    }
    struct Share {
        const char* frame;
        int tag;
        float y;
    };
    const Share shares[] = {{"cu_btn_tw.png", kTagShare1, cy + 160}, {"cu_btn_sns.png", kTagShare2, cy + 40}};
    for (const Share& share : shares) {
        ccx::CCxMenuItemSprite* item =
            createMenuButton(share.frame, m_menuCallback, engine::Vec2(1, 0.5f), engine::Vec2(right + 100, share.y),
                             engine::Vec2(right - 10, share.y));
        if (!item) continue;
        item->setRepeatPeriod(1.5f);
        m_menu->addChild(item, 1, share.tag);
    }
}

void CxLayerEnding::addBackParticle() {
    const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
    const int total = 100;
    const float life = 20;
    engine::ParticleSystemQuad* p = engine::ParticleSystemQuad::createWithTotalParticles(total);
    if (!p) return;
    engine::TextureCache* textures = engine::Director::getInstance()->getTextureCache();
    p->setEmitterMode(engine::ParticleSystemQuad::Mode::Radius);
    // The colour set below is almost black, and additive blending could only brighten what lies
    // behind it.
    p->setBlendAdditive(false);
    p->setTexture(textures ? textures->addImage(kParticleTexture) : nullptr);
    p->setDuration(engine::ParticleSystemQuad::DURATION_INFINITY);
    p->setLife(life);
    p->setLifeVar(1);
    p->setPosition(screen.m_activeRight + 50, -500);
    p->setPosVar(engine::Vec2::ZERO);
    p->setStartSpin(0);
    p->setStartSpinVar(360);
    p->setAngle(-100);
    p->setAngleVar(0);
    const float sweep = screen.m_activeHeight * 0.5f + 150;
    // Radii run from 500 to 500 + 2 * sweep. With an active height of 960, sweep is 630 and the
    // range is 500 to 1760; from a centre at y = -500 that covers heights 0 to 1260 straight above
    // it.
    p->setStartRadius(sweep + 500);
    p->setStartRadiusVar(sweep);
    // Keeps each particle at its own radius, so it travels on an arc: 3.4 degrees a second for 20
    // s is 68 degrees.
    p->setEndRadius(engine::ParticleSystemQuad::START_RADIUS_EQUAL_TO_END_RADIUS);
    p->setEndRadiusVar(0);
    p->setRotatePerSecond(3.4f);
    p->setRotatePerSecondVar(0.2f);
    p->setStartSize(100);
    p->setStartSizeVar(80);
    p->setEndSize(200);
    p->setEndSizeVar(80);
    const engine::Color4F colour = color4F(0, 15, 30, 255);
    p->setStartColor(colour);
    p->setStartColorVar(color4F(0, 0, 0, 0));
    p->setEndColor(colour);
    p->setEndColorVar(color4F(0, 0, 0, 0));
    // 100 particles over a life of 20 s is 5 a second, which replaces those that die and holds the
    // number near the total.
    p->setEmissionRate(total / life);
    addChild(p, kBackParticleZOrder);
    // Runs the system 20 s ahead, about one whole life, so the backdrop is already filled when the
    // layer first appears. This comes last because the particles must be born with the settings
    // above.
    for (int i = 0; i < 100; ++i) p->update(0.2f);
}

void CxLayerEnding::addStarParticle(float x, float y) {
    const int total = 60;
    const float life = 0.7f;
    engine::ParticleSystemQuad* p = engine::ParticleSystemQuad::createWithTotalParticles(total);
    if (!p) return;
    engine::TextureCache* textures = engine::Director::getInstance()->getTextureCache();
    // Nothing keeps a pointer to the burst, so it has to remove itself when its last star is gone.
    p->setAutoRemoveOnFinish(true);
    p->setBlendAdditive(false);
    p->setTexture(textures ? textures->addImage(kParticleTexture) : nullptr);
    p->setEmitterMode(engine::ParticleSystemQuad::Mode::Radius);
    // At about 86 stars a second, half a second gives some 43, under the limit of 60; with lives
    // of up to 0.8 s, the burst is over after about 1.3 s.
    p->setDuration(0.5f);
    p->setLife(life);
    p->setLifeVar(0.1f);
    p->setPosition(x, y);
    p->setStartSpin(0);
    p->setStartSpinVar(360);
    p->setAngle(0);
    p->setAngleVar(360);
    // Stars leave the centre in any direction and spiral outwards, reaching a radius between 190
    // and 210 at the end of their life as they turn and grow.
    p->setStartRadius(0);
    p->setStartRadiusVar(0);
    p->setEndRadius(200);
    p->setEndRadiusVar(10);
    p->setRotatePerSecond(3.4f);
    p->setRotatePerSecondVar(0.2f);
    p->setStartSize(10);
    p->setStartSizeVar(5);
    p->setEndSize(160);
    p->setEndSizeVar(40);
    p->setStartColor(color4F(245, 245, 0, 255));
    p->setStartColorVar(color4F(10, 10, 0, 255));
    p->setEndColor(color4F(140, 140, 0, 255));
    p->setEndColorVar(color4F(40, 40, 0, 255));
    p->setEmissionRate(total / life);
    addChild(p, kStarBurstZOrder);
}
