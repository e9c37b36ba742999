/*
 * Runs the physics play field from the first settling to the result. start() lets the stack come
 * to rest and opens play; update() then turns frame time into fixed world steps, and updatePlay()
 * counts the cartons and decides: no alien left leads to judging, a fallen normal carton to game
 * over, a judging that holds to game clear. After a game over the world goes on in slow motion;
 * when created, paused or cleared it stands still. The state gates touches, hit sounds and
 * stepping alike, and the owner learns of its changes through setState().
 */
#include "play/CxLayerVantoGame.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "app/CxHelper.h"
#include "ccx/CCxAudioManager.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsInterval.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/ProgressFromTo.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "physics/CxCarton.h"
#include "physics/CxCartonComment.h"
#include "physics/CxPhysicsUnits.h"
#include "play/data/HitSounds.h"

namespace {

// A fixed step keeps the physics independent of the frame rate.
constexpr float kStep = 1.0f / 60.0f;
// Longest frame time taken into account: at most 8 steps catch up after a stall.
constexpr float kMaxFrameTime = 0.125f;
// 120 steps of 1/60 s let the stack settle for 2 s of world time before it is first judged.
constexpr int kSettleSteps = 120;
constexpr int kSettleVelocityIterations = 16;
constexpr int kSettlePositionIterations = 2;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// After a game over every 1/60 s of real time advances the world by 1/300 s.
constexpr float kSlowMotionStep = 1.0f / 300.0f;
// Has to stay kSlowMotionStep / kStep, (1/300) / (1/60) = 0.2, or the bodies' ticks drift from the
// world's time.
constexpr float kSlowMotionRate = 0.2f;
// Bodies more than this far below the bottom of the layer's parent have left the field, metres.
constexpr float kKillLineBelowParent = 2.0f;
// Play time between two hit sounds, seconds.
constexpr float kHitSoundGap = 0.03f;
constexpr size_t kCartonBatchCapacity = 120;
constexpr float kDegreesPerRadian = 57.2957763671875f;

// The judging gauge.
constexpr float kJudgeShowDelay = 0.5f;
constexpr float kGaugeDelay = 0.5f;
constexpr float kGaugeDuration = 5.0f;
constexpr float kGaugeHold = 0.2f;
// Two tints in a row fill the gauge's run: 2 * 2.5 s = kGaugeDuration.
constexpr float kGaugeTintDuration = 2.5f;

}  // namespace

CxLayerVantoGame* CxLayerVantoGame::create() {
    CxLayerVantoGame* layer = new (std::nothrow) CxLayerVantoGame();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool CxLayerVantoGame::init() {
    if (!CxLayerB2WorldTouch::init()) return false;
    m_cartonBatch = engine::SpriteBatchNode::create("game_carton.png", kCartonBatchCapacity);
    m_commentLayer = engine::Layer::create();
    m_touchPinSprite = CxHelper::createSprite("gu_joint_touch_pin.png");
    m_cartonPinSprite = CxHelper::createSprite("gu_joint_carton_pin.png");
    m_jointLineSprite = CxHelper::createSprite("gu_joint_line.png");
    // All five are checked before one is added, as the other methods use them without a null
    // check.
    if (!m_cartonBatch || !m_commentLayer || !m_touchPinSprite || !m_cartonPinSprite || !m_jointLineSprite) {
        return false;
    }
    addChild(m_cartonBatch, kCartonBatchZOrder);
    addChild(m_commentLayer, kCommentZOrder);
    setJointSpritesVisible(false);
    addChild(m_touchPinSprite, kTouchPinZOrder);
    addChild(m_cartonPinSprite, kCartonPinZOrder);
    addChild(m_jointLineSprite, kJointLineZOrder);
    return true;
}

void CxLayerVantoGame::onEnter() {
    CxLayerB2WorldTouch::onEnter();
    // Frames arrive from here on, but update() does nothing before start() has set the playing
    // state.
    scheduleUpdate();
}

void CxLayerVantoGame::addSpriteBody(CxSpriteBody* body, int zOrder) {
    if (!body) return;
    m_spriteBodies.push_back(body);
    // Each body is listed in m_spriteBodies, but only cartons enter m_cartons, the list that
    // updatePlay() counts. They are drawn through the batch, so they have to use its texture.
    if (auto* carton = dynamic_cast<CxCarton*>(body)) {
        m_cartons.push_back(carton);
        m_cartonBatch->addChild(body, zOrder);
    } else {
        addChild(body, zOrder);
    }
}

void CxLayerVantoGame::addComment(CxCartonComment* comment) {
    if (!comment) return;
    // A comment that would cross one still on the field, or run out of the window, is left unsaid:
    // a crowd of talking aliens stays readable, and no comment is cut at the window's edge.
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const engine::Vec2 low = m_commentLayer->convertToNodeSpace(engine::Vec2::ZERO);
    const engine::Vec2 high = m_commentLayer->convertToNodeSpace(engine::Vec2(win.width, win.height));
    const engine::Rect& path = comment->getPath();
    // The window's corners were converted into the comment layer's space, so they can be compared
    // with the path, the whole area the comment will cross and not just its starting place.
    bool said = path.getMinX() >= low.x && path.getMaxX() <= high.x && path.getMinY() >= low.y && path.getMaxY() <= high.y;
    // The cast is unchecked: nothing but comments may be added to this layer.
    for (engine::Node* child : m_commentLayer->getChildren()) {
        said = said && !static_cast<CxCartonComment*>(child)->getPath().intersectsRect(path);
    }
    if (said) {
        m_commentLayer->addChild(comment);
    } else {
        // A rejected comment gets no parent, so actions already started on it are ended here.
        comment->stopAllActions();
    }
}

void CxLayerVantoGame::hideComments() {
    // Hides the whole layer, so comments added later stay unseen too.
    m_commentLayer->setVisible(false);
}

void CxLayerVantoGame::setState(int state) {
    // The state is stored before the listener is called, so the listener reads the new one.
    m_state = state;
    if (m_onChangedState) m_onChangedState(this);
}

void CxLayerVantoGame::start() {
    if (m_state != kStateCreated) return;
    // The state is still kStateCreated here, so BeginContact() makes no sounds or sparks while the
    // stack settles.
    for (int i = 0; i < kSettleSteps; ++i) stepWorld(kStep, kSettleVelocityIterations, kSettlePositionIterations);
    // Sprites catch up with the settled bodies before these are told they are ready; only then
    // does play open.
    callBodys_updateTransformByBody();
    callBodys_onAfterReady();
    setState(kStatePlaying);
}

float CxLayerVantoGame::getKillLineY() const {
    // Moving the layer up lowers the line in world coordinates by the same distance, so it stays
    // put in the parent. A layer raised by 3 m gives -2 - 3 = -5.
    return -kKillLineBelowParent - getPositionY() / kPixelsPerMetre;
}

void CxLayerVantoGame::pause() {
    if (m_state != kStatePlaying) return;
    // The grip is let go, so after resume() the player has to grab again.
    destroyTouchJoint();
    setState(kStatePaused);
}

void CxLayerVantoGame::resume() {
    // Only a paused game resumes; one that has ended stays ended.
    if (m_state != kStatePaused) return;
    setState(kStatePlaying);
}

void CxLayerVantoGame::update(float dt) {
    const float d = std::min(dt, kMaxFrameTime);
    switch (m_state) {
        case kStatePlaying:
            // Play time stands still in judging and pauses; the gap between hit sounds is measured
            // in it.
            m_playTime += d;
            updatePlay(d);
            break;
        case kStateJudging:
            updatePlay(d);
            break;
        case kStateGameOver:
            updateSlowMotion(d);
            break;
        default:
            break;
    }
}

void CxLayerVantoGame::updatePlay(float dt) {
    m_stepTime += dt;
    // Time left over is carried to the next frame: a 20 ms frame makes one step of 16.7 ms and
    // keeps 3.3 ms.
    while (m_stepTime >= kStep) {
        stepWorld(kStep, kVelocityIterations, kPositionIterations);
        m_stepTime -= kStep;
    }
    callBodys_updateTransformByBody();
    updateTouchJointSprite();

    const float killY = getKillLineY();
    // Destroying a body in Box2D destroys its joints as well and would leave m_touchJoint
    // dangling, so a held carton stays in play below the line until it is let go.
    const b2Body* held = m_touchJoint ? m_touchJoint->GetBodyB() : nullptr;
    int aliens = 0;
    int awake = 0;
    int dropped = 0;
    for (CxCarton* carton : m_cartons) {
        b2Body* body = carton->m_body;
        if (body && body->GetPosition().y < killY && body != held) {
            carton->m_state = CxCarton::kStateOut;
            carton->setVisible(false);
            // The carton drops its pointer before the body is destroyed. This runs after the steps
            // because Box2D does not allow destroying bodies during one.
            carton->setBody(nullptr);
            m_world->DestroyBody(body);
            body = nullptr;
        }
        if (carton->getGroup() == CxCarton::kGroupAlien) {
            // An alien leaves this count by falling out or by any other change of its state.
            if (carton->m_state == CxCarton::kStateInPlay) ++aliens;
        } else if (carton->getGroup() == CxCarton::kGroupNormal) {
            if (body && body->IsAwake()) ++awake;
            // The out state persists, so a carton lost earlier is found again on each pass.
            if (carton->m_state == CxCarton::kStateOut) ++dropped;
        }
    }

    if (aliens != m_alienCount) {
        m_alienCount = aliens;
        if (m_onChangedCarton) m_onChangedCarton(this);
    }

    // The loss is tested first: if the last alien and a normal carton fall in the same frame, the
    // game is over.
    if (dropped > 0) {
        goGameOver();
    } else if (m_state == kStateJudging) {
        // Once every normal carton sleeps the stack can no longer fall by itself, so the clear
        // need not wait for the gauge.
        if (aliens == 0 && awake == 0) goGameClear();
    } else if (m_state == kStatePlaying) {
        if (aliens == 0) goGameJudge();
    }

    callBodys_updateOnTick(dt);
}

void CxLayerVantoGame::updateSlowMotion(float dt) {
    m_stepTime += dt;
    while (m_stepTime >= kStep) {
        // One real second makes 60 of these steps, 0.2 s of world time. Nothing is counted any
        // more, since the result stands.
        stepWorld(kSlowMotionStep, kVelocityIterations, kPositionIterations);
        m_stepTime -= kStep;
    }
    callBodys_updateTransformByBody();
    callBodys_updateOnTick(dt * kSlowMotionRate);
}

void CxLayerVantoGame::goGameJudge() {
    if (m_state != kStatePlaying) return;
    setState(kStateJudging);
    // Released after the state change, so the joint listener already sees the judging state.
    destroyTouchJoint();
    callBodys_onBeforeJudge();
    if (m_judgeNode) return;
    m_judgeNode = createJudgeNode();
    addChild(m_judgeNode, kJudgeZOrder);
}

engine::Node* CxLayerVantoGame::createJudgeNode() {
    engine::Node* node = engine::Node::create();
    node->setPosition(0, 100);
    node->setVisible(false);
    node->runAction(engine::Sequence::create(engine::DelayTime::create(kJudgeShowDelay), engine::Show::create()));

    if (engine::Sprite* caption = CxHelper::createSprite("gu_txt_judge.png")) {
        caption->setPosition(0, 0);
        node->addChild(caption, 2);
    }

    // The timer draws the gauge picture with the colour of the hidden sprite, which the tints change.
    engine::Sprite* gauge = CxHelper::createSprite("gu_prog.png");
    engine::ProgressTimer* timer = engine::ProgressTimer::create(gauge);
    // Without the timer there is no timed clear; judging then ends only through updatePlay().
    if (!timer) return node;
    timer->setPosition(0, 0);
    timer->setRotation(45);
    timer->setScale(1.5f);
    node->addChild(timer, 1);
    // Judging that is not decided earlier is cleared after 0.5 + 5.0 + 0.2 = 5.7 s.
    timer->runAction(engine::Sequence::create(
        engine::DelayTime::create(kGaugeDelay),
        engine::Spawn::create(engine::RotateBy::create(kGaugeDuration, 180),
                              engine::ProgressFromTo::create(kGaugeDuration, 0, 100)),
        engine::DelayTime::create(kGaugeHold), engine::CallFunc::create([this] {
            if (m_state == kStateJudging) goGameClear();
        })));

    gauge->setVisible(false);
    // Though hidden, the sprite has to be in the tree for its tint actions to run. It goes from
    // red to yellow at half time and green at the end.
    node->addChild(gauge, 3);
    gauge->setColor(engine::Color3B(200, 0, 0));
    gauge->runAction(engine::Sequence::create(engine::DelayTime::create(kGaugeDelay),
                                              engine::TintTo::create(kGaugeTintDuration, engine::Color3B(200, 200, 0)),
                                              engine::TintTo::create(kGaugeTintDuration, engine::Color3B(0, 255, 40))));
    return node;
}

void CxLayerVantoGame::goGameOver() {
    endGame(kStateGameOver);
}

void CxLayerVantoGame::goGameClear() {
    endGame(kStateGameClear);
}

void CxLayerVantoGame::endGame(int state) {
    // The first result stands: a clear cannot replace a game over, nor the reverse. The listener
    // is called before the joint and the gauge are gone.
    if (m_state != kStatePlaying && m_state != kStateJudging) return;
    setState(state);
    destroyTouchJoint();
    if (m_judgeNode) {
        removeChild(m_judgeNode, true);
        m_judgeNode = nullptr;
    }
}

bool CxLayerVantoGame::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (m_state != kStatePlaying) return false;
    const bool grabbed = CxLayerB2WorldTouch::onTouchBegan(touch, event);
    if (grabbed) {
        ++m_grabCount;
        // Places the pins and line at once, without waiting for the next frame.
        updateTouchJoint();
        updateTouchFxSprite();
        ccx::CCxAudioManager::m_thisGlobal.playEffect("se_f01.mp3", false);
    }
    return grabbed;
}

void CxLayerVantoGame::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    CxLayerB2WorldTouch::onTouchMoved(touch, event);
    updateTouchJoint();
}

void CxLayerVantoGame::destroyTouchJoint() {
    CxLayerB2WorldTouch::destroyTouchJoint();
    setJointSpritesVisible(false);
    // Told on every call, even when no joint was held, as on a pause without a grip.
    if (m_onChangedTouchJoint) m_onChangedTouchJoint(this);
}

void CxLayerVantoGame::updateTouchJoint() {
    if (!m_touchJoint) return;
    setJointSpritesVisible(true);
    updateTouchJointSprite();
    if (m_onChangedTouchJoint) m_onChangedTouchJoint(this);
}

// Called on each play frame as well, because the carton swings while the finger rests. Unlike
// updateTouchJoint() it does not notify the listener.
void CxLayerVantoGame::updateTouchJointSprite() {
    if (!m_touchJoint) return;
    m_touchPinSprite->setVisible(true);
    m_touchPinSprite->setPosition(m_touchPos);

    const b2Vec2 anchor = m_touchJoint->GetAnchorB();
    const engine::Vec2 a(anchor.x * kPixelsPerMetre, anchor.y * kPixelsPerMetre);
    m_cartonPinSprite->setVisible(true);
    m_cartonPinSprite->setPosition(a);
    m_jointLineSprite->setPosition(a);
    // Anchored at the middle of its lower end, the line turns about the carton pin and stretches
    // toward the finger.
    m_jointLineSprite->setAnchorPoint(engine::Vec2(0.5f, 0));

    // The direction from the carton pin to the finger, clockwise from straight up. With the finger
    // on the pin there is none: the sprites keep their last direction.
    const float dx = m_touchPos.x - a.x;
    const float dy = m_touchPos.y - a.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    float angle = m_cartonPinSprite->getRotation();
    if (len > 0) {
        // acos() gives 0 to 180 degrees and the sign of dx picks the side: dx -3, dy 4 has length
        // 5, acos(0.8) is about 36.9, so the angle is -36.9. The clamp keeps a rounding error from
        // turning into NaN.
        angle = std::acos(std::clamp(dy / len, -1.0f, 1.0f)) * kDegreesPerRadian;
        if (dx < 0) angle = -angle;
    }
    m_touchPinSprite->setRotation(angle + 180);
    m_cartonPinSprite->setRotation(angle);
    m_jointLineSprite->setRotation(angle);
    const float lineHeight = m_jointLineSprite->getContentSize().height;
    // A line picture 20 high is scaled by 2.5 to span 50.
    m_jointLineSprite->setScaleY(lineHeight > 0 ? len / lineHeight : 0);
}

void CxLayerVantoGame::updateTouchFxSprite() {
    if (!m_touchJoint) return;
    engine::ParticleSystemQuad* fx = CxHelper::createParticleOnGrabCarton();
    if (!fx) return;
    fx->setPosition(m_touchPos);
    addChild(fx, kGrabFxZOrder);
}

void CxLayerVantoGame::setJointSpritesVisible(bool visible) {
    m_touchPinSprite->setVisible(visible);
    m_cartonPinSprite->setVisible(visible);
    m_jointLineSprite->setVisible(visible);
}

void CxLayerVantoGame::BeginContact(b2Contact* contact) {
    // The gap holds back sparks as well as sounds. Play time advances once per frame, so after one
    // sound further contacts in the same frame are skipped.
    if (m_state != kStatePlaying || !(m_playTime > m_lastHitSoundTime + kHitSoundGap)) return;
    b2Body* bodyA = contact->GetFixtureA()->GetBody();
    b2Body* bodyB = contact->GetFixtureB()->GetBody();
    // The relative speed of the two bodies' centres; spin at the point of contact is not included.
    const float v = (bodyA->GetLinearVelocity() - bodyB->GetLinearVelocity()).Length();

    if (v > kHitSoundMinSpeed) {
        for (const HitSound& sound : kHitSounds) {
            // The first entry exceeded wins, so the table has to run from the fastest speed to the
            // slowest.
            if (v > sound.speed) {
                ccx::CCxAudioManager::m_thisGlobal.playEffect(sound.file, false);
                break;
            }
        }
        m_lastHitSoundTime = m_playTime;
    }

    if (v > kHitSparkMinSpeed) {
        // Box2D stores the points of a face manifold in the frame of the other body: for face A in
        // body B's, for face B in body A's. The transform chosen here brings them to world metres.
        const b2Manifold* manifold = contact->GetManifold();
        const b2Transform& xf =
            manifold->type == b2Manifold::e_faceA ? bodyB->GetTransform() : bodyA->GetTransform();
        for (int i = 0; i < manifold->pointCount; ++i) {
            engine::ParticleSystemQuad* spark = CxHelper::createParticleOnHitCarton(v);
            if (!spark) continue;
            const b2Vec2 p = b2Mul(xf, manifold->points[i].localPoint);
            spark->setPosition(p.x * kPixelsPerMetre, p.y * kPixelsPerMetre);
            addChild(spark, kSparkZOrder);
        }
    }
}

void CxLayerVantoGame::visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) {
    // While the flag is set the normal scene pass skips the layer, and only visitToTexture() draws
    // it; with the flag clear it is the other way round, so one pass cannot repeat the other.
    if (!m_isRenderToTexture) CxLayerB2WorldTouch::visit(renderer, parentTransform, parentFlags);
}

void CxLayerVantoGame::visitToTexture(engine::Renderer* renderer, const engine::Mat4& parentTransform,
                                      uint32_t parentFlags) {
    if (m_isRenderToTexture) CxLayerB2WorldTouch::visit(renderer, parentTransform, parentFlags);
}
