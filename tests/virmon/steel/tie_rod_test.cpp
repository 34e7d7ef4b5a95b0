// The tie rod between purlins: straight with its overruns when nearly
// square to the webs, bent ends with the nuts on them otherwise, the
// shaft's base shade by its slope, and the nut at Q standing off the web.

#include "tests/virmon/steel/steel_fixture.h"

#include "virmon/steel/tie_rod.h"

namespace {

using namespace virmon;
using common::Vec3;

class TieRod : public SteelPartsTest {
public:
    static bool Finite(const RecordingGlCalls& r) { return AllFinite(r); }
};

// The shaft's quads (rod colour 0.6, 0.6, 0.8) and the nuts' hexagon faces.
struct Drawn {
    std::vector<RecordingGlCalls::Block> shaft, nutFaces;
};

Drawn Draw(const Vec3& P, const Vec3& Q, const Vec3& dir, double web = 5) {
    ScopedGlRecorder rec;
    DrawTieRod(P, Q, dir, web);
    Drawn d;
    for (const auto& b : rec.Recorder.Blocks()) {
        if (b.Colours.empty() || b.Colours[0][0] <= 0) continue;
        const double g = b.Colours[0][1] / b.Colours[0][0], bl = b.Colours[0][2] / b.Colours[0][0];
        if (b.Mode == glc::Quads && std::abs(g - 1) < 1e-5 && std::abs(bl - 0.8 / 0.6) < 1e-5) d.shaft.push_back(b);
        if (b.Mode == glc::Polygon && b.Vertices.size() == 7 && std::abs(g - 0.8 / 0.75) < 1e-5) d.nutFaces.push_back(b);
    }
    EXPECT_TRUE(TieRod::Finite(rec.Recorder));
    return d;
}

TEST_F(TieRod, ARodAtACosineOfExactlyNineTenthsIsStraightWithItsOverruns) {
    // d = unit(P - Q) = (1, 0, 0) against dir (0.9, sqrt(0.19), 0).
    const Vec3 Q{0, 0, 5}, P{2, 0, 5};
    const Drawn d = Draw(P, Q, Vec3{0.9f, static_cast<float>(std::sqrt(0.19)), 0});
    ASSERT_EQ(d.shaft.size(), 10u);
    // The shaft runs from 0.03 beyond P to 0.04 beyond Q (GL x is model x).
    double xmin = 1e9, xmax = -1e9;
    for (const auto& b : d.shaft)
        for (const auto& v : b.Vertices) xmin = std::min(xmin, v[0]), xmax = std::max(xmax, v[0]);
    EXPECT_NEAR(xmax, 2.03, 1e-5);
    EXPECT_NEAR(xmin, -0.04, 1e-5);
    // Just under it the rod is oblique.
    EXPECT_EQ(Draw(P, Q, Vec3{0.8999f, static_cast<float>(std::sqrt(1 - 0.8999 * 0.8999)), 0}).shaft.size(), 30u);
    EXPECT_EQ(d.nutFaces.size(), 4u);
}

TEST_F(TieRod, AnObliqueRodGetsBentEndsAlongTheWebNormalWithTheNutsOnThem) {
    const Vec3 Q{0, 0, 5}, P{1, 1, 5};  // cosine 0.707 against (1, 0, 0)
    const Drawn d = Draw(P, Q, Vec3{1, 0, 0});
    // The shaft and two stubs.
    ASSERT_EQ(d.shaft.size(), 30u);
    // The stub at P runs 0.03 along -dir, the one at Q 0.04 along +dir.
    double pmin = 1e9, qmax = -1e9;
    for (std::size_t k = 10; k < 20; ++k)
        for (const auto& v : d.shaft[k].Vertices) pmin = std::min(pmin, v[0]);
    for (std::size_t k = 20; k < 30; ++k)
        for (const auto& v : d.shaft[k].Vertices) qmax = std::max(qmax, v[0]);
    EXPECT_NEAR(pmin, 1 - 0.03, 1e-5);
    EXPECT_NEAR(qmax, 0.04, 1e-5);
    // The nuts square to dir: their hexagons lie in planes x = const.
    ASSERT_EQ(d.nutFaces.size(), 4u);
    for (const auto& f : d.nutFaces)
        for (const auto& v : f.Vertices) EXPECT_NEAR(v[0], f.Vertices[0][0], 1e-5);
    // The nut at P stands 1 mm off P; the nut at Q the web (5 mm) and 1 mm off Q.
    EXPECT_NEAR(d.nutFaces[0].Vertices[0][0], 1 - 0.001, 1e-5);
    EXPECT_NEAR(d.nutFaces[1].Vertices[0][0], 1 - 0.001 - 0.0096, 1e-5);
    EXPECT_NEAR(d.nutFaces[2].Vertices[0][0], 0.006, 1e-5);
    EXPECT_NEAR(d.nutFaces[3].Vertices[0][0], 0.006 + 0.0096, 1e-5);
}

TEST_F(TieRod, ASteepShaftTakesTheLighterBaseShade) {
    struct Case {
        Vec3 P;
        double base;
    };
    for (const Case c : {Case{Vec3{0, 0, 6}, 0.6}, Case{Vec3{1, 0, 5.2f}, 0.3}}) {
        const Drawn d = Draw(c.P, Vec3{0, 0, 5}, Vec3{c.P.x, 0, c.P.z - 5} /* along the rod */);
        ASSERT_EQ(d.shaft.size(), 10u);
        double least = 1e9;
        for (const auto& b : d.shaft) least = std::min(least, b.Colours[0][0] / 0.6);
        EXPECT_GE(least, c.base - 1e-6);
        if (c.base == 0.3) {
            EXPECT_LT(least, 0.6);
        }
    }
}

TEST_F(TieRod, CoincidingEndsDrawNoNaN) {
    const Drawn d = Draw(Vec3{1, 1, 1}, Vec3{1, 1, 1}, Vec3{1, 0, 0});
    EXPECT_EQ(d.shaft.size(), 30u);
}

}  // namespace
