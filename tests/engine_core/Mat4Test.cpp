// The 4 × 4 transform: points through affine and projective matrices, and products.
#include <gtest/gtest.h>

#include "engine/Math.h"

using namespace engine;

namespace {

// The product written out term by term, as a reference for the fast paths.
Mat4 fullProduct(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            float v = 0;
            // Matrices are stored column by column, so row r of column c is m[c * 4 + r]. Element
            // 3 (row 3, column 0) is a.m[3] * b.m[0] + a.m[7] * b.m[1] + a.m[11] * b.m[2] +
            // a.m[15] * b.m[3].
            for (int k = 0; k < 4; ++k) v += a.m[k * 4 + row] * b.m[col * 4 + k];
            r.m[col * 4 + row] = v;
        }
    }
    return r;
}

// A matrix whose every entry differs, last row as given.
Mat4 filled(float w0, float w1, float w2, float w3) {
    Mat4 m;
    // The entries run from 0.5 to 4.25 in quarters, which a float holds exactly. Indices 3, 7, 11
    // and 15 are the last row and are overwritten below.
    for (int i = 0; i < 16; ++i) m.m[i] = 0.5f + 0.25f * static_cast<float>(i);
    m.m[3] = w0;
    m.m[7] = w1;
    m.m[11] = w2;
    m.m[15] = w3;
    return m;
}

}  // namespace

TEST(Mat4, AffineTransformsMovePointsWithoutAnyDivide) {
    struct Case {
        const char* name;
        Mat4 m;
        Vec3 in;
        Vec3 out;
    };
    // The right-hand factor of a product applies first: (1, 3) scaled by 2 is (2, 6), and moved by
    // 10 it is (12, 6). The quarter turn is why the results are compared with a tolerance, as kPi
    // / 2 is a rounded value.
    const Case cases[] = {
        {"translation", Mat4::translation(3, 4, 5), {1, 2, 0}, {4, 6, 5}},
        {"scale", Mat4::scale(2, 3, 4), {1, 1, 1}, {2, 3, 4}},
        {"quarter turn", Mat4::rotationZ(kPi / 2), {1, 0, 0}, {0, 1, 0}},
        {"translation after scale", Mat4::translation(10, 0) * Mat4::scale(2, 2), {1, 3, 0}, {12, 6, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.m.isAffine()) << c.name;
        const Vec3 p = c.m.transformPoint(c.in);
        EXPECT_NEAR(p.x, c.out.x, 1e-5f) << c.name;
        EXPECT_NEAR(p.y, c.out.y, 1e-5f) << c.name;
        EXPECT_NEAR(p.z, c.out.z, 1e-5f) << c.name;
        const Vec2 flat = c.m.transformPoint(Vec2(c.in.x, c.in.y));
        const Vec3 viaZero = c.m.transformPoint(Vec3{c.in.x, c.in.y, 0});
        EXPECT_EQ(flat, Vec2(viaZero.x, viaZero.y)) << c.name << ": a 2D point is the point at z 0";
    }
}

TEST(Mat4, AnyOtherLastRowMakesTheMatrixProjective) {
    EXPECT_TRUE(Mat4().isAffine());
    // Each matrix departs from the affine last row 0, 0, 0, 1 in one entry, so a test that skipped
    // any of the four would let one case through.
    const Mat4 cases[] = {filled(0.5f, 0, 0, 1), filled(0, 0.5f, 0, 1), filled(0, 0, 0.5f, 1), filled(0, 0, 0, 2)};
    for (const Mat4& m : cases) EXPECT_FALSE(m.isAffine());
}

TEST(Mat4, ProjectivePointsAreDividedByW) {
    Mat4 half;  // w = 2 for every point: the point comes out halved
    half.m[15] = 2;
    const Vec3 p = half.transformPoint(Vec3{2, 4, 6});
    EXPECT_EQ(p.x, 1);
    EXPECT_EQ(p.y, 2);
    EXPECT_EQ(p.z, 3);
    EXPECT_EQ(half.transformPoint(Vec2(2, 4)), Vec2(1, 2));

    Mat4 vanishing;  // w = 0 for this point: left undivided
    vanishing.m[15] = 0;
    vanishing.m[3] = 1;
    // Here w = 1 * x + 0 = 0 for x = 0. Dividing by it would turn y into infinity, so y must come
    // back as 5.
    const Vec3 q = vanishing.transformPoint(Vec3{0, 5, 0});
    EXPECT_EQ(q.y, 5);
}

TEST(Mat4, ProductsMatchTheFullProductWhetherAffineOrNot) {
    const Mat4 affineA = Mat4::translation(7, -3, 2) * Mat4::rotationZ(0.3f) * Mat4::scale(1.5f, 0.5f);
    const Mat4 affineB = filled(0, 0, 0, 1);
    const Mat4 projective = filled(0.1f, 0.2f, 0.3f, 0.9f);
    // Affine and projective factors appear on either side, since a shortcut that is right for two
    // affine matrices gives a wrong last row as soon as one factor is projective.
    const std::pair<Mat4, Mat4> cases[] = {
        {affineA, affineB}, {affineB, affineA}, {affineA, projective}, {projective, affineB}, {projective, projective}};
    for (const auto& [a, b] : cases) {
        const Mat4 product = a * b;
        const Mat4 reference = fullProduct(a, b);
        for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(product.m[i], reference.m[i]) << "element " << i;
    }
    EXPECT_TRUE((affineA * affineB).isAffine());
}

TEST(Mat4, APlaneTransformTakesNothingFromZAndLeavesZAsItIs) {
    const Mat4 plane[] = {Mat4(), Mat4::translation(3, -4), Mat4::rotationZ(0.7f), Mat4::scale(2, -3),
                          Mat4::translation(1, 2) * Mat4::rotationZ(-1.1f) * Mat4::scale(0.5f, 4)};
    for (const Mat4& m : plane) EXPECT_TRUE(m.isPlanar());
    // Any one of the entries that carry z into x or y, or x or y into z, or move or scale z.
    for (int entry : {2, 6, 8, 9, 10, 14}) {
        // Entries 2 and 6 carry x and y into z, 8 and 9 carry z into x and y, 10 scales z and 14
        // moves it. With 0.5 added to entry 8, for example, x would grow by half of z.
        Mat4 m = Mat4::rotationZ(0.7f);
        m.m[entry] += 0.5f;
        EXPECT_FALSE(m.isPlanar()) << "entry " << entry;
    }
    EXPECT_FALSE(filled(0, 0, 0.5f, 1).isPlanar());
    // Only w changes here, to 1 + 0.5 * x. The z entries are those of the identity, so this shows
    // that a planar matrix must be affine as well.
    Mat4 projectivePlane;
    projectivePlane.m[3] = 0.5f;
    EXPECT_FALSE(projectivePlane.isPlanar());
}
