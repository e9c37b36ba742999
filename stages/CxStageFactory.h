#pragma once
#include "engine/Color.h"

namespace engine {
class Layer;
class ParticleSystemQuad;
}  // namespace engine

class CxCarton;
class CxLayerB2World;
class CxStageHud;
struct CxBackdropPreset;
struct CxStageMeta;

// Builds the stages of one stage set: loads its atlases, places its barriers and the stage's cartons
// in the game layer, draws its background and adjusts the HUD. A factory holds no state; the catalogue
// makes one for a single call and deletes it right after. Every operation takes the stage's sub-index
// within the set.
//
// The game layer is taken as its physics world base: everything a factory puts into it (barriers,
// cartons, the layer's position) goes through that base, so a CxLayerVantoGame passes straight in.
class CxStageFactory {
public:
    virtual ~CxStageFactory() = default;

    // The stage's constant metadata; null past the set's last stage.
    virtual const CxStageMeta* getMeta(unsigned sub) = 0;
    // Loads the picture atlases the stage needs into the sprite-frame cache.
    virtual void setupSpriteFrame(unsigned sub) = 0;
    // Centres the layer on the active area and places the set's barriers and the stage's cartons;
    // false, with nothing built, past the set's last stage.
    virtual bool setup(CxLayerB2World* game, unsigned sub) = 0;
    // Colours the HUD's counters where the set's background is dark.
    virtual bool setupFront(CxStageHud* front, unsigned sub) = 0;
    // The background picture and the particle backdrop.
    virtual bool setupBg(engine::Layer* back, unsigned sub) = 0;
    // The how-to page shown before play; 0 for none.
    virtual unsigned getHowtoId(unsigned sub) = 0;

    // A new carton (autoreleased) of class id 1 to 8; null for any other value.
    static CxCarton* createCartonWithClassId(unsigned classId);
    // Sets up the listed cartons at the metadata's origin, in list order, up to the record with class
    // id 0; an unknown class id ends the placement there. False only without metadata.
    static bool setupWithStageMeta(CxLayerB2World* game, const CxStageMeta* meta);

    // The background picture: the frame tinted, stretched over the window, at z 1 of the back layer.
    static void setupBgOfBackSprite(engine::Layer* back, const char* frameName, const engine::Color3B& tint);

    // The particle backdrops, at z 2 of the back layer, already run for a while so that the first
    // frame shows them full. Each returns the system it added.
    static engine::ParticleSystemQuad* setupBgOfParticle00(engine::Layer* back, const char* textureFile, bool additive,
                                                           const engine::Color4B& start, const engine::Color4B& end);
    static engine::ParticleSystemQuad* setupBgOfParticle01(engine::Layer* back, const char* textureFile, bool additive,
                                                           const engine::Color4B& start, const engine::Color4B& end);
    static engine::ParticleSystemQuad* setupBgOfParticle02(engine::Layer* back, const char* textureFile, bool additive,
                                                           const engine::Color4B& start, const engine::Color4B& end);
    static engine::ParticleSystemQuad* setupBgOfParticle05(engine::Layer* back, const char* textureFile, bool additive,
                                                           const engine::Color4B& start, const engine::Color4B& end,
                                                           float endSpinVar);
    static engine::ParticleSystemQuad* setupBgOfParticle07(engine::Layer* back, const char* textureFile, bool additive,
                                                           const engine::Color4B& start, const engine::Color4B& end);
    static engine::ParticleSystemQuad* setupBgOfParticle08(engine::Layer* back, const char* textureFile, bool additive,
                                                           const engine::Color4B& start, const engine::Color4B& end);
    static engine::ParticleSystemQuad* setupBgOfParticle09(engine::Layer* back, const char* textureFile, bool additive,
                                                           const engine::Color4B& start, const engine::Color4B& end);
    static engine::ParticleSystemQuad* setupBgOfParticle09b(engine::Layer* back, const char* textureFile,
                                                            bool additive, const engine::Color4B& start,
                                                            const engine::Color4B& end);
    static engine::ParticleSystemQuad* setupBgOfParticle13(engine::Layer* back, const char* textureFile, bool additive,
                                                           const engine::Color4B& start, const engine::Color4B& end);
    static engine::ParticleSystemQuad* setupBgOfParticle14(engine::Layer* back, const char* textureFile, bool additive,
                                                           const engine::Color4B& start, const engine::Color4B& end);
    static engine::ParticleSystemQuad* setupBgOfParticle15(engine::Layer* back, const char* textureFile, bool additive,
                                                           const engine::Color4B& start, const engine::Color4B& end);
    static engine::ParticleSystemQuad* setupBgOfParticle16(engine::Layer* back, const char* textureFile, bool additive,
                                                           const engine::Color4B& start, const engine::Color4B& end);

    static constexpr int kBackSpriteZOrder = 1;
    static constexpr int kParticleZOrder = 2;

protected:
    CxStageFactory() = default;

    // Loads the atlases every stage needs, "game_back" and "game_carton".
    static void loadCommonAtlases();
    // Loads the scene atlas "game_scene<code>" (".plist" with its ".png").
    static void loadSceneAtlas(const char* code);
    // Colours the HUD's counters; nothing without a HUD.
    static void setHudLabelColor(CxStageHud* front, const engine::Color3B& colour);
    // Moves the game layer so that world (0, 0) is the centre of the active area.
    static void centreOnActiveArea(CxLayerB2World* game);
    // A new barrier of the given class, set up in the game layer at (x, y) metres turned by `angle`
    // degrees and tinted with `colour`.
    template <typename Barrier>
    static void addBarrier(CxLayerB2World* game, float x, float y, float angle, const engine::Color3B& colour) {
        if (Barrier* barrier = Barrier::create()) barrier->setup(game, x, y, angle, colour);
    }

private:
    static engine::ParticleSystemQuad* setupBgOfParticle(engine::Layer* back, const CxBackdropPreset& preset,
                                                         const char* textureFile, bool additive,
                                                         const engine::Color4B& start, const engine::Color4B& end);
};
