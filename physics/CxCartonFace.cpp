/*
 * Plays a character's command lists on one carton. The calls build on each other: selectChar, then
 * selectAnim, then startAnim, after which updateOnTick moves from command to command and picks new
 * animations when a list asks for one. Each command entered goes through runCommand, which swaps
 * the face sprite or emits a comment into the layer.
 */
#include "physics/CxCartonFace.h"

#include <cstdlib>
#include <cstring>

#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "physics/CxCarton.h"
#include "physics/CxCartonComment.h"
#include "physics/CxLayerB2World.h"

namespace {

const char* const kCommentFont = "font_01.fnt";
constexpr float kCommentKerning = -10.0f;
constexpr float kCommentScale = 0.375f;

// A number in [0, 1) from the C library generator.
double random01() {
    return lrand48() / 2147483648.0;
}

}  // namespace

const CxAnimChar* getAnimCharWithRandom() {
    const size_t index = static_cast<size_t>(random01() * kCartonCharacterCount) % kCartonCharacterCount;
    return &kCartonCharacters[index];
}

void CxCartonFace::selectChar() {
    m_animChar = getAnimCharWithRandom();
    m_anim = nullptr;
    m_animCommand = nullptr;
    m_animTime = 0;
}

void CxCartonFace::selectAnim() {
    if (!m_animChar || m_animChar->count == 0) return;
    uint32_t index = static_cast<uint32_t>(random01() * m_animChar->count);
    // Keeps the index inside the table should the product ever reach the count.
    if (index >= m_animChar->count) index = 0;
    m_anim = &m_animChar->entries[index];
    // Before startAnim no command runs, so only the selection changes; during a tick the new list
    // takes over at once. Time left over from the old command is dropped here, while next and
    // restart keep it.
    if (m_animCommand) {
        m_animCommand = m_anim->commands;
        m_animTime = 0;
    }
}

void CxCartonFace::startAnim() {
    if (!m_anim) return;
    m_animCommand = m_anim->commands;
    m_animTime = 0;
    runCommand(m_animCommand->kind, m_animCommand->argument);
}

void CxCartonFace::updateOnTick(float dt) {
    if (!m_animCommand) return;
    m_animTime += dt;
    // The loop ends: every list of the tables takes some time before it hands over to a new animation.
    while (m_animCommand && m_animTime >= m_animCommand->duration) {
        // Carries the surplus over: with durations 0.5, 0 and 1, a tick of 0.6 from the start
        // leaves 0.1, runs the second and third commands, and stops 0.1 into the third.
        m_animTime -= m_animCommand->duration;
        switch (m_animCommand->control) {
            case kAnimControlNext:
                // No bound is checked, so the last command of a list must carry another control.
                ++m_animCommand;
                break;
            case kAnimControlRestart:
                m_animCommand = m_anim->commands;
                break;
            case kAnimControlNewAnim:
                selectAnim();
                break;
            default:  // kAnimControlStop
                m_animCommand = nullptr;
                break;
        }
        if (m_animCommand) runCommand(m_animCommand->kind, m_animCommand->argument);
    }
}

void CxCartonFace::runCommand(unsigned kind, const char* argument) {
    if (kind == kAnimKindFace) {
        changeFace(argument);
    } else if (kind == kAnimKindComment) {
        generateComment(argument);
    }
}

void CxCartonFace::changeFace(const char* frameName) {
    if (!frameName) return;
    // The pointer test is a shortcut; strcmp catches the same name stored at another address.
    if (m_faceName && (m_faceName == frameName || std::strcmp(m_faceName, frameName) == 0)) return;
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame) return;
    if (m_faceSprite) {
        m_faceSprite->setSpriteFrame(frame);
    } else {
        m_faceSprite = engine::Sprite::createWithSpriteFrame(frame);
        if (!m_faceSprite) return;
        // The face is centred once, from the carton's current size, so the carton needs its
        // picture before the first face.
        const engine::Size& size = m_carton->getContentSize();
        m_faceSprite->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        m_carton->addChild(m_faceSprite, 0, kFaceTag);
    }
    // Keeps the pointer, not a copy, so the name must outlive its use here.
    m_faceName = frameName;
}

void CxCartonFace::generateComment(const char* key) {
    CxLayerB2World* layer = m_carton->m_gameLayer;
    if (layer) {
        engine::Vec2 position = m_carton->getPosition();
        // The carton's position is in its parent's space; going through world space gives the
        // layer's coordinates.
        if (engine::Node* parent = m_carton->getParent()) {
            position = layer->convertToNodeSpace(parent->convertToWorldSpace(position));
        }
        const CxCartonComment::meta meta = {
            key, kCommentFont, m_anim ? int(m_anim->style) : int(kCommentEmit), static_cast<unsigned>(m_commentCount),
            static_cast<unsigned>(lrand48()), kCommentKerning, kCommentScale, position.x, position.y,
        };
        if (CxCartonComment* comment = CxCartonComment::create(&meta)) layer->addComment(comment);
    }
    ++m_commentCount;
}
