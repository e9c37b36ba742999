#pragma once
#include "app/CxLayerCommon.h"
#include "ccx/CCxMenuItemSprite.h"
#include "engine/MenuItem.h"

// The credits page: who and what the game is made with, each with a banner that opens its web
// page, the version, and the way on to the backup page.
class CxLayerTitleAuthor : public CxLayerCommon {
public:
    static constexpr int kTagBack = 14001;
    static constexpr int kTagBackup = 14002;

    static CxLayerTitleAuthor* create();

    bool init() override;
    // The callback of the back and backup buttons.
    void setMenuCallback(const engine::MenuItem::Callback& callback);
    // A banner was tapped: opens its page.
    void onMenuOnTouch(engine::Ref* sender);

protected:
    CxLayerTitleAuthor() = default;
};

extern template CxLayerTitleAuthor* ccx::Node_getChild<CxLayerTitleAuthor>(engine::Node*, int);
