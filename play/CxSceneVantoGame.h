#pragma once
#include "app/CxScene.h"

namespace engine {
class Node;
class Ref;
class RenderTexture;
}  // namespace engine

class CxLayerHowto;
class CxLayerVantoBack;
class CxLayerVantoFront;
class CxLayerVantoGame;
class CxSpriteLoupe;

// The scene in which one attempt at one stage is played: the background, the play field, the HUD,
// the how-to page first when the stage has one, and the pause, result and failed layers over it.
// The play field is drawn once per frame into a texture, which the magnifier samples. One menu
// handler serves the buttons of every layer; retry and next stage build a new scene.
class CxSceneVantoGame : public CxScene {
public:
    enum Phase {
        kPhaseBuilt = 0,
        kPhaseHowto = 1,
        kPhasePlaying = 2,
        kPhasePaused = 3,
        kPhaseJudging = 4,
        kPhaseOutcome = 5,  // the result or failed layer is shown
        kPhaseLeaving = 6,
    };
    static constexpr int kTagBack = 20001;
    static constexpr int kTagGame = 20002;
    static constexpr int kTagFront = 20003;
    static constexpr int kTagPause = 20004;
    static constexpr int kTagHowto = 20005;

    static CxSceneVantoGame* create();

    bool init() override;
    // start()'s second argument: whether the how-to page the stage calls for comes before play.
    static constexpr bool kShowHowto = true;
    static constexpr bool kSkipHowto = false;
    // Builds and starts the stage; false (nothing started) when the progress model refuses the start
    // or the stage cannot be built.
    bool start(unsigned stage, bool showHowto);
    void applicationWillEnterForeground() override;
    void update(float dt) override;
    // Draws the background and the play field into the render texture first, when there is one.
    void visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) override;
    // Drops the earlier scenes' pictures; the children are not told.
    void onEnterTransitionDidFinish() override { dropEarlierPictures(); }

    // (Re)makes the render texture of the play field; the magnifier goes with the old one.
    void createRenderTexture();
    void goHowto();
    void goGame();
    void goPause();
    void goResume();
    void goRetryStage();
    void goNextStage();
    // Back to the title: the stage select after a tour game, the world select after a Dura game.
    void goStageSelect(int tag);
    // The ending of the tour or the Dura run; a tour ending only once, from world 0.
    void goEnding();
    void showRanking();
    void showMoreGame(int kind, bool withSound);
    void sendSnsMsgOnResult(int kind);
    void setEndScene();

    // The handler of every button of the stage screens, by the sender's tag.
    void onMenu(engine::Ref* sender);
    void onChangedStateOfGameLayer(engine::Node* game);
    void onChangedCartonOfGameLayer(engine::Node* game);
    void onChangedTouchJointOfGameLayer(engine::Node* game);
    void onShownResultLayer();
    void onShownFailedLayer();
    void onShowFullAutoAd(float dt);

    int m_phase = kPhaseBuilt;
    bool m_needRenderTexture = false;
    int m_autoAdKind = 1;
    bool m_autoAdAllowed = true;
    CxLayerVantoFront* m_frontLayer = nullptr;
    CxLayerVantoBack* m_backLayer = nullptr;
    CxLayerVantoGame* m_gameLayer = nullptr;
    CxLayerHowto* m_howtoLayer = nullptr;
    CxSpriteLoupe* m_loupe = nullptr;
    engine::RenderTexture* m_renderTexture = nullptr;

protected:
    CxSceneVantoGame() = default;

private:
    void showGameOver();
    void showGameClear();
    void scheduleAutoAd(int kind, bool now);
};
