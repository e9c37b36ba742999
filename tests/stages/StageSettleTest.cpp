// Every carton list with content is built by its set's factory, settled as the game layer settles
// a stage (120 steps at 16/2 iterations) and played for 10 s without touches (8/3 iterations). No
// two cartons may start inside each other, no normal carton may leave the field or still move, and no
// alien may fall, except for the overfull stages of CxStageCheck, which hold more cartons than their
// set's surfaces can carry and shed exactly the aliens named there. The world is stepped
// directly: the barriers' per-frame hooks do not run, so the mixer stays held as in its first 3.5 s.
#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include "physics/CxCarton.h"
#include "physics/CxLayerB2World.h"
#include "kit/CxStageCheck.h"
#include "stages/CxStageFactories.h"
#include "stages/CxStageFactory.h"
#include "stages/data/StageTables.h"
#include "support/SceneTestHost.h"

namespace {

constexpr float kKillY = -7.62f;  // 2 m under the bottom of the 640 × 1024 window
constexpr float kMostDrift = 0.5f;  // metres a normal carton may end away from where it was placed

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
    CxStageFactory* factory = CxStageFactories::create(setId);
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
            if (CxStageCheck::coresOverlap(cartons[i].carton->m_body, cartons[j].carton->m_body)) {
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
        if (CxStageCheck::isMoving(world, body)) {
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

void PrintTo(const StageKey& key, std::ostream* os) { *os << "stage id " << key.setId * 1000 + key.sub; }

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
    const CxStageCheck::AliensLost expected = CxStageCheck::aliensLost(id);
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
