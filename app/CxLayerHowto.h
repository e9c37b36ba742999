#pragma once
#include "app/CxLayerCommon.h"
#include "engine/MenuItem.h"

// One how-to page over a light background. The title gives it a back button; in play the game
// scene ends it through the touch callback instead, so a tap anywhere closes it.
class CxLayerHowto : public CxLayerCommon {
public:
    static constexpr int kTagBack = 40001;
    static constexpr int kItemZOrder = 6;

    static CxLayerHowto* create();

    bool init() override;
    // Adds the pictures of page `id` on top of what the layer shows; an unknown id adds nothing.
    void setHowto(unsigned id);
    // Makes the back button (also the back-key button) with that callback.
    void setMenuCallback(const engine::MenuItem::Callback& callback);

protected:
    CxLayerHowto() = default;
};
