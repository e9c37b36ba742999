#pragma once
#include "app/CxLayerCommon.h"
#include "ccx/CCxMenuItemSprite.h"
#include "engine/MenuItem.h"

struct PauseLayout;

// The pause screen over a running stage: dims the field, drops four stacked panels (the first with
// the stage label and a more-games button) and slides in continue, retry once and stage select (on
// tour) or continue and quit, which costs one own game (in Dura). Hiding sends everything down and to
// the right. Both animations may be restarted at any moment; they begin again without stacking.
class CxLayerVantoPause : public CxLayerCommon {
public:
    static constexpr int kTagContinue = 22002;
    static constexpr int kTagRetryOnce = 22003;
    static constexpr int kTagFirst = 22004;  // stage select or quit; also the back-key button
    static constexpr int kTagPanelMenu = 22005;
    static constexpr int kTagMoreGame = 22006;
    static constexpr int kTagFirstPanel = 22007;  // panels 22007 to 22010, top to bottom
    static constexpr int kPanelCount = 4;

    static CxLayerVantoPause* create();

    bool init() override;
    // The callback of continue, retry once, the first button and more games; an empty one makes
    // them do nothing.
    void setMenuCallback(const engine::MenuItem::Callback& callback);
    void runShowAction();
    void runHideAction();
    // Only once the dimming has finished: the first button.
    void onKeyBack() override;

    engine::LayerColor* m_fadeLayer = nullptr;
    engine::Menu* m_panelMenu = nullptr;

protected:
    CxLayerVantoPause() = default;

private:
    // The buttons of the layout in their order of flight: continue, retry once, first.
    static constexpr int kButtonCount = 3;
    struct ButtonFlight {
        int tag;
        float startLeft;  // the start lies this far left of the screen's left edge
        engine::Vec2 offset;
    };
    void getButtonFlights(ButtonFlight (&flights)[kButtonCount]) const;

    const PauseLayout* m_layout = nullptr;
};

extern template CxLayerVantoPause* ccx::Node_getChild<CxLayerVantoPause>(engine::Node*, int);
