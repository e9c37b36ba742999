#pragma once
#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/RenderTypes.h"

namespace engine {

class Texture2D;

// Filling quads from pictures in a texture page. A picture rectangle follows the sprite frame
// convention: pixels, origin at the top-left of the page, size as drawn; a rotated picture is stored
// turned 90° clockwise and covers size.height × size.width pixels of the page.

// Corners at the rectangle's corners (node space, y up), z 0.
void setQuadPositions(V3F_C4B_T2F_Quad& quad, const Rect& rect);
// Texture coordinates showing the picture upright.
void setQuadTexCoords(V3F_C4B_T2F_Quad& quad, const Texture2D& texture, const Rect& picture, bool rotated);
void setQuadColor(V3F_C4B_T2F_Quad& quad, const Color4B& color);
// Carries the corners of `count` quads through `m` in place (asking once whether it is affine).
void transformQuads(const Mat4& m, V3F_C4B_T2F_Quad* quads, size_t count);
// The picture rectangle of the part `part` (picture pixels from its top-left) of `picture`.
Rect subPicture(const Rect& picture, bool rotated, const Rect& part);

}  // namespace engine
