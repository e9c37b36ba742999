// Carrying quads through a transform: every corner lands where the matrix puts that point, whether
// the matrix is a plane transform, another affine one or a projective one.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Math.h"
#include "engine/QuadGeometry.h"
#include "engine/RenderTypes.h"

using namespace engine;

namespace {

// Two quads with corners apart from each other, the second off the plane z = 0.
std::vector<V3F_C4B_T2F_Quad> sampleQuads() {
    std::vector<V3F_C4B_T2F_Quad> quads(2);
    float x = 1.5f;
    for (size_t i = 0; i < quads.size(); ++i) {
        for (V3F_C4B_T2F* v : {&quads[i].tl, &quads[i].bl, &quads[i].tr, &quads[i].br}) {
            v->vertices = Vec3{x, 2 * x - 7, i == 0 ? 0.0f : x / 4};
            v->colors = Color4B(10, 20, 30, 40);
            v->texCoords = {x / 16, x / 32};
            x += 3.25f;
        }
    }
    return quads;
}

}  // namespace

TEST(QuadTransform, EveryCornerGoesWhereTheMatrixTakesItsPointAndKeepsItsColourAndTexture) {
    Mat4 tilted = Mat4::rotationX(0.4f);  // affine, not a plane transform
    tilted.m[12] = 5;
    Mat4 projective = Mat4::translation(2, 3) * Mat4::rotationZ(0.3f);
    projective.m[3] = 0.01f;
    projective.m[15] = 1.5f;
    const struct {
        const char* name;
        Mat4 m;
    } cases[] = {
        {"plane", Mat4::translation(40, -12) * Mat4::rotationZ(0.9f) * Mat4::scale(1.5f, 0.75f)},
        {"tilted", tilted},
        {"projective", projective},
    };
    for (const auto& c : cases) {
        const std::vector<V3F_C4B_T2F_Quad> before = sampleQuads();
        std::vector<V3F_C4B_T2F_Quad> after = before;
        transformQuads(c.m, after.data(), after.size());
        for (size_t i = 0; i < before.size(); ++i) {
            const V3F_C4B_T2F* from[] = {&before[i].tl, &before[i].bl, &before[i].tr, &before[i].br};
            const V3F_C4B_T2F* to[] = {&after[i].tl, &after[i].bl, &after[i].tr, &after[i].br};
            for (int k = 0; k < 4; ++k) {
                const Vec3 expected = c.m.transformPoint(from[k]->vertices);
                EXPECT_EQ(to[k]->vertices.x, expected.x) << c.name << " quad " << i << " corner " << k;
                EXPECT_EQ(to[k]->vertices.y, expected.y) << c.name << " quad " << i << " corner " << k;
                EXPECT_EQ(to[k]->vertices.z, expected.z) << c.name << " quad " << i << " corner " << k;
                EXPECT_EQ(to[k]->colors, from[k]->colors) << c.name;
                EXPECT_EQ(to[k]->texCoords.u, from[k]->texCoords.u) << c.name;
                EXPECT_EQ(to[k]->texCoords.v, from[k]->texCoords.v) << c.name;
            }
        }
    }
}
