#pragma once
#include <functional>
#include <vector>

#include "physics/CxLayerB2WorldTouch.h"

namespace engine {
class Layer;
class Node;
class Sprite;
class SpriteBatchNode;
}  // namespace engine

class CxCarton;
class CxCartonComment;

// Runs one stage: holds its world with barriers and cartons, lets the player grab alien cartons and
// throw them, plays hit sounds and sparks, takes cartons that fell off the field out of play and
// decides the outcome. A normal carton off the field loses the stage; once no alien is left in play
// the stage is judged and cleared when every normal carton rests, or when the judging gauge has run.
// The owning scene hears of state changes, of the alien count and of the finger's joint.
class CxLayerVantoGame : public CxLayerB2WorldTouch {
public:
    enum State {
        kStateCreated = 0,
        kStatePlaying = 1,
        kStatePaused = 2,
        kStateJudging = 3,
        kStateGameOver = 4,
        kStateGameClear = 5,
    };
    using Notice = std::function<void(engine::Node*)>;

    static constexpr int kCartonBatchZOrder = 200;
    static constexpr int kCommentZOrder = 500;
    static constexpr int kSparkZOrder = 400;
    static constexpr int kJointLineZOrder = 501;
    static constexpr int kTouchPinZOrder = 502;
    static constexpr int kCartonPinZOrder = 503;
    static constexpr int kJudgeZOrder = 504;
    static constexpr int kGrabFxZOrder = 504;

    static CxLayerVantoGame* create();

    bool init() override;
    // Starts grabbing and the per-frame update.
    void onEnter() override;
    void update(float dt) override;
    void visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) override;
    // Draws the layer only while the scene renders it into its texture.
    void visitToTexture(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags);

    // Cartons go into the carton batch, everything else onto the layer. Ignores null.
    void addSpriteBody(CxSpriteBody* body, int zOrder) override;
    // Adds the comment to the comment layer, unless its path crosses that of one already there or
    // leaves the window.
    void addComment(CxCartonComment* comment) override;
    // The comments are no longer drawn (the result or failed screen has come over the field).
    void hideComments();

    void setState(int state);
    // Settles the filled stage with 120 fixed steps and starts play; only once.
    void start();
    // The world y, metres, under which a carton has left the field: 2 m under the bottom of the
    // layer's parent.
    float getKillLineY() const;
    // Playing ⇄ paused. Only the state changes: the update and the actions keep running.
    void pause() override;
    void resume() override;
    void goGameJudge();
    void goGameOver();
    void goGameClear();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void destroyTouchJoint() override;
    void updateTouchJoint();
    void updateTouchJointSprite();
    void updateTouchFxSprite();

    void BeginContact(b2Contact* contact) override;

    engine::SpriteBatchNode* m_cartonBatch = nullptr;
    std::vector<CxCarton*> m_cartons;  // the sprite bodies that are cartons, in the order added
    engine::Layer* m_commentLayer = nullptr;
    engine::Node* m_judgeNode = nullptr;
    engine::Sprite* m_touchPinSprite = nullptr;
    engine::Sprite* m_cartonPinSprite = nullptr;
    engine::Sprite* m_jointLineSprite = nullptr;
    bool m_isRenderToTexture = false;
    Notice m_onChangedState;
    Notice m_onChangedCarton;
    Notice m_onChangedTouchJoint;
    int m_state = kStateCreated;
    float m_stepTime = 0;
    int m_alienCount = 0;
    float m_playTime = 0;
    int m_grabCount = 0;
    float m_lastHitSoundTime = 0;

protected:
    CxLayerVantoGame() = default;

private:
    // Steps the world, follows the bodies, takes fallen cartons out of play and judges.
    void updatePlay(float dt);
    // After a game over: the world at one fifth of real time.
    void updateSlowMotion(float dt);
    void setJointSpritesVisible(bool visible);
    // The gauge of the judging: clears the stage when it has run full.
    engine::Node* createJudgeNode();
    void endGame(int state);
};
