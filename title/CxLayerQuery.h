#pragma once
#include <string>

#include "app/CxLayerCommon.h"
#include "ccx/CCxMenuItemSprite.h"
#include "engine/MenuItem.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// The question dialog of the title scene: a framed message (bitmap or system font), an optional
// picture and up to three buttons stacked under it. The same dialog is set up again for every
// question; the buttons answer with their tags, which the caller reads from the sender.
class CxLayerQuery : public CxLayerCommon {
public:
    static constexpr int kTagFrame = 60001;
    static constexpr int kTagBitmapMessage = 60002;
    static constexpr int kTagSystemMessage = 60003;
    static constexpr int kTagButton1 = 60004;  // top
    static constexpr int kTagButton2 = 60005;
    static constexpr int kTagButton3 = 60006;  // bottom
    static constexpr int kButtonCount = 3;

    static CxLayerQuery* create();

    bool init() override;
    // The callback of the three buttons.
    void setMenuCallback(const engine::MenuItem::Callback& callback);
    // Shows question `id` with `message` (empty: no message), three button texts (an empty text
    // hides its button) and the picture of sprite frame `picture` (null: none). False, and nothing
    // changes, for id 0.
    bool setup(int id, bool useBitmapFont, const std::string& message, const std::string& button1,
               const std::string& button2, const std::string& button3, const char* picture);
    // The same with the texts of string-table keys; a null button key gives an empty text.
    bool setupRes(int id, bool useBitmapFont, const char* messageKey, const char* button1Key, const char* button2Key,
                  const char* button3Key, const char* picture);

    engine::Label* m_bitmapMessageLabel = nullptr;
    engine::Label* m_systemMessageLabel = nullptr;
    engine::Label* m_buttonLabels[kButtonCount] = {};
    engine::MenuItem* m_buttonItems[kButtonCount] = {};
    engine::Sprite* m_picture = nullptr;
    int m_queryId = 0;  // 0 until the first question

protected:
    CxLayerQuery() = default;
};

extern template CxLayerQuery* ccx::Node_getChild<CxLayerQuery>(engine::Node*, int);
