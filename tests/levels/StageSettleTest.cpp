// Every carton list with content is built by its set's factory, settled as the game layer settles
// a stage (120 steps at 16/2 iterations) and played for 10 s without touches (8/3 iterations). No
// two cartons may start inside each other, no normal carton may leave the field or still move, and no
// alien may fall, except for the stages named in kAliensLostWhileSettling, which hold more cartons
// than their set's surfaces can carry and shed exactly that many aliens. The world is stepped
// directly: the barriers' per-frame hooks do not run, so the mixer stays held as in its first 3.5 s.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include "physics/CxCarton.h"
#include "physics/CxLayerB2World.h"
#include "stages/CxStageFactory.h"
#include "stages/data/StageTables.h"
#include "support/SceneTestHost.h"

namespace {

// Stage id → aliens the stage loses while settling (before play starts) and during the 10 s after.
struct AliensLost {
    int settling;
    int playing;
};
const std::map<uint32_t, AliensLost> kAliensLostWhileSettling = {
    {14003, {6, 0}},  // 32 cartons on a V whose lattice holds 25: 13 aliens ride on the full lattice
    {14004, {7, 8}},  // 40 cartons (48 cells) on the same V: 23 aliens ride on it
};

constexpr float kKillY = -7.62f;  // 2 m under the bottom of the 640 × 1024 window
constexpr float kStillSpeed = 0.05f;
constexpr float kStillTurn = 0.1f;
constexpr float kMostDrift = 0.5f;  // metres a normal carton may end away from where it was placed

// The cores (without their skins) of two cartons overlap.
bool coresOverlap(b2Body* a, b2Body* b) {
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

// The loose barrier body (a hanging cage, a drawer, a capsule) whose box holds the carton's centre:
// a carton riding in a swaying cage rests when it moves with the cage. Null when there is none.
const b2Body* rideOf(b2World* world, const b2Body* carton) {
    const b2Body* ride = nullptr;
    float smallest = 0;
    for (b2Body* b = world->GetBodyList(); b; b = b->GetNext()) {
        if (b == carton || b->GetType() != b2_dynamicBody || dynamic_cast<CxCarton*>(CxSpriteBody::fromBody(b)))
            continue;
        b2AABB box;
        bool any = false;
        for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            const b2AABB& a = f->GetAABB(0);
            if (!any) box = a;
            else box.Combine(a);
            any = true;
        }
        const b2Vec2 p = carton->GetPosition();
        if (!any || p.x < box.lowerBound.x || p.x > box.upperBound.x || p.y < box.lowerBound.y || p.y > box.upperBound.y)
            continue;
        const float area = (box.upperBound.x - box.lowerBound.x) * (box.upperBound.y - box.lowerBound.y);
        if (!ride || area < smallest) ride = b, smallest = area;
    }
    return ride;
}

struct StageRun {
    int listed = 0;
    int cartons = 0;
    int overlaps = 0;
    int normalsOut = 0;
    int normalsMoving = 0;
    float normalDrift = 0;
    int aliensOut = 0;
    int aliensOutBeforePlay = 0;
    std::string detail;
};

StageRun runStage(uint32_t setId, uint32_t sub) {
    StageRun run;
    const CxStageMeta* meta = stagedata::findSetTable(setId)->meta(sub);
    for (const CxStageCarton* c = meta->cartons; c->classId != 0; ++c) ++run.listed;
    testsupport::SceneTestHost ui;
    CxLayerB2World* layer = CxLayerB2World::create();
    ui.scene->addChild(layer);
    CxStageFactory* factory = CxStageFactory::createStageFactory(setId);
    if (!factory) return run;
    const bool built = factory->setup(layer, sub);
    delete factory;
    if (!built) return run;

    struct Placed {
        CxCarton* carton;
        b2Vec2 start;
    };
    std::vector<Placed> cartons;
    for (CxSpriteBody* sprite : layer->m_spriteBodies)
        if (auto* carton = dynamic_cast<CxCarton*>(sprite)) cartons.push_back({carton, carton->m_body->GetPosition()});
    run.cartons = static_cast<int>(cartons.size());
    for (size_t i = 0; i < cartons.size(); ++i)
        for (size_t j = i + 1; j < cartons.size(); ++j)
            if (coresOverlap(cartons[i].carton->m_body, cartons[j].carton->m_body)) {
                ++run.overlaps;
                run.detail += " overlap " + std::to_string(i) + "/" + std::to_string(j);
            }

    b2World* world = layer->m_world;
    for (int i = 0; i < 120; ++i) world->Step(1.0f / 60, 16, 2);
    for (const Placed& p : cartons)
        if (p.carton->getGroup() == CxCarton::kGroupAlien && p.carton->m_body->GetPosition().y < kKillY)
            ++run.aliensOutBeforePlay;
    for (int i = 0; i < 600; ++i) world->Step(1.0f / 60, 8, 3);

    for (size_t i = 0; i < cartons.size(); ++i) {
        const b2Body* body = cartons[i].carton->m_body;
        const bool out = body->GetPosition().y < kKillY;
        if (cartons[i].carton->getGroup() == CxCarton::kGroupAlien) {
            if (out) ++run.aliensOut;
            continue;
        }
        if (out) {
            ++run.normalsOut;
            run.detail += " normal " + std::to_string(i) + " fell";
            continue;
        }
        const b2Body* ride = rideOf(world, body);
        b2Vec2 v = body->GetLinearVelocity();
        float turn = body->GetAngularVelocity();
        if (ride) {
            v -= ride->GetLinearVelocityFromWorldPoint(body->GetPosition());
            turn -= ride->GetAngularVelocity();
        }
        if (v.Length() > kStillSpeed || std::fabs(turn) > kStillTurn) {
            ++run.normalsMoving;
            run.detail += " normal " + std::to_string(i) + " moving";
        }
        run.normalDrift = std::max(run.normalDrift, (body->GetPosition() - cartons[i].start).Length());
    }
    return run;
}

struct StageKey {
    uint32_t setId;
    uint32_t sub;
};

// Every stage whose list has cartons, in play order.
std::vector<StageKey> filledStages() {
    std::vector<StageKey> keys;
    for (uint32_t i = 0; i < stagedata::kStageCount; ++i) {
        const CxStageCatalogueEntry& e = stagedata::kCatalogue[i];
        const CxStageMeta* meta = stagedata::findSetTable(e.setId)->meta(e.subIndex);
        if (meta && meta->cartons && meta->cartons[0].classId != 0) keys.push_back({e.setId, e.subIndex});
    }
    return keys;
}

class StageSettleTest : public ::testing::TestWithParam<StageKey> {};

TEST_P(StageSettleTest, CartonsStandOnTheirBarriers) {
    const StageKey key = GetParam();
    const uint32_t id = key.setId * 1000 + key.sub;
    const StageRun run = runStage(key.setId, key.sub);
    ASSERT_GT(run.cartons, 0);
    EXPECT_EQ(run.cartons, run.listed);
    EXPECT_EQ(run.overlaps, 0) << run.detail;
    EXPECT_EQ(run.normalsOut, 0) << run.detail;
    EXPECT_EQ(run.normalsMoving, 0) << run.detail;
    EXPECT_LE(run.normalDrift, kMostDrift);
    const auto lost = kAliensLostWhileSettling.find(id);
    const AliensLost expected = lost == kAliensLostWhileSettling.end() ? AliensLost{0, 0} : lost->second;
    EXPECT_EQ(run.aliensOutBeforePlay, expected.settling);
    EXPECT_EQ(run.aliensOut - run.aliensOutBeforePlay, expected.playing);
    std::printf("stage %u: %d cartons, normal drift %.3f m, aliens lost %d\n", id, run.cartons,
                double(run.normalDrift), run.aliensOut);
}

std::string nameOf(const ::testing::TestParamInfo<StageKey>& info) {
    return "Stage" + std::to_string(info.param.setId * 1000 + info.param.sub);
}

INSTANTIATE_TEST_SUITE_P(FilledStages, StageSettleTest, ::testing::ValuesIn(filledStages()), nameOf);

}  // namespace
