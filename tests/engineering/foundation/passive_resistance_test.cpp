// The passive earth pressure coefficient, the overlap of crossing continuous
// foundations and the plan extent that the viewer's foundation totals and
// the printed passive soil pressure table share, worked by hand.

#include "engineering/foundation/passive_resistance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/helpers/axis_state.h"
#include "model/project/project_model.h"

namespace {

using engineering::CrossingFootingsOverlap;
using engineering::FootingSpanAtJoint;
using engineering::PassiveEarthCoefficient;

// φ = 30° taken with 57.297 (not 180/π): sin φ = 0.499992, so K = 1 + sin φ =
// 1.49999 before seismic code 6 and (1 + sin φ) / (1 − sin φ) = 2.99992 from
// it on.
TEST(PassiveEarthCoefficient, BeforeAndFromSeismicCodeSix) {
    struct Case {
        int code;
        double k;
    };
    const Case cases[] = {{5, 1.49999}, {0, 1.49999}, {6, 2.99992}, {9, 2.99992}};
    for (const Case& c : cases) EXPECT_NEAR(PassiveEarthCoefficient(30, c.code), c.k, 1e-5) << c.code;
    EXPECT_NEAR(PassiveEarthCoefficient(30, 5), 1 + std::sin(30 / 57.297), 1e-12);
    const double s = std::sin(30 / 57.297);
    EXPECT_NEAR(PassiveEarthCoefficient(30, 6), (1 + s) / (1 - s), 1e-12);
}

TEST(CrossingFootingsOverlap, OncePerJointAndOnlyAcrossTheFamilies) {
    struct Case {
        const char* what;
        std::vector<FootingSpanAtJoint> ends;
        double overlap;
    };
    const Case cases[] = {
        // Widths 0.6 (first family) and 0.8 (second) crossing at joint 7, 5 m
        // on both sides of it: 0.6 × 0.8 once.
        {"a crossing", {{7, false, 5, 0.6}, {7, false, 5, 0.6}, {7, true, 5, 0.8}, {7, true, 5, 0.8}}, 0.48},
        // A footing ending on a crossing one whose other family has a short
        // span there: the width is cut to that span (0.5 m).
        {"a short span across", {{3, false, 0.5, 0.6}, {3, true, 4, 0.8}}, 0.5 * 0.6},
        // The larger width of a family counts: 0.7 × 0.8.
        {"two widths of one family", {{5, false, 5, 0.6}, {5, false, 5, 0.7}, {5, true, 5, 0.8}}, 0.56},
        {"one family only", {{4, false, 5, 0.6}, {4, false, 5, 0.7}}, 0},
        {"joint 0", {{0, false, 5, 0.6}, {0, true, 5, 0.7}}, 0},
        {"two joints", {{1, false, 5, 0.5}, {2, false, 5, 0.5}, {1, true, 5, 0.4}, {2, true, 5, 0.6}}, 0.2 + 0.3},
    };
    for (const Case& c : cases) EXPECT_NEAR(CrossingFootingsOverlap(c.ends), c.overlap, 1e-12) << c.what;
    // Every entry counts: 3000 crossings, far more than a fixed list holds.
    std::vector<FootingSpanAtJoint> many;
    for (int j = 1; j <= 3000; ++j) {
        many.push_back({j, false, 4, 0.5});
        many.push_back({j, true, 4, 0.5});
    }
    EXPECT_NEAR(CrossingFootingsOverlap(many), 3000 * 0.25, 1e-9);
}

TEST(PlanExtent, EmptyAndTaken) {
    engineering::PlanExtent e;
    EXPECT_EQ(e.Lx(), 0);
    EXPECT_EQ(e.Ly(), 0);
    e.Take(2, -1);
    e.Take(-3, 4);
    EXPECT_DOUBLE_EQ(e.Lx(), 5);
    EXPECT_DOUBLE_EQ(e.Ly(), 5);
}

// A single footing reaches the plan extent by its own rectangle about its
// column's joint: axes x = 20 and y = 30, the node shifted by 500 mm in x and
// -200 mm in y, so its centre is (20.5, 29.8); 2 m by 3 m gives x 19.5 to
// 21.5 and y 28.3 to 31.3. A footing whose node has no axes, or whose column
// number names joint 0, leaves the extent as it was.
TEST(PlanExtent, ASingleFootingTakesItsRectangleAboutItsColumnsJoint) {
    model::ResetProjectModel();
    common::Axes = common::AxisState{};
    common::Axes.XAxisTable[2].Coefficient2 = 20;
    common::Axes.YAxisTable[3].Coefficient2 = 30;
    model::Model.ColumnDivisor = 1000;
    model::NodeEntry& node = model::Model.NodeTable[3];
    node.XAxisId = 1002, node.YAxisId = 2003, node.V9 = 500, node.V10 = -200;
    model::SingleFootingEntry f;
    f.V1 = 2003, f.V2 = 200, f.V3 = 300;  // storey 2, joint 3
    engineering::PlanExtent e;
    engineering::TakeSingleFooting(e, f);
    EXPECT_NEAR(e.MinX, 19.5, 1e-9);
    EXPECT_NEAR(e.MaxX, 21.5, 1e-9);
    EXPECT_NEAR(e.MinY, 28.3, 1e-9);
    EXPECT_NEAR(e.MaxY, 31.3, 1e-9);
    const engineering::PlanExtent before = e;
    f.V1 = 2004;  // a node without axes
    engineering::TakeSingleFooting(e, f);
    f.V1 = 3000;  // joint 0: no node
    engineering::TakeSingleFooting(e, f);
    EXPECT_EQ(e.MinX, before.MinX);
    EXPECT_EQ(e.MaxX, before.MaxX);
    EXPECT_EQ(e.MinY, before.MinY);
    EXPECT_EQ(e.MaxY, before.MaxY);
    model::ResetProjectModel();
    common::Axes = common::AxisState{};
}

}  // namespace

// Two layers with K = 2: a foundation layer 0.8 m high, 8 m across X and
// 10 m across Y, 3.4 m deep at its middle, and a storey 3 m high, 6 m and
// 4 m wide, 1.5 m deep at its middle (γ = 1.8 t/m³).
// Printed table: ΣX = 2·0.8·10 + 2·3·4 = 40, ΣY = 2·0.8·8 + 2·3·6 = 48.8.
// As forces: ΣX = 2·1.8·(0.8·10·3.4 + 3·4·1.5) = 162.72, ΣY = 2·1.8·(0.8·8·3.4
// + 3·6·1.5) = 175.536. A layer above the ground (z < 0) adds no force.
TEST(PassiveResistance, TheTableTermAndTheForceTermOverTheLayers) {
    using engineering::PassiveLayer;
    using engineering::PassiveRules;
    const std::vector<PassiveLayer> layers = {{0.8, 8, 10, 3.4}, {3, 6, 4, 1.5}, {2, 5, 5, -1}};
    struct Case {
        const char* name;
        PassiveRules rules;
        double sumX, sumY, rx, ry;
    };
    PassiveRules table, force, wholeForce;
    force.PressureAtDepth = true, force.SoilUnitWeight = 1.8;
    wholeForce = force, wholeForce.Whole = true;
    // The table's third layer adds 2·2·5 = 20 both ways.
    const Case cases[] = {
        {"table", table, 60, 68.8, 60 / 1.4, 68.8 / 1.4},
        {"force", force, 162.72, 175.536, 162.72 / 1.4, 175.536 / 1.4},
        {"whole force", wholeForce, 162.72, 175.536, 162.72, 175.536},
    };
    for (const Case& c : cases) {
        const engineering::PassiveSums s = engineering::PassiveResistance(layers, 2, c.rules);
        EXPECT_NEAR(s.SumX, c.sumX, 1e-9) << c.name;
        EXPECT_NEAR(s.SumY, c.sumY, 1e-9) << c.name;
        EXPECT_NEAR(s.ResistanceX, c.rx, 1e-9) << c.name;
        EXPECT_NEAR(s.ResistanceY, c.ry, 1e-9) << c.name;
    }
}
