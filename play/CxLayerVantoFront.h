#pragma once
#include "app/CxLayerCommon.h"
#include "engine/Color.h"
#include "engine/MenuItem.h"
#include "stages/CxStageHud.h"

namespace engine {
class Node;
}
namespace ccx {
class CCxLabelNumber;
}

// The HUD of a stage: the aliens still in play, the pause button (also the back key), in a Dura run
// the own games left, the stage banner that drops in when play begins and the "-1" that falls from
// the own games when a Dura stage is retried. It claims no touches: only the pause button takes them.
class CxLayerVantoFront : public CxLayerCommon, public CxStageHud {
public:
    static constexpr int kTagPause = 21001;

    static CxLayerVantoFront* create();

    bool init() override;
    bool isEnableScreenTouch() override { return false; }
    // Ignored while an action runs on the layer itself; otherwise the pause button.
    void onKeyBack() override;

    // An empty callback makes the pause button do nothing.
    void setMenuCallback(const engine::MenuItem::Callback& callback);
    void setRemain(int n);
    void setLabelColor(const engine::Color3B& colour) override;

    // Slides the counters and then the pause button in from above; restartable against the hide.
    void runShowAction();
    void runHideAction();
    // When play begins: the slide-in, the stage banner and, on a Dura retry, the falling "-1".
    void runShowActionFirst();
    void runShowStageNumber();
    void runShowMinusOwn();

    engine::Node* m_hudNode = nullptr;
    ccx::CCxLabelNumber* m_remainLabel = nullptr;
    ccx::CCxLabelNumber* m_ownLabel = nullptr;
    // The rim under m_remainLabel, in the colour that stands out from the counter's.
    ccx::CCxLabelNumber* m_remainRim = nullptr;
    engine::Color3B m_labelColor = engine::Color3B::BLACK;

protected:
    CxLayerVantoFront() = default;
};
