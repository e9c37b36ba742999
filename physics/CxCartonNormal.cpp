/*
 * Builds a plain carton in two stages: create() makes an empty autoreleased sprite, then setup
 * gives it a box body, a random picture and a random tint.
 */
#include "physics/CxCartonNormal.h"

#include <string>

#include <box2d/box2d.h>

#include "ccx/CCxColorPhase.h"

namespace {

constexpr int kPictureCount = 5;

}  // namespace

CxCartonNormal* CxCartonNormal::create() {
    return initEmpty(new (std::nothrow) CxCartonNormal());
}

bool CxCartonNormal::setup(CxLayerB2World* game, float x, float y, float angle) {
    return setupNormal(game, x, y, angle, false);
}

bool CxCartonNormal::setupNormal(CxLayerB2World* game, float x, float y, float angle, bool bullet) {
    b2PolygonShape shape;
    // SetAsBox takes half extents, so the box measures 0.79 × 0.71 m.
    shape.SetAsBox(0.395f, 0.355f);
    // The cast truncates: a draw of 0.5 gives 2, hence "char_box_n03.png".
    const int picture = static_cast<int>(random01() * kPictureCount);
    const std::string frame = "char_box_n0" + std::to_string(picture + 1) + ".png";
    buildCarton(game, shape, 5.0f, 0.25f, 0.0f, bullet, false, frame.c_str());

    setColor(tintForPhase(static_cast<float>(random01())));
    return CxCarton::setup(game, x, y, angle);
}

engine::Color3B CxCartonNormal::tintForPhase(float phase) {
    const engine::Color4F tint = ccx::getColorPhase(phase, kTintLow, kTintHigh);
    // Channels truncate too: 0.5 becomes 127, 1.0 becomes 255.
    return engine::Color3B(static_cast<uint8_t>(tint.r * 255), static_cast<uint8_t>(tint.g * 255),
                           static_cast<uint8_t>(tint.b * 255));
}
