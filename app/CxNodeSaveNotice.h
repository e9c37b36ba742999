#pragma once
#include "engine/Node.h"

// The short notice that the progress could not be saved, in the look of the game's warnings (the
// title's warning about unreadable save data): the warning text (CxHelper::createWarningLabel) on a
// dark band across the top of the screen. It stays a few seconds, fades and removes itself.
class CxNodeSaveNotice : public engine::Node {
public:
    static constexpr int kTag = 31001;
    static constexpr int kZOrder = 10000;  // above every layer of every scene
    static constexpr float kShownSeconds = 4.0f;
    static constexpr float kFadeSeconds = 0.5f;
    // The text of the string table.
    static constexpr const char* kTextKey = "error_cant_save";

    static CxNodeSaveNotice* create();
    bool init() override;

    // Puts a new notice on the running scene (on the scene coming in, while a transition runs);
    // false when there is no scene to show it on or it cannot be made.
    static bool showOnRunningScene();

protected:
    CxNodeSaveNotice() = default;
};
