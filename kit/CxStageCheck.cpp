/*
 * Builds one stage on a headless host, leaves it untouched for a while and collects everything
 * wrong with it as text. The cartons are compared with the stage table, then tested for overlaps
 * and for lying outside the window before the game starts. After the start, aliens below the kill
 * line are counted, the host is stepped, and the cartons are examined again for losses and motion.
 * Early faults such as a missing stage or missing content end the check, while later ones
 * accumulate in the report. The placement tests must precede the start, because they judge the
 * layout as built.
 */
#include "kit/CxStageCheck.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <typeinfo>

#include "ccx/CCxUtilScreen.h"
#include "engine/Director.h"
#include "engine/HeadlessHost.h"
#include "engine/GLView.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "physics/CxCartonAlien.h"
#include "physics/CxCartonAlienGhost.h"
#include "physics/CxCartonAlienGum.h"
#include "physics/CxCartonAlienGumBullet.h"
#include "physics/CxCartonAlienHx2.h"
#include "physics/CxCartonAlienVx2.h"
#include "physics/CxCartonNormal.h"
#include "physics/CxCartonNormalBullet.h"
#include "physics/CxPhysicsUnits.h"
#include "play/CxLayerVantoGame.h"
#include "stages/CxStageFactorySet.h"

namespace {

// Stage id → the aliens it loses with the world stepped directly.
struct OverfullStage {
    uint32_t stageId;
    CxStageCheck::AliensLost lost;
};
const OverfullStage kOverfull[] = {
    {14003, {6, 0}},  // 32 cartons on a V whose lattice holds 25: 13 aliens ride on the full lattice
    {14004, {13, 0}},  // 40 cartons (48 cells) on the same V: 4 aliens ride on it, 19 cells fall away
    {9009, {2, 0}},    // 32 cartons in a mixer that holds 30: two aliens start under it
};

// The class id (1 to 8) a carton was made from; 0 for none of them.
uint32_t classIdOf(const CxCarton* carton) {
    // typeid compares the exact class, so a carton of a derived class is not taken for its base. A
    // carton that matches none gives 0, which the stage table uses as its end mark, so it always
    // shows up as a difference from the expected kinds.
    const std::type_info& type = typeid(*carton);
    if (type == typeid(CxCartonNormal)) return 1;
    if (type == typeid(CxCartonNormalBullet)) return 2;
    if (type == typeid(CxCartonAlien)) return 3;
    if (type == typeid(CxCartonAlienHx2)) return 4;
    if (type == typeid(CxCartonAlienVx2)) return 5;
    if (type == typeid(CxCartonAlienGum)) return 6;
    if (type == typeid(CxCartonAlienGumBullet)) return 7;
    if (type == typeid(CxCartonAlienGhost)) return 8;
    return 0;
}

// The box of all the body's fixtures, world metres.
b2AABB boxOf(const b2Body* body) {
    b2AABB box;
    bool any = false;
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        const b2AABB& a = f->GetAABB(0);
        // The first fixture's box is copied rather than combined, because a fresh b2AABB holds no
        // defined values.
        if (!any) box = a;
        else box.Combine(a);
        any = true;
    }
    // A body without fixtures gets a box of no size at its own position.
    if (!any) box.lowerBound = box.upperBound = body->GetPosition();
    return box;
}

// The loose barrier body whose box holds the carton's centre, the smallest if several; null when
// there is none.
const b2Body* rideOf(b2World* world, const b2Body* carton) {
    const b2Body* ride = nullptr;
    float smallest = 0;
    for (b2Body* b = world->GetBodyList(); b; b = b->GetNext()) {
        // Skips static and kinematic bodies, bodies without a shape and all cartons, so one carton
        // resting against another is not treated as riding on it.
        if (b == carton || b->GetType() != b2_dynamicBody || !b->GetFixtureList() ||
            dynamic_cast<CxCarton*>(CxSpriteBody::fromBody(b)))
            continue;
        const b2AABB box = boxOf(b);
        const b2Vec2 p = carton->GetPosition();
        if (p.x < box.lowerBound.x || p.x > box.upperBound.x || p.y < box.lowerBound.y || p.y > box.upperBound.y)
            continue;
        const float area = (box.upperBound.x - box.lowerBound.x) * (box.upperBound.y - box.lowerBound.y);
        // The smallest box wins, so a carton in a small tray that itself lies within a larger
        // moving barrier is measured against the tray. The boxes are axis-aligned, so a tilted
        // barrier covers more than its outline.
        if (!ride || area < smallest) ride = b, smallest = area;
    }
    return ride;
}

// "count x class id" pairs in class order, as in the stage table.
std::string kindsOf(const std::vector<uint32_t>& classIds) {
    std::map<uint32_t, int> counts;
    // The map sorts by class id, which makes the text independent of the order of the cartons:
    // classes 3, 1, 1 give "2x1 1x3".
    for (uint32_t classId : classIds) ++counts[classId];
    std::ostringstream text;
    for (const auto& [classId, count] : counts) text << (text.tellp() > 0 ? " " : "") << count << "x" << classId;
    return text.str();
}

std::string cartonName(size_t i, const CxCarton* carton) {
    return (carton->getGroup() == CxCarton::kGroupAlien ? "alien " : "normal ") + std::to_string(i);
}

}  // namespace

std::string CxStageCheck::expectedKinds(uint32_t index) {
    const CxStageMeta* meta = CxStageFactorySet::getStageMeta(index);
    if (!meta) return "";
    std::vector<uint32_t> classIds;
    // The table's carton list ends with an entry of class id 0; without it the loop would run past
    // the array.
    for (const CxStageCarton* c = meta->cartons; c && c->classId != 0; ++c) classIds.push_back(c->classId);
    return kindsOf(classIds);
}

bool CxStageCheck::isOverfull(uint32_t stageId) {
    for (const OverfullStage& stage : kOverfull)
        if (stage.stageId == stageId) return true;
    return false;
}

CxStageCheck::AliensLost CxStageCheck::aliensLost(uint32_t stageId) {
    for (const OverfullStage& stage : kOverfull)
        if (stage.stageId == stageId) return stage.lost;
    // A stage that is not listed is expected to lose no alien.
    return {0, 0};
}

bool CxStageCheck::coresOverlap(b2Body* a, b2Body* b) {
    b2DistanceInput input;
    // Only the first fixture of each body is measured, so both bodies must have one.
    input.proxyA.Set(a->GetFixtureList()->GetShape(), 0);
    input.proxyB.Set(b->GetFixtureList()->GetShape(), 0);
    input.transformA = a->GetTransform();
    input.transformB = b->GetTransform();
    // Leaves out the skin Box2D puts around polygons. Touching skins are therefore no overlap; the
    // cores themselves must come within 2 mm.
    input.useRadii = false;
    b2SimplexCache cache;
    // An empty cache makes b2Distance start afresh; an unset count would have it read simplex
    // points that were never stored.
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance < 0.002f;
}

bool CxStageCheck::isMoving(b2World* world, const b2Body* carton) {
    const b2Body* ride = rideOf(world, carton);
    b2Vec2 v = carton->GetLinearVelocity();
    float turn = carton->GetAngularVelocity();
    if (ride) {
        // Motion is judged relative to the ride, taking the ride's velocity at the carton's
        // position so that its rotation counts too. A carton carried at 1 m/s by a barrier moving
        // at 1 m/s is still.
        v -= ride->GetLinearVelocityFromWorldPoint(carton->GetPosition());
        turn -= ride->GetAngularVelocity();
    }
    return v.Length() > kStillSpeed || std::fabs(turn) > kStillTurn;
}

CxStageCheck::Report CxStageCheck::check(engine::HeadlessHost& host, uint32_t index) {
    Report report;
    const int id = CxStageFactorySet::getStageIdFromIndex(index);
    if (id < 0) {
        report.faults.push_back("no stage " + std::to_string(index));
        return report;
    }
    report.stageId = static_cast<uint32_t>(id);

    const engine::Size frame = host.getView()->getFrameSize();
    if (frame.width != kWindowWidth || frame.height != kWindowHeight) {
        report.faults.push_back("the host's frame is not " + std::to_string(int(kWindowWidth)) +
                                " x " + std::to_string(int(kWindowHeight)));
        return report;
    }
    ccx::CCxUtilScreen::m_thisGlobal.init(ccx::CCxUtilScreen::Fit::kShowAll, ccx::kDesignWidth, ccx::kDesignHeight, 0,
                                          ccx::kDesignBottomBand);
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->replaceScene(scene);
    // Makes the empty scene current before the seeding below, so nothing this step draws can alter
    // the stage's random numbers.
    host.step();
    // Fixed seeds let repeated checks of a stage start from the same random sequence.
    srand48(1);
    engine::seedRandom(1);
    CxLayerVantoGame* game = nullptr;
    // The sprite frames are loaded before the layer is created. If either atlas step fails, game
    // stays null and the check ends below.
    if (engine::SpriteFrameCache::getInstance()->addAtlas("game_ui_01.plist") &&
        CxStageFactorySet::setupSpriteFrame(index))
        game = CxLayerVantoGame::create();
    if (!game) {
        report.faults.push_back("no game layer (is the content pack on the search path?)");
        return report;
    }
    // A failed build is noted but does not stop the check, so the faults of whatever was built are
    // reported as well.
    if (!CxStageFactorySet::setupOnGameLayer(game, index)) report.faults.push_back("the factory cannot build it");
    scene->addChild(game);

    std::vector<CxCarton*> cartons;
    std::vector<uint32_t> classIds;
    for (CxSpriteBody* sprite : game->m_spriteBodies) {
        // Sprite bodies that are not cartons are passed over. The position in this list becomes
        // the number in every later message, with aliens and normal cartons sharing one count.
        if (auto* carton = dynamic_cast<CxCarton*>(sprite)) {
            cartons.push_back(carton);
            classIds.push_back(classIdOf(carton));
        }
    }
    report.cartons = static_cast<int>(cartons.size());
    const std::string kinds = kindsOf(classIds);
    const std::string expected = expectedKinds(index);
    if (kinds != expected) report.faults.push_back("holds " + kinds + ", the stage table says " + expected);

    // Placement: apart beyond the slop, and inside the window (design units = layer position +
    // kPixelsPerMetre per metre).
    const engine::Vec2 origin = game->getPosition();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    for (size_t i = 0; i < cartons.size(); ++i) {
        b2Body* body = cartons[i]->m_body;
        // Starting at i + 1 tests each pair once and never a carton against itself.
        for (size_t j = i + 1; j < cartons.size(); ++j)
            if (coresOverlap(body, cartons[j]->m_body))
                report.faults.push_back(cartonName(i, cartons[i]) + " overlaps " + cartonName(j, cartons[j]));
        const b2AABB box = boxOf(body);
        // Each value is how far the box sticks out past an edge, negative while it is inside. In a
        // window 640 units wide, a right side at 650 gives 10. The order must match edges below.
        const float beyond[] = {-(origin.x + box.lowerBound.x * kPixelsPerMetre),
                                origin.x + box.upperBound.x * kPixelsPerMetre - window.width,
                                -(origin.y + box.lowerBound.y * kPixelsPerMetre),
                                origin.y + box.upperBound.y * kPixelsPerMetre - window.height};
        const char* const edges[] = {"left", "right", "bottom", "top"};
        for (int edge = 0; edge < 4; ++edge)
            if (beyond[edge] > b2_polygonRadius * kPixelsPerMetre)  // the shape's skin may touch the edge
                report.faults.push_back(cartonName(i, cartons[i]) + " lies " + std::to_string(int(std::ceil(beyond[edge]))) +
                                        " units beyond the window's " + edges[edge] + " edge");
    }

    const float killY = game->getKillLineY();
    game->start();
    // Taken right after start() and before the first host step, so only aliens already below the
    // line at that moment count as lost while settling.
    for (const CxCarton* carton : cartons)
        if (carton->getGroup() == CxCarton::kGroupAlien && carton->m_body && carton->m_body->GetPosition().y < killY)
            ++report.aliensLostSettling;
    host.step(kUntouchedFrames);

    int aliensOut = 0;
    for (size_t i = 0; i < cartons.size(); ++i) {
        const CxCarton* carton = cartons[i];
        // Aliens are only counted here and may still be moving. A normal carton must have stayed
        // on the field and come to rest, and its body is looked at only when it is not out.
        if (carton->getGroup() == CxCarton::kGroupAlien) {
            if (carton->m_state == CxCarton::kStateOut) ++aliensOut;
        } else if (carton->m_state == CxCarton::kStateOut) {
            report.faults.push_back(cartonName(i, carton) + " left the field");
        } else if (isMoving(game->m_world, carton->m_body)) {
            report.faults.push_back(cartonName(i, carton) + " still moves");
        }
    }
    // The aliens out at the end include those that fell while settling: 3 out with 2 lost earlier
    // leaves 1 lost during play.
    report.aliensLostPlaying = aliensOut - report.aliensLostSettling;
    // Losses while settling are accepted only for the stages in kOverfull, whereas a loss during
    // play is a fault in any stage. The counts stay in the report either way.
    if (report.aliensLostSettling > 0 && !isOverfull(report.stageId))
        report.faults.push_back(std::to_string(report.aliensLostSettling) + " aliens fell while settling");
    if (report.aliensLostPlaying > 0)
        report.faults.push_back(std::to_string(report.aliensLostPlaying) + " aliens fell during play");
    return report;
}
