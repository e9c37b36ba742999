#pragma once
#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/ParticleSystemQuad.h"

// One burst effect built in code: every particle is emitted within `duration`. Values a recipe
// leaves at zero keep the particle system's own defaults.
struct HelperParticleRecipe {
    const char* texture;
    engine::ParticleSystemQuad::Mode mode;
    int totalParticles;
    float duration;
    float life, lifeVar;
    engine::Vec2 posVar;
    float speed, speedVar;
    engine::Vec2 gravity;
    float angle, angleVar;
    float startSpin, startSpinVar;
    float endSpin, endSpinVar;
    float startSize, startSizeVar;
    float endSize, endSizeVar;
    engine::Color4F startColor, startColorVar;
    engine::Color4F endColor, endColorVar;
    // Radius mode only.
    float startRadius, startRadiusVar;
    float endRadius, endRadiusVar;
    float rotatePerSecond, rotatePerSecondVar;
};

// The yellow stars where a finger grabs a carton.
extern const HelperParticleRecipe kParticleGrabCarton;
// The smoke puff of a carton hit at speed 0; CxHelper scales count, life, speed and size with the speed.
extern const HelperParticleRecipe kParticleHitCarton;
// The ring of smoke where the result's new-record badge lands.
extern const HelperParticleRecipe kParticleResultSmoke;
// The burst of stars of the result.
extern const HelperParticleRecipe kParticleResultStar;
