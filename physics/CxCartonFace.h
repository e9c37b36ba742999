#pragma once
#include "physics/data/CartonCharacters.h"

namespace engine {
class Sprite;
}
class CxCarton;

// The face script of one carton: plays random animations of the carton's character, each a list of
// commands that change the face sprite or emit a comment, for as long as the carton is ticked.
// Without a character (normal cartons) it does nothing.
class CxCartonFace {
public:
    static constexpr int kFaceTag = 70001;  // tag of the face sprite among the carton's children

    explicit CxCartonFace(CxCarton* carton) : m_carton(carton) {}
    CxCartonFace(const CxCartonFace&) = delete;
    CxCartonFace& operator=(const CxCartonFace&) = delete;

    // Picks the character at random; no animation is selected yet.
    void selectChar();
    // Picks one of the character's animations at random; when a command is running, the new
    // animation takes over from its first command with the time reset.
    void selectAnim();
    // Runs the first command of the selected animation.
    void startAnim();
    // Advances the running command by `dt` seconds; every command whose duration has passed hands
    // over to the one its control names, in the same call, so zero-length commands run together.
    void updateOnTick(float dt);
    void runCommand(unsigned kind, const char* argument);
    // Shows the face frame; a null name, the name already shown or a frame not in the cache changes
    // nothing.
    void changeFace(const char* frameName);
    // Emits the comment into the carton's game layer (none before the carton is in one); the
    // comment count advances either way.
    void generateComment(const char* key);

    const CxAnimChar* m_animChar = nullptr;
    const CxAnimEntry* m_anim = nullptr;
    const CxAnimCommand* m_animCommand = nullptr;  // null: no command runs
    float m_animTime = 0;                          // seconds spent in the running command
    int m_commentCount = 0;
    engine::Sprite* m_faceSprite = nullptr;  // child of the carton, made by the first face shown
    const char* m_faceName = nullptr;

private:
    CxCarton* m_carton;  // the owner
};

// One of the characters, chosen with equal probability from the C library generator.
const CxAnimChar* getAnimCharWithRandom();
