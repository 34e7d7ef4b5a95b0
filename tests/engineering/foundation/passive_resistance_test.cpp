// The passive earth pressure coefficient, the overlap of crossing continuous
// foundations and the plan extent that the viewer's foundation totals and
// the printed passive soil pressure table share, worked by hand.

#include "engineering/foundation/passive_resistance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_state.h"
#include "model/geometry/model_fields.h"
#include "model/project/foundation_fields.h"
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

// A single footing is placed as the plan lays it out: on node 1 (X axis 1 at
// x = 0, Y axis 1 at y = 0) column 1, 50 x 40 cm (kind 1), set 125 mm off
// its node towards -x, so it reaches 12.5 cm to -x and 37.5 cm to +x and
// 20 cm either way in y; footing 1 is 150 x 100 cm. The extent already holds
// the rest of the building, x 0..10 and y -0.5..8 (the footing's node stands
// on the building's edge x = 0).
// - centred both ways on the column: behind the node 75 + (12.5 - 37.5)/2 =
//   62.5 cm, ahead 150 - 62.5 = 87.5 cm: x -0.625; Lx = 10.625.
// - offset mode 1 in x (flush with the column's +x face): ahead 37.5 cm,
//   behind 150 - 37.5 = 112.5 cm: x -1.125, Lx = 11.125 (centred on the node
//   it would read 10.75).
// - offset mode 2 in x (flush with the -x face): behind 12.5, ahead 137.5:
//   x -0.125, Lx = 10.125.
// - mode 1 in y as well: ahead 20 cm, behind 80 cm: y -0.8..0.2, Ly = 8.8.
// - a second column, 40 x 40 on node 2 at x = 1.0, standing on the footing
//   (300 x 100, centred): the group reaches 12.5 cm to -x and 100 + 20 = 120
//   cm to +x, so the footing is centred on the group: behind 150 + (12.5 -
//   120)/2 = 96.25, x -0.9625; Lx = 10.9625. The further column's corners
//   are set by their direction from the node with the plan's rounded turns:
//   (120, -20) at 6.28 - atan(20/120) = 6.114851 rad, 121.6553 cm away,
//   lies 121.6553 sin 6.114851 = -20.3821 cm off in y, so the footing reaches
//   50 + (20.3821 - 20)/2 = 50.1911 cm to -y: Ly = 8.501911.
// - turned 90° (mode 1 in its own x): its own x runs along the plan's -y, so
//   the column reaches 20 / 20 cm along it and 12.5 / 37.5 cm along its own y
//   (the plan's x); own x: ahead 20, behind 130; own y centred: behind 50 +
//   (12.5 - 37.5)/2 = 37.5, ahead 62.5. On the plan x -0.375..0.625 and
//   y -0.2..1.3: Lx = 10.375, Ly stays 8.5 (not turned: x -1.125, Lx
//   11.125; turned the other way: y -1.3, Ly 9.3).
// A footing whose column number names no column, or a node without axes,
// leaves the extent as it was.
TEST(PlanExtent, ASingleFootingTakesItsRectangleAsThePlanLaysItOut) {
    namespace mf = model::sheetfields;
    namespace ff = model::foundationfields;
    struct Case {
        const char* what;
        std::int16_t sizeX, modeX, modeY;
        float angle;
        bool secondColumn;
        double minX, lx, ly;
    };
    const Case cases[] = {
        {"centred", 150, 0, 0, 0, false, -0.625, 10.625, 8.5},
        {"flush with the +x face", 150, 1, 0, 0, false, -1.125, 11.125, 8.5},
        {"flush with the -x face", 150, 2, 0, 0, false, -0.125, 10.125, 8.5},
        {"flush both ways", 150, 1, 1, 0, false, -1.125, 11.125, 8.8},
        {"two columns", 300, 0, 0, 0, true, -0.9625, 10.9625, 8.501911},
        {"turned", 150, 1, 0, 90, false, -0.375, 10.375, 8.5},
    };
    for (const Case& c : cases) {
        model::ResetProjectModel();
        common::Axes = common::AxisState{};
        common::WorkPolygon = common::WorkPolygonState{};
        model::Model.ColumnDivisor = 100;
        model::Model.StoreyCount = 1;
        common::Axes.XAxisTable[1] = {0, 0, ""};
        common::Axes.XAxisTable[2] = {0, 1, ""};
        common::Axes.YAxisTable[1] = {0, 0, ""};
        const auto column = [](int c, int node, int w, int d) {
            mf::NodeAxis1(node) = 1000 + node;
            mf::NodeAxis2(node) = 2001;
            mf::NodeKind(node) = 1;
            model::Model.NodeCount = std::max<decltype(model::Model.NodeCount)>(model::Model.NodeCount, node);
            mf::ColumnCode(c) = 100 + node;
            mf::Width(c) = static_cast<std::int16_t>(w);
            mf::Depth(c) = static_cast<std::int16_t>(d);
            mf::FoundationLink(c) = 1;
            mf::FirstStoreyMark(c) = -1;
            model::Model.ColumnCount = c;
        };
        column(1, 1, 50, 40);
        mf::NodeOffsetX(1) = -125;
        if (c.secondColumn) column(2, 2, 40, 40);
        ff::FootingColumn(1) = 101;
        ff::FootingSizeX(1) = c.sizeX;
        ff::FootingSizeY(1) = 100;
        ff::FootingOffsetModeX(1) = c.modeX;
        ff::FootingOffsetModeY(1) = c.modeY;
        ff::FootingAngle(1) = c.angle;
        engineering::PlanExtent e;
        e.Take(0, -0.5), e.Take(10, 8);
        engineering::TakeSingleFooting(e, 1);
        EXPECT_NEAR(e.MinX, c.minX, 1e-4) << c.what;
        EXPECT_NEAR(e.Lx(), c.lx, 1e-4) << c.what;
        EXPECT_NEAR(e.Ly(), c.ly, 1e-5) << c.what;
        const engineering::PlanExtent before = e;
        ff::FootingColumn(1) = 105;  // no column of that number
        engineering::TakeSingleFooting(e, 1);
        ff::FootingColumn(1) = 101;
        mf::NodeAxis1(1) = 0;  // a node without axes
        engineering::TakeSingleFooting(e, 1);
        EXPECT_EQ(e.Lx(), before.Lx()) << c.what;
        EXPECT_EQ(e.Ly(), before.Ly()) << c.what;
    }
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
