#pragma once
#include <functional>
#include <string>

#include "engine/Color.h"
#include "engine/Label.h"
#include "engine/Math.h"

namespace engine {
class Image;
class Layer;
class Node;
class ParticleSystemQuad;
class Sprite;
}  // namespace engine

namespace ccx {
class CCxLabelNumber;
}

class CxScene;

// Helpers every screen shares: the Japanese file-name rule, the two scene switches, the pictures and
// labels that stand in empty for missing content, ready-made display nodes, the input-blocking
// cover, the sharing message and the game's particle effects. Every node comes back under the
// engine's reference counting.
class CxHelper {
public:
    // `name` as is, or on a Japanese device with "-ja" before the extension (at the end when the
    // name has no extension in its last path part).
    static std::string getLocalizedFileName(const char* name);
    static bool isJapanese();

    // Fades through black in 0.5 s to `next`, telling the running game scene first. False for null.
    static bool replaceScene(CxScene* next);
    // The same with `next` sliding in from the right in 0.7 s: going on to the next stage.
    static bool replaceNextStage(CxScene* next);

    // The sprite of the frame `frameName`. Without the frame (its atlas missing or damaged, which the
    // engine reports) an empty sprite stands in for it: the screen is built without the picture
    // rather than not at all. Null only when no sprite can be made.
    static engine::Sprite* createSprite(const std::string& frameName);
    // A label of `text` in the bitmap font `font`; without the font, an empty label that holds the
    // text and draws nothing (as createSprite).
    static engine::Label* createBitmapLabel(const std::string& font, const std::string& text,
                                            engine::TextHAlignment hAlign = engine::TextHAlignment::Left,
                                            float maxLineWidth = 0);
    // A label of `text` in a system font; without any system font, an empty label as above.
    static engine::Label* createSystemLabel(const std::string& text, const std::string& fontName, float size,
                                            const engine::Size& dimensions = engine::Size::ZERO,
                                            engine::TextHAlignment hAlign = engine::TextHAlignment::Left,
                                            engine::TextVAlignment vAlign = engine::TextVAlignment::Top);

    // The game's warning text (the unreadable save data, the save that could not be written): red
    // system-font text with a dark shadow, centred in a box of `box` design units, anchored at its
    // centre; an empty label without any system font (as createSystemLabel).
    static engine::Label* createWarningLabel(const std::string& text, const engine::Size& box);
    // A counting number label (ccx::CCxLabelNumber) showing `value` in the bitmap font `font`;
    // without the font, one that holds and counts the number but draws nothing (as createSprite).
    static ccx::CCxLabelNumber* createCountingLabel(float value, const char* font, engine::TextHAlignment hAlign);

    // The "stage" caption with the current stage number.
    static engine::Sprite* createStageLabel();
    // The 580 × 342 panel behind result texts, anchored at its centre.
    static engine::Node* createBackPanel();
    // A captioned number, right-aligned at x, with an optional unit after it; all in `colour`.
    static engine::Sprite* createValueLabel(const char* frameName, int value, const char* unit,
                                            const engine::Color3B& colour, float x);
    // The new-record badge: after `delay` it spins in from a large size and fades in over 0.8 s,
    // then calls `done`.
    static engine::Sprite* createNewSprite(float delay, const engine::Vec2& position, const std::function<void()>& done);
    // A transparent layer on `parent` at z that claims every touch and removes itself after
    // `duration` seconds. Null for a null parent.
    static engine::Layer* showCoverLayer(engine::Node* parent, int z, float duration);

    // Builds the sharing message for the target `kind` from `text` and the store links and hands it
    // to the platform bridge, when there is one.
    static void sendSnsMsg(int kind, const char* text, engine::Image* image);

    static engine::ParticleSystemQuad* createParticleOnGrabCarton();
    // Grows with the contact speed (m/s, capped at 30): more, larger, faster, longer-lived puffs.
    static engine::ParticleSystemQuad* createParticleOnHitCarton(float speed);
    static engine::ParticleSystemQuad* createParticleOnResultSmoke();
    static engine::ParticleSystemQuad* createParticleOnResultStar();
};
