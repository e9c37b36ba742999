#pragma once
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include "engine/FileUtils.h"
#include "engine/NullAudio.h"
#include "engine/SpriteFrameCache.h"
#include "physics/CxBarrierGround500.h"
#include "physics/CxCartonAlien.h"
#include "physics/CxCartonNormal.h"
#include "play/CxLayerVantoGame.h"
#include "support/SceneTestHost.h"

namespace playtest {

// A game layer at the centre of a 640 × 1024 window, as the stage sets place it: world (x, y)
// metres shows at window design point (320 + 100x, 512 + 100y), and the kill line lies at −7.12 m.
// The field is built by hand: a ground slab and cartons.
class GameField {
public:
    static constexpr float kLayerX = 320;
    static constexpr float kLayerY = 512;
    static constexpr float kKillY = -7.12f;

    GameField() {
        below = ui.addCatchAllBelow();
        const char* dir = std::getenv("ZELLRUN_CONTENT_DIR");
        EXPECT_NE(dir, nullptr);
        if (!dir) return;
        engine::FileUtils::getInstance()->setSearchPaths({std::string(dir) + "/"});
        for (const char* atlas : {"game_carton.plist", "game_ui_01.plist", "game_ui_txt.plist", "game_scene00.plist"}) {
            EXPECT_TRUE(engine::SpriteFrameCache::getInstance()->addAtlas(atlas)) << atlas;
        }
        newLayer();
    }

    // Replaces the game layer with a fresh, empty one.
    void newLayer() {
        if (layer) layer->removeFromParent();
        layer = CxLayerVantoGame::create();
        ASSERT_NE(layer, nullptr);
        layer->setPosition(kLayerX, kLayerY);
        ui.scene->addChild(layer);
        layer->m_onChangedState = [this](engine::Node* sender) {
            EXPECT_EQ(sender, layer);
            states.push_back(layer->m_state);
        };
        layer->m_onChangedCarton = [this](engine::Node*) { alienCounts.push_back(layer->m_alienCount); };
        layer->m_onChangedTouchJoint = [this](engine::Node*) { ++jointNotices; };
        states.clear();
        alienCounts.clear();
        jointNotices = 0;
    }

    // The 5.24 m slab with its centre at (0, −2) m; returns the height of its top, metres.
    float addGround() {
        ground = CxBarrierGround500::create();
        ground->setup(layer, 0, -2, 0, engine::Color3B::WHITE);
        float top = -1e9f;
        for (b2Fixture* f = ground->m_body->GetFixtureList(); f; f = f->GetNext()) {
            top = std::max(top, f->GetAABB(0).upperBound.y);
        }
        return top;
    }
    CxCartonNormal* addNormal(float x, float y) {
        CxCartonNormal* carton = CxCartonNormal::create();
        carton->setup(layer, x, y, 0);
        return carton;
    }
    CxCartonAlien* addAlien(float x, float y) {
        CxCartonAlien* carton = CxCartonAlien::create();
        carton->setup(layer, x, y, 0);
        return carton;
    }

    static engine::Vec2 screenOf(float x, float y) { return engine::Vec2(kLayerX + x * 100, kLayerY + y * 100); }
    static engine::Vec2 screenOf(const b2Vec2& p) { return screenOf(p.x, p.y); }

    // Files played through the audio backend so far, in order.
    std::vector<std::string> played() {
        std::vector<std::string> files;
        for (const engine::NullAudio::Call& call : ui.host.getAudio().calls()) {
            if (call.kind == engine::NullAudio::CallKind::Play) files.push_back(call.file);
        }
        return files;
    }
    // Played files that are hit sounds.
    std::vector<std::string> hitSounds() {
        std::vector<std::string> hits;
        for (const std::string& file : played()) {
            if (file.rfind("se_hit", 0) == 0) hits.push_back(file);
        }
        return hits;
    }

    // Runs frames until `done` holds, at most `limit`; the number of frames run.
    template <typename Done>
    int stepUntil(Done done, int limit) {
        int frames = 0;
        while (!done() && frames < limit) {
            ui.step();
            ++frames;
        }
        return frames;
    }

    testsupport::SceneTestHost ui;
    int* below = nullptr;
    CxLayerVantoGame* layer = nullptr;
    CxBarrierGround500* ground = nullptr;
    std::vector<int> states;
    std::vector<int> alienCounts;
    int jointNotices = 0;
};

}  // namespace playtest
