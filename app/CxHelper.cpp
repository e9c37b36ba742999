#include "app/CxHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#include "app/CxPlatformAccess.h"
#include "app/CxPlatformBridgeAbstruct.h"
#include "app/CxScene.h"
#include "app/data/HelperParticles.h"
#include "ccx/CCxLabelNumber.h"
#include "ccx/CCxLayerTouchable.h"
#include "ccx/CCxStringResource.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsInterval.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/Transition.h"
#include "progress/CxGameEntity.h"

namespace {

constexpr const char* kFont = "font_01.fnt";
// The warning text: its system font and size (points), colour, and shadow (offset and blur, in
// design units).
constexpr const char* kWarningFont = "Droid Sans Mono";
constexpr float kWarningFontSize = 32;
const engine::Color4B kWarningColour(255, 64, 64, 255);
const engine::Size kWarningShadowOffset(1, -2);
constexpr float kWarningShadowBlur = 10;
constexpr float kFadeDuration = 0.5f;
constexpr float kSlideDuration = 0.7f;
// The contact speed beyond which a hit looks no harder.
constexpr float kHitSpeedCap = 30.0f;

// A number in [0, 1) from the C library generator.
float random01() {
    // lrand48 gives whole numbers from 0 to 2147483647, so 1073741824 becomes 0.5. The division
    // runs in double and is narrowed to float afterwards.
    return static_cast<float>(lrand48() / 2147483648.0);
}

engine::Label* createNumberLabel(int value, engine::TextHAlignment alignment) {
    return CxHelper::createBitmapLabel(kFont, std::to_string(value), alignment);
}

// An empty label holding `text`: what stands in for a label whose font cannot load.
engine::Label* createEmptyLabel(const std::string& text) {
    engine::Label* label = engine::Label::create();
    if (label) label->setString(text);
    return label;
}

// The count is a parameter rather than read from the recipe because the carton hit works out its
// own. The recipe's duration must not be zero, as the emission rate is divided by it.
engine::ParticleSystemQuad* createParticle(const HelperParticleRecipe& r, int totalParticles) {
    engine::ParticleSystemQuad* p = engine::ParticleSystemQuad::createWithTotalParticles(totalParticles);
    if (!p) return nullptr;
    p->setAutoRemoveOnFinish(true);
    p->setBlendAdditive(false);
    p->setEmitterMode(r.mode);
    engine::TextureCache* textures = engine::Director::getInstance()->getTextureCache();
    // Without a texture cache the emitter gets a null texture and is still returned.
    p->setTexture(textures ? textures->addImage(r.texture) : nullptr);
    p->setDuration(r.duration);
    // Spreads the particles evenly over the emitter's running time: 6 particles over 0.5 s would
    // make 12 a second.
    p->setEmissionRate(static_cast<float>(totalParticles) / r.duration);
    p->setLife(r.life);
    p->setLifeVar(r.lifeVar);
    p->setPosVar(r.posVar);
    p->setSpeed(r.speed);
    p->setSpeedVar(r.speedVar);
    p->setGravity(r.gravity);
    p->setAngle(r.angle);
    p->setAngleVar(r.angleVar);
    p->setStartSpin(r.startSpin);
    p->setStartSpinVar(r.startSpinVar);
    p->setEndSpin(r.endSpin);
    p->setEndSpinVar(r.endSpinVar);
    p->setStartSize(r.startSize);
    p->setStartSizeVar(r.startSizeVar);
    p->setEndSize(r.endSize);
    p->setEndSizeVar(r.endSizeVar);
    p->setStartColor(r.startColor);
    p->setStartColorVar(r.startColorVar);
    p->setEndColor(r.endColor);
    p->setEndColorVar(r.endColorVar);
    p->setStartRadius(r.startRadius);
    p->setStartRadiusVar(r.startRadiusVar);
    p->setEndRadius(r.endRadius);
    p->setEndRadiusVar(r.endRadiusVar);
    p->setRotatePerSecond(r.rotatePerSecond);
    p->setRotatePerSecondVar(r.rotatePerSecondVar);
    return p;
}

// Tells the running game scene that it is about to be taken away.
void notifyRunningScene() {
    // The cast gives null when no scene is running or when the running one is not a CxScene, such
    // as a transition still in progress; then nobody is told.
    if (auto* running = dynamic_cast<CxScene*>(engine::Director::getInstance()->getRunningScene())) {
        running->onExitTransitionPreStart();
    }
}

}  // namespace

std::string CxHelper::getLocalizedFileName(const char* name) {
    if (!name) return std::string();
    std::string file(name);
    if (!isJapanese()) return file;
    const size_t dot = file.rfind('.');
    const size_t slash = file.find_last_of("/\\");
    // A dot ahead of the last slash belongs to a folder, so on a Japanese device "a.b/pic" becomes
    // "a.b/pic-ja", while "a.b/pic.png" becomes "a.b/pic-ja.png".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return file + "-ja";
    return file.insert(dot, "-ja");
}

bool CxHelper::isJapanese() {
    return engine::Application::getCurrentLanguage() == engine::LanguageType::JAPANESE;
}

bool CxHelper::replaceScene(CxScene* next) {
    if (!next) return false;
    // A null scene has been turned away by now, so the running scene is not told of a change
    // without a target. This has to come before the director's replaceScene, while the old scene
    // is still the running one.
    notifyRunningScene();
    engine::TransitionFade* transition = engine::TransitionFade::create(kFadeDuration, next);
    if (!transition) return false;
    engine::Director::getInstance()->replaceScene(transition);
    return true;
}

bool CxHelper::replaceNextStage(CxScene* next) {
    if (!next) return false;
    notifyRunningScene();
    engine::TransitionSlideInFromRight* transition = engine::TransitionSlideInFromRight::create(kSlideDuration, next);
    if (!transition) return false;
    engine::Director::getInstance()->replaceScene(transition);
    return true;
}

engine::Sprite* CxHelper::createSprite(const std::string& frameName) {
    if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frameName)) return sprite;
    return engine::Sprite::create();
}

engine::Label* CxHelper::createBitmapLabel(const std::string& font, const std::string& text,
                                           engine::TextHAlignment hAlign, float maxLineWidth) {
    if (engine::Label* label = engine::Label::createWithBitmapFont(font, text, hAlign, maxLineWidth)) return label;
    return createEmptyLabel(text);
}

engine::Label* CxHelper::createSystemLabel(const std::string& text, const std::string& fontName, float size,
                                           const engine::Size& dimensions, engine::TextHAlignment hAlign,
                                           engine::TextVAlignment vAlign) {
    if (engine::Label* label = engine::Label::createWithSystemFont(text, fontName, size, dimensions, hAlign, vAlign)) {
        return label;
    }
    return createEmptyLabel(text);
}

engine::Label* CxHelper::createWarningLabel(const std::string& text, const engine::Size& box) {
    engine::Label* label = createSystemLabel(text, kWarningFont, kWarningFontSize, box, engine::TextHAlignment::Center,
                                             engine::TextVAlignment::Center);
    if (!label) return nullptr;
    label->setTextColor(kWarningColour);
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->enableShadow(engine::Color4B::BLACK, kWarningShadowOffset, kWarningShadowBlur);
    return label;
}

ccx::CCxLabelNumber* CxHelper::createCountingLabel(float value, const char* font, engine::TextHAlignment hAlign) {
    if (ccx::CCxLabelNumber* label = ccx::CCxLabelNumber::create(value, font, hAlign, 0, engine::Vec2::ZERO)) {
        return label;
    }
    // The fallback is built by hand and belongs to this function until autorelease, which is why a
    // failed init is answered with delete; deleting null does nothing.
    auto* label = new (std::nothrow) ccx::CCxLabelNumber();
    if (!label || !label->init()) {
        delete label;
        return nullptr;
    }
    label->setHorizontalAlignment(hAlign);
    label->setValue(value, true);
    label->autorelease();
    return label;
}

engine::Sprite* CxHelper::createStageLabel() {
    engine::Sprite* caption = createSprite("gu_res_txt_stage.png");
    // The stage index counts from zero, so index 0 is shown as 1.
    engine::Label* number = createNumberLabel(static_cast<int>(CxGameEntity::m_thisGlobal.m_stageIndex + 1),
                                              engine::TextHAlignment::Center);
    if (!caption || !number) return nullptr;
    caption->setAnchorPoint(engine::Vec2(0, 0));
    caption->setScale(1.0f);
    caption->setColor(engine::Color3B::BLACK);
    number->setAnchorPoint(engine::Vec2(0.5f, 0));
    // The number is a child of the caption, so this is measured from the caption's lower left
    // corner and the number follows wherever the caption is put.
    number->setPosition(240, -8);
    number->setScale(1.40625f);
    // A fresh tilt between -10 and 10 degrees for each label: a draw of 0.75 gives 5.
    number->setRotation(random01() * 20.0f - 10.0f);
    number->setColor(engine::Color3B::BLACK);
    caption->addChild(number);
    return caption;
}

engine::Node* CxHelper::createBackPanel() {
    engine::Sprite* panel = createSprite("cu_panel_large.png");
    engine::Sprite* text = createSprite("gu_res_back_txt.png");
    engine::Node* node = engine::Node::create();
    if (!panel || !text || !node) return nullptr;
    // The anchor is a fraction of the content size, and a plain node has none of its own, so
    // without this line the centre anchor would not shift the panel.
    node->setContentSize(engine::Size(580, 342));
    node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    panel->setAnchorPoint(engine::Vec2(0, 0));
    // Brings a picture 620 wide to the node's width of 580, so this factor and the content size
    // have to change together.
    panel->setScale(0.9354838728904724f);  // 580 / 620
    node->addChild(panel, 0);
    text->setAnchorPoint(engine::Vec2(0, 0));
    node->addChild(text, 1);
    return node;
}

// A null frameName gives null, unlike a frame that cannot be found, which leaves an empty caption
// still carrying its number.
engine::Sprite* CxHelper::createValueLabel(const char* frameName, int value, const char* unit,
                                          const engine::Color3B& colour, float x) {
    engine::Sprite* caption = frameName ? createSprite(frameName) : nullptr;
    engine::Label* number = createNumberLabel(value, engine::TextHAlignment::Right);
    if (!caption || !number) return nullptr;
    caption->setAnchorPoint(engine::Vec2(0, 0.5f));
    caption->setColor(colour);
    number->setPosition(x, 0);
    // The right edge sits at x, so extra digits grow to the left and the unit's place at x + 10
    // does not depend on the value.
    number->setAnchorPoint(engine::Vec2(1, 0));
    number->setColor(colour);
    number->setScale(0.875f);
    caption->addChild(number);
    if (unit) {
        engine::Label* unitLabel = createBitmapLabel(kFont, unit, engine::TextHAlignment::Left);
        if (!unitLabel) return nullptr;
        unitLabel->setPosition(x + 10, 0);
        unitLabel->setAnchorPoint(engine::Vec2(0, 0.8f));
        unitLabel->setRotation(random01() * 30.0f);
        unitLabel->setColor(colour);
        unitLabel->setScale(0.5625f);
        caption->addChild(unitLabel);
    }
    return caption;
}

engine::Sprite* CxHelper::createNewSprite(float delay, const engine::Vec2& position, const std::function<void()>& done) {
    engine::Sprite* badge = createSprite("gu_res_new.png");
    if (!badge) return nullptr;
    badge->setPosition(position);
    badge->setRotation(random01() * 100.0f - 50.0f);
    badge->setScale(15.0f);
    // Keeps the badge invisible through the delay; otherwise it would be seen waiting at 15 times
    // its size.
    badge->setOpacity(0);
    // The three effects run side by side, and the callback follows once they are over: with a
    // delay of 1 s it comes after 1.8 s. The turn of 720 degrees is two full circles, so the badge
    // comes to rest at the random tilt it started with.
    badge->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::Spawn::create(engine::RotateBy::create(0.8f, 720), engine::ScaleTo::create(0.8f, 1.0f),
                              engine::FadeTo::create(0.8f, 255)),
        engine::CallFunc::create([done] {
            if (done) done();
        })));
    return badge;
}

engine::Layer* CxHelper::showCoverLayer(engine::Node* parent, int z, float duration) {
    if (!parent) return nullptr;
    ccx::CCxLayerTouchable* cover = ccx::CCxLayerTouchable::create();
    if (!cover) return nullptr;
    cover->m_touchAnywhere = true;
    cover->setTouchListenerEnabled(true);
    parent->addChild(cover, z);
    // The parent's reference keeps the cover alive, and this sequence gives it up, so a caller
    // must not use the returned pointer once the duration has passed.
    cover->runAction(engine::Sequence::create(engine::DelayTime::create(duration), engine::RemoveSelf::create()));
    return cover;
}

// Kinds 0 and 3 send the text, a line break and the long link; kind 1 does the same with the short
// link. Kind 2 sends the long link alone, yet still needs a text that is not null. Another kind
// with a text sends an empty message, and a null text goes to the bridge as null for every kind.
void CxHelper::sendSnsMsg(int kind, const char* text, engine::Image* image) {
    std::string message;
    if (text) {
        const ccx::CCxStringResource& strings = ccx::CCxStringResource::m_thisGlobal;
        switch (kind) {
            case 0:
            case 3:
                message = std::string(text) + "\n" + strings.getString("market_url_long_and");
                break;
            case 1:
                message = std::string(text) + "\n" + strings.getString("market_url_short_and");
                break;
            case 2:
                message = strings.getString("market_url_long_and");
                break;
            default:
                break;
        }
    }
    CxPlatformBridgeAbstruct* bridge = CxPlatformAccess::m_thisGlobal.m_bridge;
    // The characters belong to the local string, so the pointer is good only during the call; a
    // bridge that needs them later has to copy them.
    if (bridge) bridge->requestSendSnsMsg(kind, text ? message.c_str() : nullptr, image);
}

engine::ParticleSystemQuad* CxHelper::createParticleOnGrabCarton() {
    return createParticle(kParticleGrabCarton, kParticleGrabCarton.totalParticles);
}

engine::ParticleSystemQuad* CxHelper::createParticleOnHitCarton(float speed) {
    const float s = std::min(speed, kHitSpeedCap);
    // The count is settled before the emitter is made, since its capacity and emission rate both
    // come from it. A speed of 20 gives 5 plus a random 0 to 2, so 5 to 7 puffs; a speed of 4
    // gives 1, raised to 2 before the random part; the cap of 30 gives 7 to 9.
    const int count = std::clamp(static_cast<int>(std::floor(s * 0.25f)), 2, 8) + static_cast<int>(lrand48() % 3);
    engine::ParticleSystemQuad* p = createParticle(kParticleHitCarton, count);
    if (!p) return nullptr;
    const float size = s * 0.6f + kParticleHitCarton.startSize;
    // These calls replace what the recipe has just set. Life grows from 0.5 s at speed 8 to 1 s at
    // speed 16 and stays level outside that range.
    p->setLife(std::clamp(s * 0.0625f, 0.5f, 1.0f));
    p->setSpeed(s * 8.0f);
    // The spread is 40 percent of the base speed: a contact speed of 20 gives 160 with a variation
    // of 64.
    p->setSpeedVar(s * 8.0f * 0.4f);
    p->setStartSize(size);
    p->setStartSizeVar(size * 0.2f);
    return p;
}

engine::ParticleSystemQuad* CxHelper::createParticleOnResultSmoke() {
    return createParticle(kParticleResultSmoke, kParticleResultSmoke.totalParticles);
}

engine::ParticleSystemQuad* CxHelper::createParticleOnResultStar() {
    return createParticle(kParticleResultStar, kParticleResultStar.totalParticles);
}
