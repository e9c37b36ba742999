/*
 * Routes a frame name to the painter that draws it. Two name families are recognised by prefix and
 * handed over directly; other names are offered to the remaining painters in turn until one
 * accepts. If none does, a card with the name is drawn.
 */
#include "content/gen/FrameArt.h"

#include "content/gen/BarrierArt.h"
#include "content/gen/CartonArt.h"
#include "content/gen/EndingArt.h"
#include "content/gen/FaceArt.h"
#include "content/gen/HowtoArt.h"
#include "content/gen/IconButtons.h"
#include "content/gen/Paint.h"
#include "content/gen/SceneryArt.h"
#include "content/gen/UiArt.h"
#include "content/gen/WordArt.h"
#include "content/gen/Words.h"

namespace contentgen {
namespace {

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

void labelledCard(const FrameCanvas& canvas, const std::string& name) {
    cairo_t* cr = canvas.cr;
    roundRect(cr, 1, 1, canvas.w - 2, canvas.h - 2, 4);
    fillAndStroke(cr, canvas.tinted ? ink::kLightGrey : ink::kKraftLight, ink::kEdgeGrey, 1);
    // The last four characters, such as ".png", are dropped from the label.
    drawWords(canvas, name.substr(0, name.size() - 4), 2, 2, canvas.w - 4, canvas.h - 4, kInkWords, 14);
}

}  // namespace

bool paintFrameArt(const FrameCanvas& canvas, const std::string& name) {
    if (startsWith(name, "char_box_") || startsWith(name, "tu_carton_")) {
        paintCarton(canvas, name);
        return true;
    }
    if (startsWith(name, "cface_")) {
        paintFace(canvas, name);
        return true;
    }
    // The || chain stops at the first painter that returns true, so an earlier painter wins if two
    // would accept the same name.
    if (paintBarrier(canvas, name) || paintWordPicture(canvas, name) || paintUiPiece(canvas, name) ||
        paintIconButton(canvas, name) || paintScenery(canvas, name) || paintHowto(canvas, name) ||
        paintEnding(canvas, name)) {
        return true;
    }
    labelledCard(canvas, name);
    return false;
}

}  // namespace contentgen
