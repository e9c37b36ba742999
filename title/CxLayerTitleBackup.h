#pragma once
#include "app/CxLayerCommon.h"
#include "ccx/CCxMenuItemSprite.h"
#include "engine/MenuItem.h"

class CxLayerQuery;
struct BackupEntry;

// The backup page: saves a backup of the progress, restores one of the backup slots, or resets the
// data when the save file could not be read. Every action is asked first in the question dialog,
// which the title scene opens through the hidden proxy button.
class CxLayerTitleBackup : public CxLayerCommon {
public:
    static constexpr int kTagBack = 15001;
    static constexpr int kTagQueryProxy = 15002;
    static constexpr int kTagSave = 15003;
    static constexpr int kTagReset = 15004;
    static constexpr int kSaveSlot = 2;
    static constexpr int kPhaseNone = 0;
    static constexpr int kPhaseAsked = 1;
    static constexpr int kPhaseResult = 2;  // the result of a save or of a failed restore is shown

    static CxLayerTitleBackup* create();

    bool init() override;
    // The callback of the back button and of the proxy button.
    void setMenuCallback(const engine::MenuItem::Callback& callback);
    // Brings the buttons up to date with the slots on disk and the save state; call before showing.
    void onPreShow();
    // A page button was tapped: remembers it and asks the title scene for the question.
    void onMenuOnTouch(engine::Ref* sender);
    // Asks the question for the button pressed last.
    void onSetupLayerQuery(CxLayerQuery* query, int id);
    // Acts on an answer; true when the question is over and the page may be shown again.
    bool onQuery(CxLayerQuery* query, int answerTag);
    // The page row of a button tag, or null.
    static const BackupEntry* getMenuItem(int tag);

    bool m_savedOnce = false;
    int m_queryPhase = kPhaseNone;
    int m_pressedTag = 0;
    ccx::CCxMenuItemSprite* m_queryProxyItem = nullptr;

protected:
    CxLayerTitleBackup() = default;

private:
    // Restores the slot; on failure the progress on disk is loaded back, so nothing is lost.
    static bool restoreSlot(int slot);
};

extern template CxLayerTitleBackup* ccx::Node_getChild<CxLayerTitleBackup>(engine::Node*, int);
