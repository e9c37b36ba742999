#pragma once
#include <cstddef>

#include "engine/RenderTypes.h"

namespace engine {

class ProgramState;
class Texture2D;

// The blending a batch of quads needs. Through the built-in program, quads whose vertex colours all
// have alpha 255 and whose texture (null: vertex colours only) is opaque wherever their texture
// coordinates can sample come out of ALPHA_NON_PREMULTIPLIED or ALPHA_PREMULTIPLIED blending as
// exactly their own colour with alpha 1 (source × 1 + destination × 0), so they are drawn with
// BlendFunc::DISABLE and the backend need not read what lies beneath. Anything else keeps `blend`.
BlendFunc blendForQuads(const Texture2D* texture, const BlendFunc& blend, const ProgramState* programState,
                        const V3F_C4B_T2F_Quad* quads, size_t count);

}  // namespace engine
