#include "virmon/view3d/closed_solids.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace virmon {
namespace {

using P = std::array<float, 3>;
using Faces = std::vector<std::vector<P>>;

std::vector<OutwardPlane> PlanesOf(const Faces& faces) {
    std::vector<float> xyz;
    std::vector<std::uint32_t> starts{0};
    for (const auto& f : faces) {
        for (const P& p : f) xyz.insert(xyz.end(), p.begin(), p.end());
        starts.push_back(static_cast<std::uint32_t>(xyz.size() / 3));
    }
    return ClosedConvexSolidPlanes(xyz, starts);
}

// A box from its eight corners (bottom 0..3, top 4..7), its faces in the
// mixed windings the member builders use: the top and the bottom face share
// their corner order, so one of them is wound the other way round.
Faces Box(float x0, float y0, float z0, float x1, float y1, float z1) {
    const P c[8] = {{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1},
                    {x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1}};
    return {{c[0], c[1], c[2], c[3]}, {c[4], c[5], c[6], c[7]}, {c[0], c[4], c[5], c[1]},
            {c[1], c[5], c[6], c[2]}, {c[2], c[6], c[7], c[3]}, {c[3], c[7], c[4], c[0]}};
}

// A prism of `sides` sides round the y axis, from y = 0 to 2: the shape of a
// round column, its corners shared by three faces each.
Faces Prism(int sides) {
    std::vector<P> bottom, top;
    for (int i = 0; i < sides; ++i) {
        const double a = 2 * 3.14159265358979 * i / sides;
        bottom.push_back({static_cast<float>(0.3 * std::cos(a)), 0, static_cast<float>(0.3 * std::sin(a))});
        top.push_back({bottom.back()[0], 2, bottom.back()[2]});
    }
    Faces f{bottom, top};
    for (int i = 0; i < sides; ++i) {
        const int j = (i + 1) % sides;
        f.push_back({bottom[i], bottom[j], top[j], top[i]});
    }
    return f;
}

Faces Triangulated(const Faces& quads) {
    Faces t;
    for (const auto& q : quads) {
        t.push_back({q[0], q[1], q[2]});
        t.push_back({q[0], q[2], q[3]});
    }
    return t;
}

TEST(ClosedConvexSolidPlanes, ABoxGetsOutwardPlanesWhateverTheWindingOfItsFaces) {
    const std::vector<OutwardPlane> planes = PlanesOf(Box(1, 2, 3, 2, 5, 3.5f));
    ASSERT_EQ(planes.size(), 6u);
    // Bottom (y = 2) looks down, top (y = 5) up, although both run the same way round.
    EXPECT_NEAR(planes[0].N[1], -1, 1e-12);
    EXPECT_NEAR(planes[0].D, -2, 1e-9);
    EXPECT_NEAR(planes[1].N[1], 1, 1e-12);
    EXPECT_NEAR(planes[1].D, 5, 1e-9);
    // Bottom, top, back (z = 3), right (x = 2), front, left faces that look away.
    auto away = [&](double x, double y, double z) {
        const double eye[3] = {x, y, z};
        std::string a;
        for (const OutwardPlane& p : planes) a += p.FacesAway(eye) ? 'x' : '.';
        return a;
    };
    EXPECT_EQ(away(1.5, 40, 60), "x.xx.x");   // above, in front, between the sides
    EXPECT_EQ(away(30, 3, 3.2), "xxx.xx");   // to the right, level with the box: only the right face shows

}

TEST(ClosedConvexSolidPlanes, AFaceSeenEdgeOnIsKept) {
    const std::vector<OutwardPlane> planes = PlanesOf(Box(0, 0, 0, 1, 1, 1));
    ASSERT_EQ(planes.size(), 6u);
    const double inTheTopPlane[3] = {0.5, 1, 30};
    EXPECT_FALSE(planes[1].FacesAway(inTheTopPlane));
    const double justBelow[3] = {0.5, 1 - 1e-3, 30};
    EXPECT_TRUE(planes[1].FacesAway(justBelow));
}

TEST(ClosedConvexSolidPlanes, OnlyClosedConvexFlatSolidsQualify) {
    const Faces box = Box(0, 0, 0, 1, 1, 1);
    Faces open(box.begin(), box.end() - 1);
    Faces bent = box;
    bent[1][2][1] = 1.2f;  // a corner of the top lifted off its plane
    // The top split in two halves: the side faces' top edges meet halves of them.
    Faces tJunction = box;
    tJunction[1] = {{0, 1, 0}, {0.5f, 1, 0}, {0.5f, 1, 1}, {0, 1, 1}};
    tJunction.push_back({{0.5f, 1, 0}, {1, 1, 0}, {1, 1, 1}, {0.5f, 1, 1}});
    // An L-shaped prism: closed, but not convex.
    const P b[6] = {{0, 0, 0}, {2, 0, 0}, {2, 0, 1}, {1, 0, 1}, {1, 0, 2}, {0, 0, 2}};
    Faces lShape{{b[0], b[1], b[2], b[3], b[4], b[5]}};
    std::vector<P> top;
    for (const P& p : b) top.push_back({p[0], 1, p[2]});
    lShape.push_back(top);
    for (int i = 0; i < 6; ++i) {
        const P& p = b[i];
        const P& q = b[(i + 1) % 6];
        lShape.push_back({p, q, {q[0], 1, q[2]}, {p[0], 1, p[2]}});
    }
    const Faces flat = Box(0, 0, 0, 1, 0, 1);
    // A face drawn twice: its edges are edges of three faces.
    Faces twice = box;
    twice.push_back(box[3]);
    // A corner repeated in a face: no edge between the two.
    Faces repeated = box;
    repeated[2].insert(repeated[2].begin() + 1, repeated[2][1]);
    // The top's corners at x = -0 instead of 0: the same points, but not the
    // same floats, so the side faces' edges do not meet the top's.
    Faces openPrism = Prism(40);
    openPrism.erase(openPrism.begin() + 1);
    Faces signedZero = box;
    for (P& p : signedZero[1])
        if (p[0] == 0) p[0] = -0.0f;
    const struct {
        const char* name;
        Faces faces;
        std::size_t planes;
    } cases[] = {
        {"box", box, 6},
        {"box of triangles", Triangulated(box), 12},
        {"open box", open, 0},
        {"bent face", bent, 0},
        {"T-junction", tJunction, 0},
        {"L-shaped prism", lShape, 0},
        {"no height", flat, 0},
        {"face drawn twice", twice, 0},
        {"corner repeated", repeated, 6},
        {"-0 and 0", signedZero, 0},
        {"round prism", Prism(40), 42},
        {"round prism without its top", openPrism, 0},
        {"nothing", {}, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(PlanesOf(c.faces).size(), c.planes) << c.name;
}

}  // namespace
}  // namespace virmon
