/*
 * Turns a 100 x 100 quad into triangles under different fill and slice settings and checks the
 * shape of the result. Most checks do not depend on how the mesh is cut up: they add up the
 * triangles' area and ask whether chosen points are covered. Both helpers read the vertices as a
 * plain list, three to a triangle. Only the sliced test looks at single vertices, and so relies on
 * the order in which cells are written.
 */
#include "engine/render/QuadMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using eng::Vec2;

// A 100 x 100 quad on the window with its bottom-left corner at (0, 100).
eng::DrawCommand Quad() {
    eng::DrawCommand c;
    // The corners run bottom left, top left, top right, bottom right, with y growing downwards.
    c.corners = {Vec2{0, 100}, Vec2{0, 0}, Vec2{100, 0}, Vec2{100, 100}};
    return c;
}

// Takes the absolute area of each triangle, so winding does not matter and overlaps count twice. A
// mesh that folds over itself therefore comes out too large.
float Area(const std::vector<eng::MeshVertex>& v) {
    float area = 0;
    // Written as i + 2 < size because size() - 2 would wrap round to a huge number on an empty
    // mesh.
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
        const Vec2 a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

// A point is inside a triangle when it lies on the same side of all three edges. Both signs are
// accepted, so either winding works, and a point on an edge counts as covered.
bool Covers(const std::vector<eng::MeshVertex>& v, Vec2 p) {
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
        const Vec2 a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
        auto side = [&](Vec2 u, Vec2 w) { return (w.x - u.x) * (p.y - u.y) - (w.y - u.y) * (p.x - u.x); };
        const float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
    }
    return false;
}

// In these rows the area is simply amount times 10000. That holds only for multiples of an eighth
// of a turn, where the sweep ends at a corner or the middle of an edge; other amounts need their
// area worked out.
struct RadialCase {
    eng::FillOrigin origin;
    bool clockwise;
    float amount;
    float area;           // of the 100 x 100 quad
    Vec2 inside, outside; // window points (y down)
};

class RadialFillTest : public ::testing::TestWithParam<RadialCase> {};

// An eighth clockwise from the right runs from (100, 50) down to the corner (100, 100). With the
// centre that is a triangle of 50 * 50 / 2 = 1250, which holds (90, 60) and not (90, 40).
TEST_P(RadialFillTest, SweepsFromTheOriginEdge) {
    const RadialCase& r = GetParam();
    eng::DrawCommand c = Quad();
    c.imageType = eng::ImageType::Filled;
    c.fillMethod = eng::FillMethod::Radial360;
    c.fillOrigin = r.origin;
    c.fillClockwise = r.clockwise;
    c.fillAmount = r.amount;
    std::vector<eng::MeshVertex> mesh;
    eng::TessellateImage(c, mesh);
    EXPECT_NEAR(Area(mesh), r.area, 1e-2);
    EXPECT_TRUE(Covers(mesh, r.inside));
    EXPECT_FALSE(Covers(mesh, r.outside));
}

// Clockwise from the bottom (as a loading ring fills): a quarter turn covers the
// bottom-left quarter, half a turn the left half.
INSTANTIATE_TEST_SUITE_P(
    Cases, RadialFillTest,
    ::testing::Values(RadialCase{eng::FillOrigin::Bottom, true, 0.25f, 2500, {25, 75}, {75, 75}},
                      RadialCase{eng::FillOrigin::Bottom, true, 0.5f, 5000, {25, 25}, {75, 25}},
                      RadialCase{eng::FillOrigin::Bottom, false, 0.5f, 5000, {75, 25}, {25, 25}},
                      RadialCase{eng::FillOrigin::Top, true, 0.75f, 7500, {25, 75}, {25, 25}},
                      RadialCase{eng::FillOrigin::Right, true, 0.125f, 1250, {90, 60}, {90, 40}},
                      RadialCase{eng::FillOrigin::Left, false, 1.0f, 10000, {1, 1}, {150, 50}}));

TEST(QuadMeshTest, EmptyFillDrawsNothing) {
    eng::DrawCommand c = Quad();
    c.imageType = eng::ImageType::Filled;
    c.fillAmount = 0;
    std::vector<eng::MeshVertex> mesh;
    eng::TessellateImage(c, mesh);
    // No triangles at all, not triangles of zero area.
    EXPECT_TRUE(mesh.empty());
}

TEST(QuadMeshTest, HorizontalFillFromTheRight) {
    eng::DrawCommand c = Quad();
    c.imageType = eng::ImageType::Filled;
    c.fillMethod = eng::FillMethod::Horizontal;
    c.fillOrigin = eng::FillOrigin::Right;
    c.fillAmount = 0.3f;
    std::vector<eng::MeshVertex> mesh;
    eng::TessellateImage(c, mesh);
    // The filled part is x 70 to 100: 30 * 100 = 3000. So x = 90 is inside and x = 60 is not.
    EXPECT_NEAR(Area(mesh), 3000, 1e-2);
    EXPECT_TRUE(Covers(mesh, {90, 50}));
    EXPECT_FALSE(Covers(mesh, {60, 50}));
}

TEST(QuadMeshTest, SlicedKeepsBordersAndShrinksThemToFit) {
    eng::DrawCommand c = Quad();
    c.imageType = eng::ImageType::Sliced;
    c.texels = {0, 0, 40, 40};
    c.border = {10, 10, 10, 10};
    // The width of the borders on the quad, separate from their width in the image above: 10
    // texels are drawn 20 pixels wide.
    c.borderPixels = {20, 20, 20, 20};
    std::vector<eng::MeshVertex> mesh;
    eng::TessellateImage(c, mesh);
    // Three by three cells of two triangles each. The check stops the test on failure because
    // single vertices are read below.
    ASSERT_EQ(mesh.size(), 9u * 6);
    EXPECT_NEAR(Area(mesh), 10000, 1e-2);
    // The bottom-left cell's first vertex is the corner; its far corner is 20 pixels in.
    EXPECT_EQ(mesh[0].position, Vec2(0, 100));
    EXPECT_EQ(mesh[2].position, Vec2(20, 80));

    c.fillCenter = false;
    // Emptied before the mesh is used again, so the area measured is that of the new call alone.
    mesh.clear();
    eng::TessellateImage(c, mesh);
    // The centre is 100 - 20 - 20 = 60 on each side, so 3600 of the 10000 is left out.
    EXPECT_NEAR(Area(mesh), 10000 - 60 * 60, 1e-2);

    // Borders wider than the quad shrink in proportion: no cell folds over another.
    c.fillCenter = true;
    c.borderPixels = {80, 80, 120, 120};
    mesh.clear();
    eng::TessellateImage(c, mesh);
    // Folded cells would be counted twice and push the area above 10000.
    EXPECT_NEAR(Area(mesh), 10000, 1e-2);
    // The borders ask for 80 + 120 = 200 across 100 pixels, so they are halved to 40 and 60. The
    // first cell's far corner is then at x = 40 and y = 100 - 40 = 60.
    EXPECT_EQ(mesh[2].position, Vec2(40, 60));
}

} // namespace
