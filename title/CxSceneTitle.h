#pragma once
#include "app/CxScene.h"

namespace engine {
class Ref;
}

class CxLayerCommon;
class CxLayerHowto;
class CxLayerQuery;
class CxLayerTitleAuthor;
class CxLayerTitleBackup;
class CxLayerTitleMenu;
class CxLayerTitleSelect;
class CxLayerTitleWorld;

// The hub outside play: seven pages in one scene (title menu, stage select, world select, credits,
// backup, how-to and the question dialog), one of them current. Moving to another page turns the
// current one away and the new one in like the faces of a cube; the stage select lies at the bottom
// and never turns. Every button of every page comes to onMenu. Other scenes come back here with a
// new title scene on which they call showSelect() or showWorld() before it is shown.
class CxSceneTitle : public CxScene {
public:
    enum State {
        kStateBuilt = 0,
        kStateMenu = 1,  // each page: odd while shown, the next even number while turning to it
        kStateSelect = 3,
        kStateWorld = 5,
        kStateAuthor = 7,
        kStateBackup = 9,
        kStateHowto = 11,
        kStateQuery = 13,
        kStateLeaving = 15,
    };
    static constexpr int kTagSelect = 10001;
    static constexpr int kTagMenu = 10002;
    static constexpr int kTagWorld = 10003;
    static constexpr int kTagAuthor = 10004;
    static constexpr int kTagBackup = 10005;
    static constexpr int kTagHowto = 10006;
    static constexpr int kTagQuery = 10007;

    static constexpr int kQueryQuit = 1;
    static constexpr int kQueryReview = 2;
    static constexpr int kQueryReviewAgain = 3;
    static constexpr int kQueryBackup = 4;
    static constexpr int kQueryDuraContinue = 5;

    static CxSceneTitle* create();

    bool init() override;
    // Turns to the page `layerTag` (the question page set up for `queryId`), forward or backward,
    // almost at once when `instant`, playing `sound` (null: none). Ignored while a turn runs or the
    // scene is leaving, and for unknown pages.
    void showLayer(int layerTag, int queryId, bool forward, bool instant, const char* sound);
    void showWorld();
    // The stage select, of the world of the last stage played.
    void showSelect();

    void onMenu(engine::Ref* sender);
    void onQuery(int answerTag);
    void showReviewQuery();
    void onRequestReviewQuery(float dt);
    void showReview();
    void goPlayContinue();
    void goPlayDuraGame(bool reset);
    void onShownLayer();

    // Stirs the C library's random sequence by the frame time.
    void update(float dt) override;
    void onExitTransitionPreStart() override;

    int m_state = kStateBuilt;
    int m_returnLayerTag = 0;
    CxLayerCommon* m_currentLayer = nullptr;
    CxLayerTitleMenu* m_layerMenu = nullptr;
    CxLayerTitleSelect* m_layerSelect = nullptr;
    CxLayerTitleWorld* m_layerWorld = nullptr;
    CxLayerTitleAuthor* m_layerAuthor = nullptr;
    CxLayerTitleBackup* m_layerBackup = nullptr;
    CxLayerHowto* m_layerHowto = nullptr;
    CxLayerQuery* m_layerQuery = nullptr;

protected:
    CxSceneTitle() = default;

private:
    // Each creates its page once, hidden and switched off.
    void createLayerWorld();
    void createLayerAuthor();
    // Also refreshes the page every time.
    void createLayerBackup();
    void createLayerHowto();
    // Also sets the question up for `id` every time.
    void createLayerQuery(int id);
    // Adds a new page hidden and switched off, reporting to onMenu.
    void addPage(CxLayerCommon* layer, int tag);
    // The tour or Dura game scene for `stage` replaces the title; false (world select on again)
    // when the stage cannot start.
    bool startGame(unsigned kind, unsigned stage);
};
