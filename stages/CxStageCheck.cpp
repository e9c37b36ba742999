/*
 * Builds one stage in a headless host, lets it play untouched and reports what differs from the
 * expected result as text. check() drives the run: it prepares screen and scene, has the factory
 * fill a game layer, compares the cartons with the table, measures their placement, then starts
 * play and looks at who fell or still moves. The order matters, because placement is measured on
 * the starting poses and settling losses are counted before the first frame of play. The small
 * helpers turn Box2D bodies into the boxes, overlaps and relative speeds that these steps judge.
 */
#include "stages/CxStageCheck.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <cmath>
#include <cstdlib>
#include <iterator>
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
#include "play/CxLayerVantoGame.h"
#include "stages/CxStageFactorySet.h"

namespace {

// The cartons each stage holds, as "count x class id" by stage index (the stage table).
const char* const kCartonKinds[] = {
    "10x3", "1x1 14x3", "1x1 1x3", "4x1 3x3", "1x1 6x3",
    "8x1 8x3", "3x1 18x3", "5x1 10x3", "8x1 8x3", "2x1 12x3",
    "10x1 6x3", "4x1 16x3", "13x1 12x3", "5x1 20x3", "14x1 6x3",
    "1x1 6x3", "15x1 10x3", "4x1 4x3", "11x1 6x3", "13x1 11x3",
    "5x1 30x3", "1x1 10x3", "23x1 2x3", "4x1 11x3", "4x1 20x3",
    "10x1 20x3", "3x1 15x3", "16x1 6x3", "12x1 12x3", "4x1 3x3",
    "16x1 8x3", "3x1 9x3", "5x1 10x3", "30x1 6x3", "1x1 23x3",
    "21x1 6x3", "6x1 2x3", "21x1 3x3", "1x1 22x3", "6x1 6x3",
    "20x1 5x3", "12x1 12x3", "3x1 3x3", "5x1 10x3", "21x1 3x3",
    "11x1 10x3", "1x1 12x3", "5x1 20x3", "11x1 12x3", "18x1 6x3",
    "14x1 7x3", "2x1 10x3", "19x1 5x3", "11x1 7x3", "16x1 2x3",
    "4x1 19x3", "13x1 17x3", "13x1 26x3", "1x1 10x3", "20x1 2x3",
    "9x1 16x3", "20x1 19x3", "20x1 5x3", "14x1 6x3", "6x1 14x3",
    "10x1 3x3", "5x1 17x3", "7x1 29x3", "22x1 2x3", "15x1 10x3",
    "14x1 4x3", "25x1 4x3", "24x1 6x3", "5x1 4x3", "6x1 9x3",
    "4x1 24x3", "5x1 10x3", "14x1 8x3", "8x1 6x3", "16x1 19x3",
    "3x1 8x3", "3x1 20x3", "4x1 20x3", "8x1 16x3", "20x1 5x3",
    "15x1 13x3", "4x1 6x3", "15x1 1x3", "11x1 19x3", "12x1 6x3",
    "23x1 11x3", "7x1 8x3", "8x1 17x3", "1x1 31x3", "9x1 9x3",
    "3x1 8x3", "5x1 30x3", "2x1 8x3", "12x1 18x3", "26x1 10x3",
    "4x1 8x3", "7x1 14x3", "14x1 14x3", "7x1 7x3", "8x1 4x3",
    "6x1 19x3", "8x1 8x3", "9x1 15x3", "20x1 17x3", "5x1 19x3",
    "14x1 12x3", "17x1 13x3", "8x1 8x3", "5x1 3x3", "4x1 2x3 5x4",
    "3x2 7x7", "3x1 5x3 17x8", "5x1 20x3", "1x1 5x3", "1x1 6x3",
    "10x1 2x3", "2x1 4x3", "10x1 1x3 5x4", "2x1 4x3", "15x1 1x3 9x4",
    "3x1 4x3 1x4 2x8", "3x1 12x3", "8x1 4x3 9x4", "7x1 9x3", "19x1 3x4 2x5",
    "11x1 17x3", "5x1 16x3 4x8", "6x1 12x3", "8x1 11x3 1x8", "8x1 16x3",
    "6x1 12x3 4x6", "4x1 20x3", "4x1 18x3", "9x1 2x3 9x4", "7x1 14x3 1x8",
    "4x1 2x7", "5x1 7x3", "7x1 19x3 2x4 4x5", "5x1 10x3", "6x1 20x3 4x8",
    "10x1 3x4 6x5 6x7", "14x1 18x3 3x4 5x5",
};

// Stage id → the aliens it loses with the world stepped directly.
struct OverfullStage {
    uint32_t stageId;
    CxStageCheck::AliensLost lost;
};
// The flag and the numbers serve different callers: check() asks only whether a stage is listed
// here and does not compare its losses with these counts.
const OverfullStage kOverfull[] = {
    {14003, {6, 0}},  // 32 cartons on a V whose lattice holds 25: 13 aliens ride on the full lattice
    {14004, {13, 0}},  // 40 cartons (48 cells) on the same V: 4 aliens ride on it, 19 cells fall away
    {9009, {2, 0}},    // 32 cartons in a mixer that holds 30: two aliens start under it
};

// The game's band under the active area, design units.
constexpr float kBottomBand = 100;

// The class id (1 to 8) a carton was made from; 0 for none of them.
uint32_t classIdOf(const CxCarton* carton) {
    // typeid compares the exact dynamic type, so a bullet or ghost carton is not mistaken for a
    // class it may derive from. The numbers mirror CxStageFactory::createCartonWithClassId and
    // must change together with it. An unlisted class yields 0, which shows up as "1x0" in the
    // kinds text and so fails the table comparison.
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
    // A b2AABB starts uninitialised, so the first fixture's box is assigned and later ones are
    // combined with it. Child 0 covers the whole of a circle, polygon or edge shape.
    b2AABB box;
    bool any = false;
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        const b2AABB& a = f->GetAABB(0);
        if (!any) box = a;
        else box.Combine(a);
        any = true;
    }
    // Without fixtures the box shrinks to a point at the body's position, so callers still get
    // defined bounds.
    if (!any) box.lowerBound = box.upperBound = body->GetPosition();
    return box;
}

// The loose barrier body whose box holds the carton's centre, the smallest if several; null when
// there is none.
const b2Body* rideOf(b2World* world, const b2Body* carton) {
    const b2Body* ride = nullptr;
    float smallest = 0;
    for (b2Body* b = world->GetBodyList(); b; b = b->GetNext()) {
        // Other cartons are skipped, so a carton lying on a second one is still measured against
        // the barrier or the ground. Static and kinematic bodies do not count as rides, nor do
        // bodies without fixtures.
        if (b == carton || b->GetType() != b2_dynamicBody || !b->GetFixtureList() ||
            dynamic_cast<CxCarton*>(CxSpriteBody::fromBody(b)))
            continue;
        const b2AABB box = boxOf(b);
        const b2Vec2 p = carton->GetPosition();
        if (p.x < box.lowerBound.x || p.x > box.upperBound.x || p.y < box.lowerBound.y || p.y > box.upperBound.y)
            continue;
        const float area = (box.upperBound.x - box.lowerBound.x) * (box.upperBound.y - box.lowerBound.y);
        // With nested candidates of 6 and 2 square metres the smaller one wins, whatever their
        // order in the world's list.
        if (!ride || area < smallest) ride = b, smallest = area;
    }
    return ride;
}

// "count x class id" pairs in class order, as in the stage table.
std::string kindsOf(const std::vector<uint32_t>& classIds) {
    // The map sorts by class id, which makes the text independent of creation order: 3, 1, 3 gives
    // "1x1 2x3". An empty list gives an empty string.
    std::map<uint32_t, int> counts;
    for (uint32_t classId : classIds) ++counts[classId];
    std::ostringstream text;
    for (const auto& [classId, count] : counts) text << (text.tellp() > 0 ? " " : "") << count << "x" << classId;
    return text.str();
}

// The number is the carton's position in check()'s list, counted across both groups, so "alien 4"
// is the fifth carton and not the fifth alien.
std::string cartonName(size_t i, const CxCarton* carton) {
    return (carton->getGroup() == CxCarton::kGroupAlien ? "alien " : "normal ") + std::to_string(i);
}

}  // namespace

// The index is the stage's place in the table, not its stage id: index 1 gives "1x1 14x3", one
// carton of class 1 and fourteen of class 3.
const char* CxStageCheck::expectedKinds(uint32_t index) {
    return index < std::size(kCartonKinds) ? kCartonKinds[index] : nullptr;
}

bool CxStageCheck::isOverfull(uint32_t stageId) {
    for (const OverfullStage& stage : kOverfull)
        if (stage.stageId == stageId) return true;
    return false;
}

CxStageCheck::AliensLost CxStageCheck::aliensLost(uint32_t stageId) {
    for (const OverfullStage& stage : kOverfull)
        if (stage.stageId == stageId) return stage.lost;
    return {0, 0};
}

// Compares the first fixture of each body, so both bodies must have one. With useRadii off,
// b2Distance measures between the bare cores and returns 0 when they intersect; the 2 mm margin
// also counts cores that barely touch. The cache count must be 0 before the call, because
// b2Distance would otherwise start from an uninitialised simplex.
bool CxStageCheck::coresOverlap(b2Body* a, b2Body* b) {
    b2DistanceInput input;
    input.proxyA.Set(a->GetFixtureList()->GetShape(), 0);
    input.proxyB.Set(b->GetFixtureList()->GetShape(), 0);
    input.transformA = a->GetTransform();
    input.transformB = b->GetTransform();
    input.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance < 0.002f;
}

// Subtracts the ride's velocity at the carton's own centre, which includes the part caused by the
// ride's rotation. A carton at 0.32 m/s in a cage moving at 0.30 m/s the same way has 0.02 m/s
// left and counts as resting. Either limit alone is enough to count as moving.
bool CxStageCheck::isMoving(b2World* world, const b2Body* carton) {
    const b2Body* ride = rideOf(world, carton);
    b2Vec2 v = carton->GetLinearVelocity();
    float turn = carton->GetAngularVelocity();
    if (ride) {
        v -= ride->GetLinearVelocityFromWorldPoint(carton->GetPosition());
        turn -= ride->GetAngularVelocity();
    }
    return v.Length() > kStillSpeed || std::fabs(turn) > kStillTurn;
}

// Setup problems that leave nothing to measure return early with a single entry; later findings
// are collected, so one run can report several.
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
        report.faults.push_back("the host's frame is not 640 x 1024");
        return report;
    }
    // The screen metrics must be set before the factory runs, since it derives positions and sizes
    // from this global.
    ccx::CCxUtilScreen::m_thisGlobal.init(true, kWindowWidth, kWindowHeight, 0, kBottomBand);
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->replaceScene(scene);
    host.step();
    // Seeding after the scene change and its frame gives each stage the same random sequence,
    // whichever stage the host ran before.
    srand48(1);
    engine::seedRandom(1);
    CxLayerVantoGame* game = nullptr;
    if (engine::SpriteFrameCache::getInstance()->addAtlas("game_ui_01.plist") &&
        CxStageFactorySet::setupSpriteFrame(index))
        game = CxLayerVantoGame::create();
    if (!game) {
        report.faults.push_back("no game layer (is the content pack on the search path?)");
        return report;
    }
    // A failed build is recorded but the run goes on, so the report also shows which cartons did
    // get made.
    if (!CxStageFactorySet::setupOnGameLayer(game, index)) report.faults.push_back("the factory cannot build it");
    scene->addChild(game);

    std::vector<CxCarton*> cartons;
    std::vector<uint32_t> classIds;
    for (CxSpriteBody* sprite : game->m_spriteBodies) {
        if (auto* carton = dynamic_cast<CxCarton*>(sprite)) {
            cartons.push_back(carton);
            classIds.push_back(classIdOf(carton));
        }
    }
    report.cartons = static_cast<int>(cartons.size());
    const std::string kinds = kindsOf(classIds);
    if (kinds != expectedKinds(index))
        report.faults.push_back("holds " + kinds + ", the stage table says " + expectedKinds(index));

    // Placement: apart beyond the slop, and inside the window (design units = layer position + 100 per m).
    const engine::Vec2 origin = game->getPosition();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    for (size_t i = 0; i < cartons.size(); ++i) {
        b2Body* body = cartons[i]->m_body;
        for (size_t j = i + 1; j < cartons.size(); ++j)
            if (coresOverlap(body, cartons[j]->m_body))
                report.faults.push_back(cartonName(i, cartons[i]) + " overlaps " + cartonName(j, cartons[j]));
        const b2AABB box = boxOf(body);
        // Each value is the overhang past one edge, negative while inside. With the layer at x
        // 320, a box reaching 3.25 m ends at 645 units, 5 beyond a 640 window.
        const float beyond[] = {-(origin.x + box.lowerBound.x * 100), origin.x + box.upperBound.x * 100 - window.width,
                                -(origin.y + box.lowerBound.y * 100), origin.y + box.upperBound.y * 100 - window.height};
        const char* const edges[] = {"left", "right", "bottom", "top"};
        for (int edge = 0; edge < 4; ++edge)
            if (beyond[edge] > b2_polygonRadius * 100)  // the shape's skin may touch the edge
                report.faults.push_back(cartonName(i, cartons[i]) + " lies " + std::to_string(int(std::ceil(beyond[edge]))) +
                                        " units beyond the window's " + edges[edge] + " edge");
    }

    // The game layer's kill line, world metres: 200 units under the window's bottom edge.
    const float killY = -2.0f - origin.y / 100;
    // Aliens already below the kill line when start() returns are settling losses. They are
    // counted by position here, before any frame of play can add further losses. With the layer at
    // y 500 the line is at -7 m, which is -200 in window units.
    game->start();
    for (const CxCarton* carton : cartons)
        if (carton->getGroup() == CxCarton::kGroupAlien && carton->m_body && carton->m_body->GetPosition().y < killY)
            ++report.aliensLostSettling;
    host.step(kUntouchedFrames);

    int aliensOut = 0;
    for (size_t i = 0; i < cartons.size(); ++i) {
        const CxCarton* carton = cartons[i];
        if (carton->getGroup() == CxCarton::kGroupAlien) {
            if (carton->m_state == CxCarton::kStateOut) ++aliensOut;
        } else if (carton->m_state == CxCarton::kStateOut) {
            report.faults.push_back(cartonName(i, carton) + " left the field");
        } else if (isMoving(game->m_world, carton->m_body)) {
            report.faults.push_back(cartonName(i, carton) + " still moves");
        }
    }
    // The final count of aliens out includes those lost while settling, so they are subtracted: 8
    // out at the end with 6 below the line at the start leaves 2 lost in play.
    report.aliensLostPlaying = aliensOut - report.aliensLostSettling;
    if (report.aliensLostSettling > 0 && !isOverfull(report.stageId))
        report.faults.push_back(std::to_string(report.aliensLostSettling) + " aliens fell while settling");
    if (report.aliensLostPlaying > 0)
        report.faults.push_back(std::to_string(report.aliensLostPlaying) + " aliens fell during play");
    return report;
}
