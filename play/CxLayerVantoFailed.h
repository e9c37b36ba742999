#pragma once
#include <functional>

#include "app/CxLayerCommon.h"
#include "engine/MenuItem.h"

namespace engine {
class Node;
}

// The screen over the play field after a failed attempt. It offers what fits the situation read
// from the progress model when it is built: on tour retry and stage select, and a pass once the
// player has failed often enough; in a Dura run retry (costing an own game) and quit, or, with no own
// game left, the game-over panel with the run's result and quit alone.
class CxLayerVantoFailed : public CxLayerCommon {
public:
    static constexpr int kTagSelect = 24002;  // stage select or quit; also the back-key button
    static constexpr int kTagRetry = 24003;
    static constexpr int kTagPass = 24004;
    static constexpr int kTagMoreGame = 24006;
    // The widest a line of the game-over panel is drawn: its 580-unit paper less 30 on each side.
    static constexpr float kRecordLineWidth = 520;

    static CxLayerVantoFailed* create();

    bool init() override;
    // The callback of every button that is there.
    void setMenuCallback(const engine::MenuItem::Callback& callback);
    // Called once, 2.4 s after the layer was built.
    void setShownCallback(const std::function<void()>& callback);
    // Nothing while the background still darkens; then the select or quit button.
    void onKeyBack() override;
    // The "new" mark of a new Dura record, landing on `panel`.
    void onActionShowNew(engine::Node* panel);

    engine::LayerColor* m_backColor = nullptr;

protected:
    CxLayerVantoFailed() = default;
};
