#include "engine/QuadGeometry.h"

#include "engine/Texture2D.h"

namespace engine {

void setQuadPositions(V3F_C4B_T2F_Quad& quad, const Rect& r) {
    quad.bl.vertices = Vec3{r.getMinX(), r.getMinY(), 0};
    quad.br.vertices = Vec3{r.getMaxX(), r.getMinY(), 0};
    quad.tl.vertices = Vec3{r.getMinX(), r.getMaxY(), 0};
    quad.tr.vertices = Vec3{r.getMaxX(), r.getMaxY(), 0};
}

void setQuadTexCoords(V3F_C4B_T2F_Quad& quad, const Texture2D& texture, const Rect& picture, bool rotated) {
    const float w = static_cast<float>(texture.getPixelsWide());
    const float h = static_cast<float>(texture.getPixelsHigh());
    // A texture without pixels leaves the old coordinates in place.
    if (w <= 0 || h <= 0) return;
    // The picture's size is given upright, so a rotated 30 x 50 picture covers 50 x 30 in the
    // page.
    const float pageW = rotated ? picture.size.height : picture.size.width;
    const float pageH = rotated ? picture.size.width : picture.size.height;
    const float left = picture.origin.x / w;
    const float right = (picture.origin.x + pageW) / w;
    const float top = picture.origin.y / h;
    const float bottom = (picture.origin.y + pageH) / h;
    if (rotated) {
        // Turned clockwise in the page: the picture's top edge runs down the region's right edge.
        quad.tl.texCoords = {right, top};
        quad.tr.texCoords = {right, bottom};
        quad.bl.texCoords = {left, top};
        quad.br.texCoords = {left, bottom};
    } else {
        quad.tl.texCoords = {left, top};
        quad.tr.texCoords = {right, top};
        quad.bl.texCoords = {left, bottom};
        quad.br.texCoords = {right, bottom};
    }
}

void setQuadColor(V3F_C4B_T2F_Quad& quad, const Color4B& color) {
    quad.tl.colors = quad.bl.colors = quad.tr.colors = quad.br.colors = color;
}

void transformQuads(const Mat4& m, V3F_C4B_T2F_Quad* quads, size_t count) {
    // A copy the stores below cannot alias, so that its entries stay in registers.
    const Mat4 t = m;
    if (!t.isAffine()) {
        for (size_t i = 0; i < count; ++i) {
            V3F_C4B_T2F_Quad& q = quads[i];
            for (V3F_C4B_T2F* v : {&q.tl, &q.bl, &q.tr, &q.br}) v->vertices = t.transformPoint(v->vertices);
        }
        return;
    }
    if (t.isPlanar()) {
        // What transformAffinePoint gives without the terms that are zero here (they could only
        // change the sign of a zero coordinate).
        auto carry = [&t](Vec3& p) {
            const float x = p.x;
            p.x = t.m[0] * x + t.m[4] * p.y + t.m[12];
            p.y = t.m[1] * x + t.m[5] * p.y + t.m[13];
        };
        for (size_t i = 0; i < count; ++i) {
            V3F_C4B_T2F_Quad& q = quads[i];
            carry(q.tl.vertices);
            carry(q.bl.vertices);
            carry(q.tr.vertices);
            carry(q.br.vertices);
        }
        return;
    }
    for (size_t i = 0; i < count; ++i) {
        V3F_C4B_T2F_Quad& q = quads[i];
        q.tl.vertices = t.transformAffinePoint(q.tl.vertices);
        q.bl.vertices = t.transformAffinePoint(q.bl.vertices);
        q.tr.vertices = t.transformAffinePoint(q.tr.vertices);
        q.br.vertices = t.transformAffinePoint(q.br.vertices);
    }
}

// The part is measured from the upright picture's top left. With a rotated 30 x 50 picture at
// (100, 200), part (5, 10) of size 20 x 15 starts at x = 100 + 50 - 25 = 125, y = 205. Its size
// stays upright because setQuadTexCoords swaps the sides itself.
Rect subPicture(const Rect& picture, bool rotated, const Rect& part) {
    if (!rotated) return Rect(picture.origin + part.origin, part.size);
    // Picture point (px, py) lies at page offset (height - py, px).
    return Rect(picture.origin.x + picture.size.height - part.getMaxY(), picture.origin.y + part.origin.x,
                part.size.width, part.size.height);
}

}  // namespace engine
