#include "app/data/HelperParticles.h"

using engine::Color4F;
using engine::Vec2;
using Mode = engine::ParticleSystemQuad::Mode;

const HelperParticleRecipe kParticleGrabCarton = {
    "bparticle_star_64.png", Mode::Gravity, 6, 0.01f,
    0.5f, 0.02f,                  // life
    Vec2(4, 4),                   // position variance
    320, 80,                      // speed
    Vec2(0, 98),                  // gravity
    0, 360,                       // angle
    0, 360,                       // start spin
    0, 0,                         // end spin
    40, 10,                       // start size
    0, 0,                         // end size
    Color4F(0.9f, 1.0f, 0, 1.0f), Color4F(0.1f, 0, 0, 0),
    Color4F(0.9f, 1.0f, 0, 1.0f), Color4F(0.1f, 0, 0, 0),
    0, 0, 0, 0, 0, 0,
};

const HelperParticleRecipe kParticleHitCarton = {
    "bparticle_smoke_64.png", Mode::Gravity, 0, 0.05f,
    0, 0.2f,                      // life (scaled)
    Vec2(2, 2),                   // position variance
    0, 0,                         // speed (scaled)
    Vec2(0, 0),                   // gravity
    0, 180,                       // angle
    0, 180,                       // start spin
    0, 0,                         // end spin
    30, 0,                        // start size (grows with the speed)
    0, 0,                         // end size
    Color4F(0.97f, 0.95f, 0.9f, 1.0f), Color4F(0.03f, 0.03f, 0.01f, 0),
    Color4F(0.97f, 0.95f, 0.9f, 1.0f), Color4F(0.03f, 0.03f, 0.01f, 0),
    0, 0, 0, 0, 0, 0,
};

const HelperParticleRecipe kParticleResultSmoke = {
    "bparticle0a.png", Mode::Radius, 70, 0.15f,
    1.0f, 1.0f,                   // life
    Vec2(0, 0),                   // position variance
    0, 0,                         // speed
    Vec2(0, 0),                   // gravity
    0, 360,                       // angle
    20, 180,                      // start spin
    20, 180,                      // end spin
    120, 60,                      // start size
    40, 20,                       // end size
    Color4F(0.9f, 0.8f, 0.6f, 0.8f), Color4F(0, 0, 0.1f, 0),
    Color4F(0.5f, 0.4f, 0.3f, 0), Color4F(0, 0, 0, 0),
    110, 30,                      // start radius
    300, 100,                     // end radius
    -40, -20,                     // rotation per second
};

const HelperParticleRecipe kParticleResultStar = {
    "bparticle_star_64.png", Mode::Gravity, 40, 0.01f,
    0.5f, 0.02f,                  // life
    Vec2(4, 4),                   // position variance
    600, 300,                     // speed
    Vec2(0, 0),                   // gravity
    0, 360,                       // angle
    0, 360,                       // start spin
    0, 1440,                      // end spin
    60, 20,                       // start size
    0, 0,                         // end size
    Color4F(0.8f, 1.0f, 0.25f, 1.0f), Color4F(0.2f, 0, 0.25f, 1.0f),
    Color4F(0.8f, 1.0f, 0.25f, 1.0f), Color4F(0.2f, 0, 0.25f, 1.0f),
    0, 0, 0, 0, 0, 0,
};
