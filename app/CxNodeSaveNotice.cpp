#include "app/CxNodeSaveNotice.h"

#include <new>

#include "app/CxHelper.h"
#include "ccx/CCxStringResource.h"
#include "ccx/CCxUtilScreen.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsInterval.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Transition.h"

namespace {

// The band of the title's warning about unreadable save data, a little darker, as it lies over a
// whole screen rather than an empty part of it.
const engine::Color4F kBandColour(0, 0, 0, 0.85f);
// The band, in design units: its thickness and its middle below the top of the window.
constexpr float kBandThickness = 130;
constexpr float kBandBelowTop = 150;
// The text box: the design width less a margin on either side.
constexpr float kTextWidth = 600;

}  // namespace

CxNodeSaveNotice* CxNodeSaveNotice::create() {
    CxNodeSaveNotice* notice = new (std::nothrow) CxNodeSaveNotice();
    if (notice && notice->init()) {
        notice->autorelease();
        return notice;
    }
    delete notice;
    return nullptr;
}

bool CxNodeSaveNotice::init() {
    if (!engine::Node::init()) return false;
    const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
    const float y = screen.m_screenTop - kBandBelowTop;
    const float x = (screen.m_screenLeft + screen.m_screenRight) / 2;
    setCascadeOpacityEnabled(true);

    engine::DrawNode* band = engine::DrawNode::create();
    if (!band) return false;
    band->drawSegment(engine::Vec2(screen.m_screenLeft, y), engine::Vec2(screen.m_screenRight, y),
                      kBandThickness / 2, kBandColour);
    addChild(band);

    engine::Label* text = CxHelper::createWarningLabel(ccx::CCxStringResource::m_thisGlobal.getString(kTextKey),
                                                       engine::Size(kTextWidth, kBandThickness));
    if (!text) return false;
    text->setPosition(x, y);
    addChild(text);

    runAction(engine::Sequence::create(engine::DelayTime::create(kShownSeconds),
                                       engine::FadeOut::create(kFadeSeconds), engine::RemoveSelf::create()));
    return true;
}

bool CxNodeSaveNotice::showOnRunningScene() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (auto* transition = dynamic_cast<engine::TransitionScene*>(scene)) scene = transition->getInScene();
    if (!scene) return false;
    CxNodeSaveNotice* notice = create();
    if (!notice) return false;
    scene->addChild(notice, kZOrder, kTag);
    return true;
}
