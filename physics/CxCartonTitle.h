#pragma once
#include "physics/CxSpriteBody.h"

class CxLayerB2World;

// A decorative carton of the title menu's physics toy: a small tinted box a finger can grab and
// throw. Not a stage carton: it has no group, face or judging.
class CxCartonTitle : public CxSpriteBody {
public:
    static CxCartonTitle* create();

    // Builds the body at (x, y) metres turned `angle` degrees, picks one of three pictures and a random
    // hue whose channels lie between `low` and `high`, and hands the picture to `world`.
    virtual bool setup(CxLayerB2World* world, float x, float y, float angle, float low, float high);

protected:
    CxCartonTitle() = default;
};
