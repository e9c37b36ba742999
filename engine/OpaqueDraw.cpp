/*
 * Spares a batch its blending when that cannot change the picture: quads are tested one by one,
 * vertex alphas first and then the texture's opaque texels, and the first failure keeps the given
 * blend for the whole batch.
 */
#include "engine/OpaqueDraw.h"

#include <algorithm>

#include "engine/Texture2D.h"

namespace engine {

namespace {

constexpr uint8_t kOpaqueAlpha = 255;

bool coloursOpaque(const V3F_C4B_T2F_Quad& q) {
    return q.tl.colors.a == kOpaqueAlpha && q.bl.colors.a == kOpaqueAlpha && q.tr.colors.a == kOpaqueAlpha &&
           q.br.colors.a == kOpaqueAlpha;
}

// The texture coordinates of the quad's corners span this box; everything it samples lies inside.
bool texelsOpaque(const Texture2D& texture, const V3F_C4B_T2F_Quad& q) {
    // Flipped quads run backwards: u from 0.75 at the left to 0.25 at the right still gives the
    // box 0.25..0.75.
    const auto [u0, u1] = std::minmax({q.tl.texCoords.u, q.bl.texCoords.u, q.tr.texCoords.u, q.br.texCoords.u});
    const auto [v0, v1] = std::minmax({q.tl.texCoords.v, q.bl.texCoords.v, q.tr.texCoords.v, q.br.texCoords.v});
    return texture.getOpaqueTexels().coversAll(Tex2F{u0, v0}, Tex2F{u1, v1});
}

}  // namespace

BlendFunc blendForQuads(const Texture2D* texture, const BlendFunc& blend, const ProgramState* programState,
                        const V3F_C4B_T2F_Quad* quads, size_t count) {
    const bool sourceOver = blend == BlendFunc::ALPHA_NON_PREMULTIPLIED || blend == BlendFunc::ALPHA_PREMULTIPLIED;
    // A custom program may output any alpha, and an empty batch would otherwise pass the loop
    // untested and come out as DISABLE.
    if (!sourceOver || programState || count == 0) return blend;
    for (size_t i = 0; i < count; ++i) {
        if (!coloursOpaque(quads[i])) return blend;
        if (texture && !texelsOpaque(*texture, quads[i])) return blend;
    }
    return BlendFunc::DISABLE;
}

}  // namespace engine
