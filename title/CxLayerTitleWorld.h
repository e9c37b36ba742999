#pragma once
#include "app/CxLayerCommon.h"
#include "engine/MenuItem.h"

namespace engine {
class Ref;
class Sprite;
}  // namespace engine

class CxNodeRecordPanel;

// The world select of the title: continue the last stage, the two worlds with their progress and
// locks, the Dura game with its records and lock, the records panel of the whole game, the
// leaderboard and more games. The tagged buttons report to the title scene.
class CxLayerTitleWorld : public CxLayerCommon {
public:
    static constexpr int kTagBack = 13001;  // also the back-key button
    static constexpr int kTagRecordPanel = 13002;
    static constexpr int kTagRecord = 13004;
    static constexpr int kTagContinue = 13005;
    static constexpr int kTagDura = 13006;
    static constexpr int kTagWorld0 = 13007;
    static constexpr int kTagWorld1 = 13008;
    static constexpr int kTagHeaderText = 13009;
    static constexpr int kTagTotalText = 13010;
    static constexpr int kTagTotalNumber = 13011;

    static CxLayerTitleWorld* create();

    bool init() override;
    // The callback of back, continue, Dura and the two world buttons.
    void setMenuCallback(const engine::MenuItem::Callback& callback);
    // Also starts the header's swap to the five-star total the first time, and hides the records
    // panel when disabling.
    void setEnable(bool enable) override;

    void onMenuRecord(engine::Ref* sender);

    engine::Sprite* m_headerPanel = nullptr;
    CxNodeRecordPanel* m_recordPanel = nullptr;  // child; none until the records button is first used

protected:
    CxLayerTitleWorld() = default;
};
