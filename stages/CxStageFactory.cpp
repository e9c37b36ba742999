/*
 * Supplies the shared building blocks with which the factories of the single sets assemble a
 * stage: cartons from a metadata list, a tinted background picture, particle backdrops, atlas
 * loading and layer placement. The particle variants all run through one routine that copies a
 * preset into a new system, turns its screen-relative lengths into numbers and simulates it ahead.
 * Sprite frames are looked up in the shared cache, so a stage's atlases must be loaded before its
 * pictures are created. Nothing is kept between calls; sizes come from the global screen object at
 * the moment of the call.
 */
#include "stages/CxStageFactory.h"

#include <string>

#include "ccx/CCxUtilScreen.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "physics/CxCartonAlien.h"
#include "physics/CxCartonAlienGhost.h"
#include "physics/CxCartonAlienGum.h"
#include "physics/CxCartonAlienGumBullet.h"
#include "physics/CxCartonAlienHx2.h"
#include "physics/CxCartonAlienVx2.h"
#include "physics/CxCartonNormal.h"
#include "physics/CxCartonNormalBullet.h"
#include "physics/CxLayerB2World.h"
#include "stages/CxStageHud.h"
#include "stages/CxStageMeta.h"
#include "stages/data/BackdropPresets.h"

namespace {

// Resolves a length given as shares of the window and of the active area plus a fixed part, all
// added up. With winWidth 0.5, units 10 and the other shares 0, a window 480 wide gives 250. The
// result is a snapshot: a later change of screen size does not move what was built with it.
float measure(const CxScreenLength& length) {
    const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
    return length.winWidth * screen.m_winWidth + length.winHeight * screen.m_winHeight +
           length.activeRight * screen.m_activeRight + length.activeHeight * screen.m_activeHeight + length.units;
}

}  // namespace

// The ids are those stored in CxStageCarton::classId. A new kind of carton needs a case here, or
// the first record using it cuts its stage's list short.
CxCarton* CxStageFactory::createCartonWithClassId(unsigned classId) {
    switch (classId) {
        case 1: return CxCartonNormal::create();
        case 2: return CxCartonNormalBullet::create();
        case 3: return CxCartonAlien::create();
        case 4: return CxCartonAlienHx2::create();
        case 5: return CxCartonAlienVx2::create();
        case 6: return CxCartonAlienGum::create();
        case 7: return CxCartonAlienGumBullet::create();
        case 8: return CxCartonAlienGhost::create();
        default: return nullptr;
    }
}

bool CxStageFactory::setupWithStageMeta(CxLayerB2World* game, const CxStageMeta* meta) {
    if (!meta) return false;
    // A null list places nothing and still counts as success, just like a list whose first record
    // is the terminator. The loop has no other bound, so each list must end with a class id of 0.
    for (const CxStageCarton* record = meta->cartons; record && record->classId != 0; ++record) {
        CxCarton* carton = createCartonWithClassId(record->classId);
        // Also reached when a known class fails to create its carton. The remaining records are
        // dropped, cartons already placed stay, and the result is still true.
        if (!carton) break;
        // The origin shifts the position but does not turn it: origin (1, 2) with a record at
        // (0.5, -1) gives (1.5, 1), and the angle passes through unchanged.
        carton->setup(game, meta->originX + record->x, meta->originY + record->y, record->angle);
    }
    return true;
}

void CxStageFactory::setupBgOfBackSprite(engine::Layer* back, const char* frameName, const engine::Color3B& tint) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frameName);
    // Without the frame the stage simply gets no background picture; the caller is not told.
    if (!sprite) return;
    sprite->setColor(tint);
    ccx::CCxUtilScreen::m_thisGlobal.fitSpriteInWindowShowAll(sprite);
    back->addChild(sprite, kBackSpriteZOrder);
}

// Order matters here: the mode is chosen before the values that belong to it, and the simulation
// ahead runs last, once every setting is in place. Returns null, with nothing added to the layer,
// if the system cannot be created.
engine::ParticleSystemQuad* CxStageFactory::setupBgOfParticle(engine::Layer* back, const CxBackdropPreset& preset,
                                                              const char* textureFile, bool additive,
                                                              const engine::Color4B& start,
                                                              const engine::Color4B& end) {
    auto* system = engine::ParticleSystemQuad::createWithTotalParticles(preset.totalParticles);
    if (!system) return nullptr;
    back->addChild(system, kParticleZOrder);

    system->setEmitterMode(preset.radiusMode ? engine::ParticleSystemQuad::Mode::Radius
                                             : engine::ParticleSystemQuad::Mode::Gravity);
    system->setBlendAdditive(additive);
    system->setTexture(engine::Director::getInstance()->getTextureCache()->addImage(textureFile));

    // The backdrop keeps emitting for as long as its layer lives, rather than running out during
    // play.
    system->setDuration(engine::ParticleSystemQuad::DURATION_INFINITY);
    system->setLife(preset.life);
    system->setLifeVar(preset.lifeVar);
    // Position and spread go through measure, so the emitter keeps its place relative to the
    // screen on every window size.
    system->setPosition(measure(preset.x), measure(preset.y));
    system->setPosVar(engine::Vec2(measure(preset.xVar), measure(preset.yVar)));

    // Only the block for the chosen mode is read; values in the preset's other block have no
    // effect.
    if (preset.radiusMode) {
        const CxBackdropRadius& radius = preset.radius;
        // The start radii scale with the screen, while the end radii below are plain numbers used
        // as they stand.
        system->setStartRadius(measure(radius.startRadius));
        system->setStartRadiusVar(measure(radius.startRadiusVar));
        system->setEndRadius(radius.endRadius);
        system->setEndRadiusVar(radius.endRadiusVar);
        system->setRotatePerSecond(radius.rotatePerSecond);
        system->setRotatePerSecondVar(radius.rotatePerSecondVar);
    } else {
        const CxBackdropGravity& gravity = preset.gravity;
        system->setSpeed(gravity.speed);
        system->setSpeedVar(gravity.speedVar);
        system->setGravity(engine::Vec2(gravity.gravityX, gravity.gravityY));
        system->setRadialAccel(gravity.radialAccel);
        system->setRadialAccelVar(gravity.radialAccelVar);
        system->setTangentialAccel(gravity.tangentialAccel);
        system->setTangentialAccelVar(gravity.tangentialAccelVar);
    }

    system->setAngle(preset.angle);
    system->setAngleVar(preset.angleVar);
    system->setStartSpin(preset.startSpin);
    system->setStartSpinVar(preset.startSpinVar);
    // Without this flag the end spin stays at whatever a new system starts with, and the preset's
    // endSpin and endSpinVar are ignored.
    if (preset.setsEndSpin) {
        system->setEndSpin(preset.endSpin);
        system->setEndSpinVar(preset.endSpinVar);
    }
    system->setStartSize(preset.startSize);
    system->setStartSizeVar(preset.startSizeVar);
    system->setEndSize(preset.endSize);
    system->setEndSizeVar(preset.endSizeVar);

    system->setStartColor(engine::Color4F(start));
    // Only the alpha of newborn particles varies; red, green and blue keep exactly the given start
    // colour, and the end colour does not vary at all.
    system->setStartColorVar(engine::Color4F(0, 0, 0, 0.2f));
    system->setEndColor(engine::Color4F(end));
    system->setEndColorVar(engine::Color4F(0, 0, 0, 0));

    // Emits just enough to keep the pool full: 100 particles living 4 seconds give 25 per second,
    // so about 100 are alive at once. The life is a divisor and must not be 0.
    system->setEmissionRate(static_cast<float>(preset.totalParticles) / preset.life);

    // Advances in equal small steps instead of one long one, so particles are born spread over
    // time and at different ages. More steps fill the screen further but cost time while the stage
    // loads; 0 steps start with an empty backdrop.
    for (int step = 0; step < preset.prewarmSteps; ++step) system->update(stagedata::kBackdropPrewarmStep);
    return system;
}

// Each numbered variant fixes one preset and leaves texture, blending and colours to the set, so
// sets can share a motion and differ in looks. Changing a preset changes every set that uses it.
engine::ParticleSystemQuad* CxStageFactory::setupBgOfParticle00(engine::Layer* back, const char* textureFile,
                                                                bool additive, const engine::Color4B& start,
                                                                const engine::Color4B& end) {
    return setupBgOfParticle(back, stagedata::kBackdrop00, textureFile, additive, start, end);
}

engine::ParticleSystemQuad* CxStageFactory::setupBgOfParticle01(engine::Layer* back, const char* textureFile,
                                                                bool additive, const engine::Color4B& start,
                                                                const engine::Color4B& end) {
    return setupBgOfParticle(back, stagedata::kBackdrop01, textureFile, additive, start, end);
}

engine::ParticleSystemQuad* CxStageFactory::setupBgOfParticle02(engine::Layer* back, const char* textureFile,
                                                                bool additive, const engine::Color4B& start,
                                                                const engine::Color4B& end) {
    return setupBgOfParticle(back, stagedata::kBackdrop02, textureFile, additive, start, end);
}

engine::ParticleSystemQuad* CxStageFactory::setupBgOfParticle05(engine::Layer* back, const char* textureFile,
                                                                bool additive, const engine::Color4B& start,
                                                                const engine::Color4B& end, float endSpinVar) {
    // Works on a copy, as the preset is shared and this variant alone lets the caller choose the
    // spin variance. The value takes effect only if the preset has setsEndSpin.
    CxBackdropPreset preset = stagedata::kBackdrop05;
    preset.endSpinVar = endSpinVar;
    return setupBgOfParticle(back, preset, textureFile, additive, start, end);
}

engine::ParticleSystemQuad* CxStageFactory::setupBgOfParticle07(engine::Layer* back, const char* textureFile,
                                                                bool additive, const engine::Color4B& start,
                                                                const engine::Color4B& end) {
    return setupBgOfParticle(back, stagedata::kBackdrop07, textureFile, additive, start, end);
}

engine::ParticleSystemQuad* CxStageFactory::setupBgOfParticle08(engine::Layer* back, const char* textureFile,
                                                                bool additive, const engine::Color4B& start,
                                                                const engine::Color4B& end) {
    return setupBgOfParticle(back, stagedata::kBackdrop08, textureFile, additive, start, end);
}

engine::ParticleSystemQuad* CxStageFactory::setupBgOfParticle09(engine::Layer* back, const char* textureFile,
                                                                bool additive, const engine::Color4B& start,
                                                                const engine::Color4B& end) {
    return setupBgOfParticle(back, stagedata::kBackdrop09, textureFile, additive, start, end);
}

engine::ParticleSystemQuad* CxStageFactory::setupBgOfParticle09b(engine::Layer* back, const char* textureFile,
                                                                 bool additive, const engine::Color4B& start,
                                                                 const engine::Color4B& end) {
    return setupBgOfParticle(back, stagedata::kBackdrop09b, textureFile, additive, start, end);
}

engine::ParticleSystemQuad* CxStageFactory::setupBgOfParticle13(engine::Layer* back, const char* textureFile,
                                                                bool additive, const engine::Color4B& start,
                                                                const engine::Color4B& end) {
    return setupBgOfParticle(back, stagedata::kBackdrop13, textureFile, additive, start, end);
}

engine::ParticleSystemQuad* CxStageFactory::setupBgOfParticle14(engine::Layer* back, const char* textureFile,
                                                                bool additive, const engine::Color4B& start,
                                                                const engine::Color4B& end) {
    return setupBgOfParticle(back, stagedata::kBackdrop14, textureFile, additive, start, end);
}

engine::ParticleSystemQuad* CxStageFactory::setupBgOfParticle15(engine::Layer* back, const char* textureFile,
                                                                bool additive, const engine::Color4B& start,
                                                                const engine::Color4B& end) {
    return setupBgOfParticle(back, stagedata::kBackdrop15, textureFile, additive, start, end);
}

engine::ParticleSystemQuad* CxStageFactory::setupBgOfParticle16(engine::Layer* back, const char* textureFile,
                                                                bool additive, const engine::Color4B& start,
                                                                const engine::Color4B& end) {
    return setupBgOfParticle(back, stagedata::kBackdrop16, textureFile, additive, start, end);
}

// Both atlases go into the shared frame cache, where sprites later find their frames by name
// alone.
void CxStageFactory::loadCommonAtlases() {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    cache->addAtlas("game_back.plist", "game_back.png");
    cache->addAtlas("game_carton.plist", "game_carton.png");
}

// Code "05" loads game_scene05.plist with game_scene05.png. The code is joined as text, so leading
// zeros count, and it must not be null.
void CxStageFactory::loadSceneAtlas(const char* code) {
    const std::string name = std::string("game_scene") + code;
    engine::SpriteFrameCache::getInstance()->addAtlas(name + ".plist", name + ".png");
}

void CxStageFactory::setHudLabelColor(CxStageHud* front, const engine::Color3B& colour) {
    if (front) front->setLabelColor(colour);
}

// Stage coordinates then run both ways from the middle. With the active centre at (240, 160), a
// carton at world (0, 0) shows at that point, and negative x lies to its left.
void CxStageFactory::centreOnActiveArea(CxLayerB2World* game) {
    const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
    game->setPosition(screen.m_activeCX, screen.m_activeCY);
}
