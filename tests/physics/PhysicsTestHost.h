#pragma once
#include <vector>

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include "support/SceneTestHost.h"

namespace phystest {

// The scene host, with the content pack's atlases at hand.
using PhysicsTestHost = testsupport::SceneTestHost;

// The fixtures of a body, in creation order.
inline std::vector<b2Fixture*> fixturesOf(b2Body* body) {
    std::vector<b2Fixture*> fixtures;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) fixtures.insert(fixtures.begin(), f);
    return fixtures;
}

}  // namespace phystest
