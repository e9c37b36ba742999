#pragma once
#include "physics/CxLayerB2WorldTouch.h"

// The title menu's physics toy: the swinging title panel and thirteen coloured cartons in a U around
// it. Fixed 1/60 s steps follow the frame time; cartons that fall far below the screen drop in
// again from above it. A finger can grab and throw the cartons.
class CxNodeBillBoard : public CxLayerB2WorldTouch {
public:
    static CxNodeBillBoard* create();

    bool init() override;
    void update(float dt) override;
    // Grabs only while the toy is on screen: the title keeps its pages in one scene, and a hidden
    // menu must not take touches meant for the page shown.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    float m_stepTime = 0;  // seconds not yet used by a physics step

protected:
    CxNodeBillBoard() = default;
};
