#pragma once
#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/HeadlessHost.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace actiontest {

// A headless host with a running scene; actions run on nodes added to it. frame() runs one main-loop
// frame at the animation interval and counts it, so a callback can note the frame it ran in.
class ActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(m_scene);
        m_host.step();  // the scene enters
    }

    // A fresh running node, a child of the scene.
    engine::Node* addNode() {
        engine::Node* node = engine::Node::create();
        m_scene->addChild(node);
        return node;
    }

    void setDt(double dt) { engine::Director::getInstance()->setAnimationInterval(dt); }

    void frame() {
        ++m_frame;
        m_host.step();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    engine::HeadlessHost m_host;
    engine::Scene* m_scene = nullptr;
    int m_frame = 0;  // frames run by the test so far
};

// A node that counts its live instances, for checking that removed nodes are freed.
class CountedNode : public engine::Node {
public:
    inline static int alive = 0;
    static CountedNode* create() {
        CountedNode* n = new CountedNode();
        n->autorelease();
        return n;
    }
    ~CountedNode() override { --alive; }

private:
    CountedNode() { ++alive; }
};

}  // namespace actiontest
