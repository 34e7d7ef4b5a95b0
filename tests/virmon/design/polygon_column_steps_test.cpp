// The polygon column design's plain-section stresses on an unsymmetric
// outline, and the condition under which the laid bar lines are rebuilt
// and lined up across the section.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/polygon_section_state.h"
#include "engineering/design/section_design_fixture.h"
#include "model/results/records.h"
#include "virmon/design/column_run.h"
#include "virmon/design/member_bars.h"
#include "virmon/design/polygon_bars.h"
#include "virmon/design/polygon_column_design.h"

namespace virmon {
namespace {

using R = model::VerticalRebarRecord;

class PolygonColumnStepsTest : public SectionDesignTest {
protected:
    void SetUp() override {
        SectionDesignTest::SetUp();
        MemberBars = MemberBarsState{};
        ColumnRunWork = ColumnRunState{};
        ColumnRun = ColumnRunOptions{};
        ColumnRunWork.ColumnMomentFactor = 1;
        auto& lib = model::BarLibraries;
        const float bars[] = {12, 14, 16, 18, 20, 22, 25, 28};
        for (int i = 0; i < 8; ++i) lib.BarTable[3][i + 1] = bars[i];
        lib.BarGroupCount[3] = 8;
        lib.BarGroupFrom8[3] = 1;
        lib.BarGroupFrom12[3] = 1;
        lib.BarGroupFrom14[3] = 2;
        auto& m = model::Model;
        m.ColumnCount = 0;
        m.PolygonColumnCount = 1;
        m.ColumnTotal = 1;
        m.ColumnTable[1].Number = 1001;
        m.PolygonColumnTable[1].OutlineTag = 1001;
        R& r = MemberBars.Rebar;
        r.Set(R::BetaX, 1.0f);
        r.Set(R::BetaY, 1.0f);
    }
    static void Outline(const std::vector<std::array<float, 2>>& pts) {
        auto& list = common::PolygonSections.PolygonPointList;
        list = {};
        for (std::size_t i = 0; i < pts.size(); ++i) list[i + 1] = {pts[i][0], pts[i][1], 1001};
    }
    static void Forces(float N, float Mx) {
        R& r = MemberBars.Rebar;
        for (int k = 1; k <= 3; ++k) {
            r.Set(R::CaseAxialForceX(k), N);
            r.Set(R::CaseAxialForceY(k), N);
            r.Set(R::CaseMajorMomentX(k), Mx);
        }
    }
};

// A right trapezoid 60 wide at the bottom, 30 at the top, 40 deep:
// A = 1800 cm², centroid (23.333, 17.778) from its bottom left corner
// (a 30 x 40 rectangle of 1200 at (15, 20) and a triangle of 600 at
// (40, 13.333)).
//   about the vertical axis: 40·30³/12 + 1200·8.333² + 30³·40/36 + 600·16.667²
//                            = 90 000 + 83 333 + 30 000 + 166 667 = 370 000 cm⁴,
//     with cX = max(60 − 23.333, 23.333) = 36.667: W = 10 090.9 cm³;
//   about the horizontal axis: 30·40³/12 + 1200·2.222² + 40³·30/36 + 600·4.444²
//                            = 160 000 + 5 926 + 53 333 + 11 852 = 231 111 cm⁴,
//     with cY = max(40 − 17.778, 17.778) = 22.222: W = 10 400 cm³.
// Each inertia goes with the extreme distance along its own axis.
TEST_F(PolygonColumnStepsTest, AnUnsymmetricSectionWithoutBarsPairsEachInertiaWithItsOwnAxis) {
    Outline({{0, 40}, {30, 40}, {60, 0}, {0, 0}});
    common::Materials.CurrentSteelClass = 6;
    R& r = MemberBars.Rebar;
    r.Set(R::CaseAxialForceX(1), 50.0f);
    r.Set(R::CaseMajorMomentX(1), 1.0f);
    r.Set(R::CaseMajorMomentY(1), 2.0f);
    r.Set(R::CaseAxialForceX(2), 20.0f);
    r.Set(R::CaseMajorMomentX(2), 3.0f);
    const PolygonDesign d = DesignPolygonColumn(1);
    ASSERT_FALSE(d.Reinforced);
    EXPECT_NEAR(d.SectionArea, 1800, 1e-3);
    // 50 000 / 1800 = 27.778; 100 000 / 10 090.9 = 9.910; 200 000 / 10 400 = 19.231.
    EXPECT_NEAR(d.PlainStress[1], 27.7778 + 9.9099, 2e-3);
    EXPECT_NEAR(d.PlainStress[2], 27.7778 + 19.2308, 2e-3);
    // 20 000 / 1800 = 11.111; 300 000 / 10 090.9 = 29.730.
    EXPECT_NEAR(d.PlainStress[3], 11.1111 + 29.7297, 2e-3);
}

// The x of every bar on the outline's top line.
std::vector<double> TopBars(double y) {
    std::vector<double> xs;
    for (const LaidBar& b : PolygonBars.Bars)
        if (std::fabs(b.Y - y) < 1e-3) xs.push_back(b.X);
    return xs;
}

// A trapezoid column of four corners, 220 cm wide at the top and 300 at
// the bottom, 30 deep: A = 260 · 30 = 7800 cm² (not below 7000, but with
// fewer than ten outline points), not a wall; its top and bottom lines
// face each other across the 24 cm between the cover lines. The lines are
// rebuilt only when the steel of the bar growth is 1.05 % of the section
// or more (0.4 % stays below, 1.06 % and 1.2 % above). Rebuilt, the shorter top line
// is re-laid from a bar of the longer bottom line (at 0.4 %: the bottom
// bar at 100.71 nearest the top's first bar at 109); laid alone, the top
// bars step 19.8 cm from ±9.9 and the bottom ones 20.1 from 0, so that no
// top bar stands above a bottom bar.
TEST_F(PolygonColumnStepsTest, TheBarLinesAreRebuiltOnlyFromTheSteelRatioLimit) {
    Outline({{-110, 15}, {110, 15}, {150, -15}, {-150, -15}});
    struct Case {
        double minRatio;
        bool rebuilt;
    };
    for (const Case c : {Case{0.004, false}, Case{0.0106, true}, Case{0.012, true}}) {
        SCOPED_TRACE(c.minRatio);
        MemberBars.Options.TotalMinSteelRatio = c.minRatio;
        Forces(50, 1);
        const PolygonDesign d = DesignPolygonColumn(1);
        ASSERT_TRUE(d.Reinforced);
        EXPECT_EQ(d.Wall, 0);
        double top = -1e9, bottom = 1e9;
        for (const LaidBar& b : PolygonBars.Bars) top = std::max(top, b.Y), bottom = std::min(bottom, b.Y);
        const std::vector<double> up = TopBars(top), down = TopBars(bottom);
        ASSERT_GE(up.size(), 2u);
        ASSERT_GE(down.size(), 2u);
        std::size_t above = 0;
        for (double x : up)
            for (double xb : down)
                if (std::fabs(x - xb) < 1e-3) {
                    ++above;
                    break;
                }
        if (c.rebuilt) EXPECT_GE(above, 2u);
        else EXPECT_EQ(above, 0u);
    }
}

// The same kind of trapezoid column with each slanted side divided by
// points on it (three on the right, two on the left): nine corners, ten
// outline points with the closing one, so only the section's area can keep
// its laid lines at 0.4 % of steel. Areas (the points on the sides add
// none): 260 · 25 = 6500 cm², below 7000, kept as laid; 250 · 28 = 7000,
// not below, rebuilt; 260 · 30 = 7800, rebuilt.
TEST_F(PolygonColumnStepsTest, AManySidedColumnHasItsLinesRebuiltFromAnAreaOf7000) {
    struct Case {
        float top, bottom, depth;  // half widths and the depth (cm)
        double area;
        bool rebuilt;
    };
    MemberBars.Options.TotalMinSteelRatio = 0.004;
    for (const Case c : {Case{110, 150, 25, 6500, false}, Case{100, 150, 28, 7000, true},
                         Case{110, 150, 30, 7800, true}}) {
        SCOPED_TRACE(c.area);
        const float h = c.depth / 2, q = (c.bottom - c.top) / 4;
        Outline({{-c.top, h},
                 {c.top, h},
                 {c.top + q, h / 2},
                 {c.top + 2 * q, 0},
                 {c.top + 3 * q, -h / 2},
                 {c.bottom, -h},
                 {-c.bottom, -h},
                 {-c.top - 3 * q, -h / 2},
                 {-c.top - 2 * q, 0}});
        Forces(50, 1);
        const PolygonDesign d = DesignPolygonColumn(1);
        ASSERT_EQ(common::WorkPolygon.WorkPolygonCount, 10);
        ASSERT_TRUE(d.Reinforced);
        EXPECT_EQ(d.Wall, 0);
        EXPECT_NEAR(d.SectionArea, c.area, 1e-3);
        double top = -1e9, bottom = 1e9;
        for (const LaidBar& b : PolygonBars.Bars) top = std::max(top, b.Y), bottom = std::min(bottom, b.Y);
        const std::vector<double> up = TopBars(top), down = TopBars(bottom);
        ASSERT_GE(up.size(), 2u);
        ASSERT_GE(down.size(), 2u);
        std::size_t above = 0;
        for (double x : up)
            for (double xb : down)
                if (std::fabs(x - xb) < 1e-3) {
                    ++above;
                    break;
                }
        if (c.rebuilt) EXPECT_GE(above, 2u);
        else EXPECT_EQ(above, 0u);
    }
}

}  // namespace
}  // namespace virmon
