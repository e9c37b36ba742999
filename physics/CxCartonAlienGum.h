/*
 * Declares an alien carton whose setupGum lets derived cartons vary the motion settings of one
 * shared body.
 */
#pragma once
#include "physics/CxCarton.h"

// A heavy, sticky alien carton with cut corners.
class CxCartonAlienGum : public CxCarton {
public:
    static CxCartonAlienGum* create();
    bool setup(CxLayerB2World* game, float x, float y, float angle) override;
    int getGroup() const override { return kGroupAlien; }

protected:
    CxCartonAlienGum() = default;
    // Ends with CxCarton::setup, so callers must not run that again.
    bool setupGum(CxLayerB2World* game, float x, float y, float angle, bool bullet, float friction,
                  float restitution);
};
