/*
 * Builds the title's panel and cartons and keeps them moving. init() must let the base class make
 * its world first, then adds the bodies and steps that world before the first frame, so the pile
 * has already settled when it appears. Each update() caps the frame time, spends it in equal
 * steps, moves fallen cartons, and only then lets the sprites copy their bodies. Fields inherited
 * from the base layer, the world and the sprite list, tie these stages together.
 */
#include "physics/CxNodeBillBoard.h"

#include <algorithm>
#include <cstdlib>

#include "ccx/CCxUtilScreen.h"
#include "physics/CxBarrierTitleBox.h"
#include "physics/CxCartonTitle.h"
#include "physics/CxPhysicsUnits.h"

namespace {

// With a remainder below one step, 0.125 s gives at most 8 steps per update, however long the
// frame took.
constexpr float kMaxFrameTime = 0.125f;
constexpr float kStep = 0.016666668f;
constexpr float kSettleStep = 0.016f;
constexpr int kSettleSteps = 120;
// Cartons come back 3 to 4 m above the top edge once 5 m below the bottom edge.
constexpr float kRespawnAbove = 3.0f;
constexpr float kFallBelow = 5.0f;

// The channel ranges of the carton tints; one is drawn per billboard.
struct TintRange {
    float low;
    float high;
};
const TintRange kTintRanges[] = {{0.2f, 1.0f}, {0.8f, 1.0f}, {0.2f, 0.8f}, {0.0f, 0.5f}};

// The cartons' start points on a grid of 0.82 × 0.72 m cells: a U around the panel.
struct GridPoint {
    int x;
    int y;
};
const GridPoint kCartonGrid[] = {{-3, 3}, {-3, 2}, {-3, 1}, {-3, 0}, {-2, 0}, {-1, 0}, {0, 0},
                                 {1, 0},  {2, 0},  {3, 0},  {3, 3},  {3, 2},  {3, 1}};

// The double quotient stays below 1, but the cast to float can round the highest values up to 1.0.
float random01() {
    return static_cast<float>(lrand48() / 2147483648.0);
}

}  // namespace

CxNodeBillBoard* CxNodeBillBoard::create() {
    CxNodeBillBoard* node = new (std::nothrow) CxNodeBillBoard();
    if (node && node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool CxNodeBillBoard::init() {
    if (!CxLayerB2WorldTouch::init()) return false;
    const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
    setPosition(screen.m_activeCX, screen.m_activeCY);

    CxBarrierTitleBox* panel = CxBarrierTitleBox::create();
    if (!panel || !panel->setup(this, 0.05f, 1.0f, 0.0f, engine::Color3B(255, 255, 255))) return false;

    // Drawn once before the loop, so all cartons share one range.
    const TintRange& tint = kTintRanges[lrand48() % 4];
    for (const GridPoint& p : kCartonGrid) {
        CxCartonTitle* carton = CxCartonTitle::create();
        if (!carton) return false;
        // Cell (-3, 3) lands at x = -2.46 + 0.025 = -2.435 and y = 2.16 - 0.1 = 2.06.
        carton->setup(this, p.x * 0.82f + 0.025f, p.y * 0.72f - 0.10000002f, 0.0f, tint.low, tint.high);
    }

    for (int i = 0; i < kSettleSteps; ++i) m_world->Step(kSettleStep, 8, 2);
    scheduleUpdate();
    return true;
}

void CxNodeBillBoard::update(float dt) {
    dt = std::min(dt, kMaxFrameTime);
    CxLayerB2WorldTouch::update(dt);

    m_stepTime += dt;
    while (m_stepTime >= kStep) {
        m_world->Step(kStep, 8, 3);
        m_stepTime -= kStep;
    }

    const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
    // Screen edges become metres relative to this layer, the space the bodies live in.
    const float top = (screen.m_screenTop - getPositionY()) / kPixelsPerMetre + kRespawnAbove;
    const float bottom = (screen.m_screenBottom - getPositionY()) / kPixelsPerMetre - kFallBelow;
    for (CxSpriteBody* sprite : m_spriteBodies) {
        b2Body* body = sprite->m_body;
        if (!body || !dynamic_cast<CxCartonTitle*>(sprite) || body->GetPosition().y >= bottom) continue;
        const float x = 4 * random01() - 2;
        const float y = top + random01();
        body->SetTransform(b2Vec2(x, y), 0.0f);
        if (body->GetType() == b2_dynamicBody) body->SetLinearVelocity(b2Vec2(0, 0));
    }

    callBodys_updateOnTick(dt);
    callBodys_updateTransformByBody();
}

bool CxNodeBillBoard::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    for (const engine::Node* node = this; node; node = node->getParent()) {
        // A hidden ancestor leaves this node's own flag set, so the whole parent chain is checked.
        if (!node->isVisible()) return false;
    }
    return CxLayerB2WorldTouch::onTouchBegan(touch, event);
}
