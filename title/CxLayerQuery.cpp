/*
 * Builds the title's question dialog once and refills it for each question. init makes the frame,
 * an empty picture, two message labels and three captioned buttons; setMenuCallback gives the
 * buttons one shared callback, and setup fills in the texts and hides what a question doesn't use.
 * setupRes looks the texts up and hands them to setup. m_queryId keeps the current question, so a
 * caller can refill the dialog under the same id, as CxLayerTitleBackup does to show a result.
 */
#include "title/CxLayerQuery.h"

#include <algorithm>

#include "app/CxHelper.h"
#include "ccx/CCxMenuItemSprite.h"
#include "ccx/CCxStringResource.h"
#include "ccx/CCxUtilScreen.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

// Pairs with the extern template line in the header: files that include it don't instantiate this
// lookup themselves but link to this one.
template CxLayerQuery* ccx::Node_getChild<CxLayerQuery>(engine::Node*, int);

namespace {

constexpr const char* kFont = "font_01.fnt";
constexpr const char* kSystemFont = "Droid Sans Mono";

// The buttons, top to bottom, as offsets from the centre of the active area.
struct QueryButton {
    int tag;
    float dx;
    float dy;
};
// Row order is also the index into m_buttonItems and m_buttonLabels and the order of setup's
// button texts. Neighbouring rows are 85 units apart.
constexpr QueryButton kQueryButtons[CxLayerQuery::kButtonCount] = {
    {CxLayerQuery::kTagButton1, 5, -130},
    {CxLayerQuery::kTagButton2, 5, -215},
    {CxLayerQuery::kTagButton3, 5, -300},
};
// Where a button's caption is centred, in the button's own units.
const engine::Vec2 kCaptionPlace(235, 70);

// A caption keeps its text inside its button: one taller than the room above or below its centre
// is drawn smaller (the tall glyphs of some languages at the font's own size).
void fitCaption(engine::Label* caption, float buttonHeight) {
    // The labels are reused, so a caption shrunk for an earlier question has to return to full
    // size before it is judged again.
    caption->setScale(1);
    const engine::Rect ink = caption->getTextBounds();
    const float centre = caption->getContentSize().height * caption->getAnchorPoint().y;
    // The distance from the anchor line to the farther edge of the drawn text. In a button 130
    // high the room is min(70, 130 - 70) = 60, so a reach of 75 gives a scale of 60 / 75 = 0.8,
    // while a reach of 50 stays at 1.
    const float reach = std::max(ink.getMaxY() - centre, centre - ink.getMinY());
    const float room = std::min(kCaptionPlace.y, buttonHeight - kCaptionPlace.y);
    if (reach > room) caption->setScale(room / reach);
}

}  // namespace

CxLayerQuery* CxLayerQuery::create() {
    CxLayerQuery* layer = new (std::nothrow) CxLayerQuery();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

// The base init comes first because the buttons go into m_menu, which isn't created here. The
// atlases are added before the sprites that are made by frame name.
bool CxLayerQuery::init() {
    if (!CxLayerCommon::init()) return false;
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addAtlas("common.plist", "common.png");
    frames->addAtlas("title_back.plist", "title_back.png");
    frames->addAtlas("title_scene.plist", "title_scene.png");
    if (!createBackgroundSprite("tu_back_half.png", engine::Color4B::WHITE, 0)) return false;

    const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
    const float cx = screen.m_activeCX;
    const float cy = screen.m_activeCY;

    // Without its picture the dialog goes without a frame.
    if (engine::Scale9Sprite* frame =
            engine::Scale9Sprite::createWithSpriteFrameName("tu_query_frame.png", engine::Rect(70, 72, 480, 32))) {
        frame->setContentSize(engine::Size(620, 840));
        frame->setPosition(cx + 5, cy);
        addChild(frame, 2, kTagFrame);
    }

    m_picture = engine::Sprite::create();
    // The lower right corner is fixed, so pictures of different sizes grow up and to the left from
    // the same spot.
    m_picture->setAnchorPoint(engine::Vec2(1, 0));
    m_picture->setPosition(cx + 300, cy - 100);
    addChild(m_picture, 101);

    m_bitmapMessageLabel = CxHelper::createBitmapLabel(kFont, "", engine::TextHAlignment::Left, 580);
    if (!m_bitmapMessageLabel) return false;
    // Both message labels hang from their top edge at cy + 340, so a longer message grows
    // downwards towards the buttons.
    m_bitmapMessageLabel->setAnchorPoint(engine::Vec2(0.5f, 1));
    m_bitmapMessageLabel->setPosition(cx + 10, cy + 340);
    m_bitmapMessageLabel->setScale(0.8f);
    m_bitmapMessageLabel->enableShadow(engine::Color4B::BLACK, engine::Size(2, -5), 10);
    addChild(m_bitmapMessageLabel, 102, kTagBitmapMessage);

    m_systemMessageLabel = CxHelper::createSystemLabel("", kSystemFont, 32, engine::Size(480, 512),
                                                               engine::TextHAlignment::Left,
                                                               engine::TextVAlignment::Top);
    if (!m_systemMessageLabel) return false;
    m_systemMessageLabel->setAnchorPoint(engine::Vec2(0.5f, 1));
    m_systemMessageLabel->setPosition(cx + 5, cy + 340);
    addChild(m_systemMessageLabel, 102, kTagSystemMessage);

    for (int i = 0; i < kButtonCount; ++i) {
        engine::Sprite* panel = CxHelper::createSprite("cu_panel_thin.png");
        if (!panel) return false;
        ccx::CCxMenuItemSprite* item = ccx::CCxMenuItemSprite::create(panel);
        engine::Label* label = CxHelper::createBitmapLabel(kFont, "", engine::TextHAlignment::Center);
        if (!item || !label) return false;
        item->setCascadeColorEnabled(true);
        item->setPosition(cx + kQueryButtons[i].dx, cy + kQueryButtons[i].dy);
        label->setPosition(kCaptionPlace);
        label->setColor(engine::Color3B::BLACK);
        item->addChild(label);
        m_menu->addChild(item, 0, kQueryButtons[i].tag);
        m_buttonItems[i] = item;
        m_buttonLabels[i] = label;
    }
    return true;
}

void CxLayerQuery::setMenuCallback(const engine::MenuItem::Callback& callback) {
    for (const QueryButton& button : kQueryButtons) ccx::MenuItem_setCallback(m_menu, button.tag, callback);
}

// Needs the nodes made by init. It sets both message labels, the picture and all three buttons
// each time, so nothing of the previous question stays visible.
bool CxLayerQuery::setup(int id, bool useBitmapFont, const std::string& message, const std::string& button1,
                         const std::string& button2, const std::string& button3, const char* picture) {
    if (id == 0) return false;
    m_queryId = id;
    m_bitmapMessageLabel->setVisible(false);
    m_systemMessageLabel->setVisible(false);
    engine::Label* shown = useBitmapFont ? m_bitmapMessageLabel : m_systemMessageLabel;
    engine::Label* other = useBitmapFont ? m_systemMessageLabel : m_bitmapMessageLabel;
    other->setString("");
    shown->setString(message);
    shown->setVisible(!message.empty());

    engine::SpriteFrame* frame =
        picture ? engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(picture) : nullptr;
    // With no frame the sprite keeps its earlier one and is only hidden.
    if (frame) m_picture->setSpriteFrame(frame);
    m_picture->setVisible(frame != nullptr);

    const std::string* texts[kButtonCount] = {&button1, &button2, &button3};
    for (int i = 0; i < kButtonCount; ++i) {
        // Hidden buttons leave their place empty and the others don't move up: with only button3
        // set, the answer still sits at cy - 300 and reports kTagButton3.
        m_buttonItems[i]->setVisible(!texts[i]->empty());
        m_buttonLabels[i]->setString(*texts[i]);
        fitCaption(m_buttonLabels[i], m_buttonItems[i]->getContentSize().height);
    }
    return true;
}

// Only the button keys go through getStringNoAssert. A question without a message is therefore set
// up through setup with an empty string.
bool CxLayerQuery::setupRes(int id, bool useBitmapFont, const char* messageKey, const char* button1Key,
                            const char* button2Key, const char* button3Key, const char* picture) {
    const ccx::CCxStringResource& strings = ccx::CCxStringResource::m_thisGlobal;
    return setup(id, useBitmapFont, strings.getString(messageKey), strings.getStringNoAssert(button1Key),
                 strings.getStringNoAssert(button2Key), strings.getStringNoAssert(button3Key), picture);
}
