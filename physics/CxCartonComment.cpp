/*
 * Makes a short-lived rimmed label that starts beside a point, moves for two phases and then
 * removes itself from its parent. create() settles the text, kerning, colour and rim before the
 * motion starts, because the path is measured from the finished label. The caller's index and
 * random number choose colour and direction, and fresh random draws vary the rest. The measured
 * rectangle covers the whole motion, so it needs no update while the label moves.
 */
#include "physics/CxCartonComment.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <cstdlib>
#include <string>

#include "ccx/CCxStringResource.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsInterval.h"
#include "engine/Random.h"
#include "physics/data/CartonCharacters.h"

namespace {

const engine::Color3B kCommentColors[] = {
    {0, 0, 0}, {160, 0, 0}, {0, 100, 0}, {0, 40, 160}, {200, 60, 0}, {100, 0, 160}, {160, 0, 100},
};
// Neighbours in this order lie at least 45 degrees apart, the wrap to the start included, so two
// emits in a row stay apart although each adds up to 30 random degrees.
const float kEmitDirections[] = {-60.0f, 0.0f, 60.0f, -30.0f, 30.0f, -15.0f};

// The light rim laid under every comment (kHaloFont): the seven dark colours read on every backdrop.
// A comment whose rim cannot load is shown without.
constexpr int kHaloZ = -1;
const engine::Color3B kHaloColor(255, 255, 255);

constexpr float kPhase = 1.0f;  // seconds; a comment runs two phases
constexpr float kEmitMove = 20.0f;
constexpr float kShotMove = 25.0f;
constexpr float kRiseMove = 25.0f;

float radians(float degrees) {
    return degrees * 3.14159265358979f / 180.0f;
}

// The smallest upright box holding all the points.
engine::Rect boundsOf(std::initializer_list<engine::Vec2> points) {
    float x0 = points.begin()->x, y0 = points.begin()->y, x1 = x0, y1 = y0;
    for (const engine::Vec2& p : points) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return engine::Rect(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace

CxCartonComment* CxCartonComment::create(const meta* m) {
    if (!m || !m->key || !m->font) return nullptr;
    if (m->style != kCommentEmit && m->style != kCommentShot && m->style != kCommentRise) return nullptr;
    const std::string text = ccx::CCxStringResource::m_thisGlobal.getString(m->key);
    if (text.empty()) return nullptr;

    auto* comment = new (std::nothrow) CxCartonComment();
    if (!comment || !comment->init() || !comment->setBitmapFontFile(m->font)) {
        // Not yet autoreleased, so it is deleted by hand; deleting null after a failed allocation
        // does nothing.
        delete comment;
        return nullptr;
    }
    comment->setHorizontalAlignment(engine::TextHAlignment::Left);
    comment->setMaxLineWidth(0);
    // The kerning first, while the label is still empty: the text is then laid out once.
    comment->setAdditionalKerning(m->kerning);
    comment->setString(text);
    // From here the pool releases the comment, so a caller must add it to a parent or retain it to
    // keep it.
    comment->autorelease();
    comment->setColor(colorForRandom(m->random));
    comment->addHalo(text, m->kerning);
    comment->startMotion(*m);
    return comment;
}

void CxCartonComment::addHalo(const std::string& text, float kerning) {
    engine::Label* halo = engine::Label::createWithBitmapFont(kHaloFont, "");
    if (!halo) return;
    // Same kerning and text as the label, or the rim's glyphs would drift away from the letters
    // they surround.
    halo->setAdditionalKerning(kerning);
    halo->setString(text);
    halo->setAnchorPoint(engine::Vec2(0, 0));
    halo->setPosition(0, 0);
    halo->setColor(kHaloColor);
    addChild(halo, kHaloZ);
    m_halo = halo;
    // The rim fades with the comment (a label passes its opacity on) but keeps its own colour.
    setCascadeColorEnabled(false);
}

engine::Color3B CxCartonComment::colorForRandom(unsigned random) {
    // The divisor must match the table's length: 9 gives entry 2, the dark green.
    return kCommentColors[random % 7];
}

float CxCartonComment::emitDirection(unsigned index) {
    return kEmitDirections[index % 6];
}

void CxCartonComment::measurePath(const engine::Vec2& travel, float tiltDegrees) {
    // The label's rectangle, and the rim's glyphs where they reach past it.
    const engine::Size size = getContentSize();
    float x0 = 0, y0 = 0, x1 = size.width, y1 = size.height;
    if (m_halo) {
        const engine::Rect& rim = m_halo->getTextBounds();
        x0 = std::min(x0, rim.getMinX()), y0 = std::min(y0, rim.getMinY());
        x1 = std::max(x1, rim.getMaxX()), y1 = std::max(y1, rim.getMaxY());
    }
    // Reads the present position, rotation and scale, so these must be set before measurePath
    // runs.
    const engine::Mat4 toParent = getNodeToParentTransform();
    const engine::Vec2 a = toParent.transformPoint(engine::Vec2(x0, y0));
    const engine::Vec2 b = toParent.transformPoint(engine::Vec2(x1, y0));
    const engine::Vec2 c = toParent.transformPoint(engine::Vec2(x0, y1));
    const engine::Vec2 d = toParent.transformPoint(engine::Vec2(x1, y1));
    const engine::Rect start = boundsOf({a, b, c, d});
    const engine::Rect end(start.origin + travel, start.size);
    // The label turns about its position: a corner at distance r swings by at most 2 r sin(tilt / 2).
    const engine::Vec2 at = getPosition();
    float reach = 0;
    for (const engine::Vec2& corner : {a, b, c, d}) reach = std::max(reach, (corner - at).length());
    // A total tilt of 10 degrees and a reach of 50 give 100 * sin(5 degrees), about 8.7.
    const float swing = 2 * reach * std::sin(radians(std::fabs(tiltDegrees)) / 2);
    // Travel is straight, so the box around start and end also covers the places between them; the
    // swing then widens it on all four sides.
    const engine::Rect swept = boundsOf({start.origin, engine::Vec2(start.getMaxX(), start.getMaxY()), end.origin,
                                         engine::Vec2(end.getMaxX(), end.getMaxY())});
    m_path = engine::Rect(swept.origin.x - swing, swept.origin.y - swing, swept.size.width + 2 * swing,
                          swept.size.height + 2 * swing);
}

void CxCartonComment::startMotion(const meta& m) {
    setScale(m.scale);
    if (m.style == kCommentRise) {
        const bool left = engine::random01() < 0.5f;
        // Starts 40 to 70 units to one side, so the rising text does not begin right over the
        // carton's position.
        const float offset = engine::random01() * 30.0f + 40.0f;
        setPosition(engine::Vec2(left ? m.x - offset : m.x + offset, m.y - 5.0f));
        const engine::Vec2 up(0.0f, kRiseMove);
        measurePath(up * 2, 0);
        // Full opacity lasts through the first phase and fades in the second. Removal must stay
        // last, as it takes the label off its parent.
        runAction(engine::Sequence::create(
            engine::MoveBy::create(kPhase, up),
            engine::Spawn::create(engine::MoveBy::create(kPhase, up), engine::FadeOut::create(kPhase)),
            engine::RemoveSelf::create()));
        return;
    }

    // A small tilt in [-5, 5) degrees, added in each phase.
    const float tilt = static_cast<float>((lrand48() / 2147483648.0 * 2.0 - 1.0) * 10.0 * 0.5);
    float distance = 0;
    float angle = 0;
    float move = 0;
    if (m.style == kCommentEmit) {
        distance = engine::random01() * 30.0f + 20.0f;
        angle = engine::random01() * 30.0f + emitDirection(m.index);
        move = kEmitMove;
    } else {
        distance = engine::random01() * 10.0f + 20.0f;
        // The remainder gives -60 to 59: a random of 250 leaves 10, so -50, plus up to 4 degrees.
        // The same number picks the colour, so the two are linked.
        angle = engine::random01() * 4.0f + static_cast<float>(m.random % 120) - 60.0f;
        move = kShotMove;
    }
    // Angles run clockwise from straight up, so sine gives x and cosine y: 90 degrees points
    // right.
    const float sinA = std::sin(radians(angle));
    const float cosA = std::cos(radians(angle));
    setPosition(engine::Vec2(m.x + distance * sinA, m.y + distance * cosA));
    setRotation(angle);
    const engine::Vec2 step(move * sinA, move * cosA);
    // Both phases count, hence two steps and two tilts. The label must be placed and turned by
    // now, but not yet moving.
    measurePath(step * 2, tilt * 2);
    runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveBy::create(kPhase, step), engine::RotateBy::create(kPhase, tilt)),
        engine::Spawn::create(engine::MoveBy::create(kPhase, step), engine::RotateBy::create(kPhase, tilt),
                              engine::FadeOut::create(kPhase)),
        engine::RemoveSelf::create()));
}
