#pragma once
#include <functional>

#include "app/CxLayerCommon.h"
#include "engine/MenuItem.h"
#include "progress/CxGameEntity.h"

namespace engine {
class Node;
class Sprite;
}
namespace ccx {
class CCxLabelNumber;
}

// The screen over the play field after a completed stage. Everything it shows is read from the
// progress model once, when it is built; then it plays a fixed choreography: four paper panels fall,
// the stars drop in, the score counts up, a new high score gets its mark and the buttons fly in. A
// Dura run adds the stage-score panel and, on five stars, the own game gained.
class CxLayerVantoResult : public CxLayerCommon {
public:
    static constexpr int kTagNext = 23002;
    static constexpr int kTagSecond = 23003;  // stage select or quit; also the back-key button
    static constexpr int kTagRetry = 23004;
    static constexpr int kTagTweet = 23005;
    static constexpr int kTagShare = 23006;
    static constexpr int kTagMoreGame = 23007;
    static constexpr int kTagRanking = 23008;

    static CxLayerVantoResult* create();

    bool init() override;
    // The callback of every button that is there.
    void setMenuCallback(const engine::MenuItem::Callback& callback);
    // Called once, when the layer has finished appearing: 9.8 s after it was built with a new high
    // score, 6.7 s without.
    void setShownCallback(const std::function<void()>& callback);
    // Nothing while the background still darkens; then the select or quit button.
    void onKeyBack() override;

    // Steps of the panels' flight.
    void onActionDuraStageScoreStart();
    void onActionHighScoreStart();
    void onActionHighScoreEnd();
    void onActionDuraOwnPlusStart();

    engine::LayerColor* m_backColor = nullptr;
    engine::Menu* m_rankingMenu = nullptr;
    engine::Menu* m_moreGameMenu = nullptr;
    ccx::CCxLabelNumber* m_scoreLabel = nullptr;
    ccx::CCxLabelNumber* m_highScoreLabel = nullptr;
    engine::Node* m_highScorePanel = nullptr;
    engine::Sprite* m_newMark = nullptr;
    bool m_isNewHighScore = false;

protected:
    CxLayerVantoResult() = default;

private:
    bool buildPanels(engine::Node* (&panels)[4]);
    bool buildStars(engine::Node* panel);
    bool buildButtons();
    void runPanelFlights(engine::Node* const (&panels)[4]);
    void runButtonFlights();

    // Read from the progress model in init.
    CxGameEntity::Result m_result{};
    bool m_isDura = false;
};
