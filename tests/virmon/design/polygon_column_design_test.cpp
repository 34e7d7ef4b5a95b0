// The design of a polygon column from its outline: the bars grow until
// the section carries its design moments, and a moment beyond any bars the
// table allows is reported as a short direction.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/polygon_section_state.h"
#include "engineering/design/polygon_section.h"
#include "engineering/design/section_design_fixture.h"
#include "model/results/records.h"
#include "virmon/design/column_run.h"
#include "virmon/design/member_bars.h"
#include "virmon/design/polygon_bars.h"
#include "virmon/design/polygon_column_design.h"
#include "virmon/rebar_edit/section_geometry.h"

namespace virmon {
namespace {

using R = model::VerticalRebarRecord;

class PolygonColumnDesignTest : public SectionDesignTest {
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
        // A 40 x 40 square, stored counter-clockwise.
        auto& list = common::PolygonSections.PolygonPointList;
        list = {};
        const float pts[4][2] = {{20, 20}, {-20, 20}, {-20, -20}, {20, -20}};
        for (int i = 0; i < 4; ++i) list[i + 1] = {pts[i][0], pts[i][1], 1001};
        R& r = MemberBars.Rebar;
        r.Set(R::BetaX, 1.0f);
        r.Set(R::BetaY, 1.0f);
    }
    // Gravity axial force and moment about x (t, t·m) of every case.
    static void Forces(float N, float Mx) {
        R& r = MemberBars.Rebar;
        for (int k = 1; k <= 3; ++k) {
            r.Set(R::CaseAxialForceX(k), N);
            r.Set(R::CaseAxialForceY(k), N);
            r.Set(R::CaseMajorMomentX(k), Mx);
        }
    }
    // The laid section's capacity (t·m) at N (t) bending about x.
    static double CapacityAboutX(double N) {
        engineering::PolygonSection s = WorkPolygonSection();
        // The capacity routine bends about the frame's x axis with Mx turned
        // onto it: a quarter turn clockwise.
        for (std::size_t i = 0; i < s.X.size(); ++i) std::swap(s.X[i], s.Y[i]), s.Y[i] = -s.Y[i];
        for (auto& b : s.Bars) std::swap(b.X, b.Y), b.Y = -b.Y;
        engineering::MeasurePolygonSection(s);
        s.Fcd = 250 / 1.5;
        s.Fyd = 4200 / 1.15;
        return engineering::PolygonMomentCapacity(s, N * 1000).Moment / 100000;
    }
};

TEST_F(PolygonColumnDesignTest, TheMinimumRatioIsLaidFirst) {
    Forces(50, 1);
    const PolygonDesign d = DesignPolygonColumn(1);
    ASSERT_TRUE(d.Reinforced);
    EXPECT_EQ(d.Wall, 0);
    EXPECT_DOUBLE_EQ(d.SectionArea, 1600);
    EXPECT_EQ(d.Failure, 0);
    // Above 1 % of 1600 cm², and every bar inside the outline.
    EXPECT_GT(d.SteelArea, 16);
    for (const LaidBar& b : PolygonBars.Bars) {
        EXPECT_LT(std::fabs(b.X), 20);
        EXPECT_LT(std::fabs(b.Y), 20);
    }
}

TEST_F(PolygonColumnDesignTest, TheBarsAreCountedByStandardSize) {
    Forces(50, 20);
    const PolygonDesign d = DesignPolygonColumn(1);
    std::int32_t counted = 0;
    double area = 0;
    for (std::int32_t k = 1; k <= 13; ++k) {
        const std::int32_t n = d.BarCountBySize[static_cast<std::size_t>(k)];
        counted += n;
        area += n * (2.0 * k + 4) * (2.0 * k + 4) / 127.38;
    }
    // Every laid bar is one of the table's sizes; bin k holds 2k + 4 mm.
    EXPECT_EQ(counted, static_cast<std::int32_t>(PolygonBars.Bars.size()));
    for (const LaidBar& b : PolygonBars.Bars)
        EXPECT_GT(d.BarCountBySize[static_cast<std::size_t>(b.Diameter / 2 - 2)], 0);
    EXPECT_NEAR(d.SizedSteelArea, area, 1e-9);
    EXPECT_NEAR(d.SizedSteelArea / d.SteelArea, 127.3 / 127.38, 1e-9);
}

TEST_F(PolygonColumnDesignTest, BarsGrowUntilTheMomentIsCarried) {
    Forces(50, 1);
    const double minimum = DesignPolygonColumn(1).SteelArea;
    Forces(50, 20);
    const PolygonDesign d = DesignPolygonColumn(1);
    EXPECT_EQ(d.Failure, 0);
    EXPECT_GT(d.SteelArea, minimum);
    EXPECT_GE(CapacityAboutX(50), 20);
}

TEST_F(PolygonColumnDesignTest, AMomentBeyondTheLargestBarsIsReported) {
    Forces(50, 80);
    const PolygonDesign d = DesignPolygonColumn(1);
    EXPECT_EQ(d.Failure & 1, 1);
    EXPECT_LT(CapacityAboutX(50), 80);
}

TEST_F(PolygonColumnDesignTest, ASectionWithoutBarsGetsNone) {
    common::Materials.CurrentSteelClass = 6;
    Forces(50, 1);
    const PolygonDesign d = DesignPolygonColumn(1);
    EXPECT_FALSE(d.Reinforced);
    EXPECT_TRUE(PolygonBars.Bars.empty());
    // 50 t on 1600 cm² and 1 t·m on W = 40³ / 6 = 10 667 cm³: 31.25 + 9.375.
    EXPECT_NEAR(d.PlainStress[1], 31.25 + 9.375, 1e-3);
    EXPECT_NEAR(d.PlainStress[2], 31.25, 1e-3);  // no moment about y
    EXPECT_NEAR(d.PlainStress[5], 9.375, 1e-3);  // the least-axial force is 0 here
}

// The seismic cases take at least the member's least moments: 1 t·m on
// W = 10 667 cm³ is 9.375 kg/cm², on top of 50 t / 1600 cm² = 31.25.
TEST_F(PolygonColumnDesignTest, TheSeismicStressesOfASectionWithoutBarsUseTheLeastMoments) {
    struct Case {
        float leastX, leastY;
        double stress3, stress4;
    };
    const Case cases[] = {
        {0, 0, 31.25 + 9.375, 31.25},
        {2, 0, 31.25 + 18.75, 31.25},     // 2 t·m above the 1 t·m of the case
        {0.5f, 0, 31.25 + 9.375, 31.25},  // below it: the case's own
        {0, 1, 31.25 + 9.375, 31.25 + 9.375},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.leastX << ' ' << c.leastY);
        common::Materials.CurrentSteelClass = 6;
        Forces(50, 1);
        MemberBars.Rebar.Set(R::StrongColumnMomentX, c.leastX);
        MemberBars.Rebar.Set(R::StrongColumnMomentY, c.leastY);
        const PolygonDesign d = DesignPolygonColumn(1);
        EXPECT_NEAR(d.PlainStress[3], c.stress3, 1e-3);
        EXPECT_NEAR(d.PlainStress[4], c.stress4, 1e-3);
        EXPECT_NEAR(d.PlainStress[1], 31.25 + 9.375, 1e-3);  // the gravity case keeps its own
    }
}

TEST_F(PolygonColumnDesignTest, AWallWebTakesAWeldedMeshWhenAllowed) {
    // A 300 x 25 wall: 0.0025 x 50 x 25 = 3.125 cm²/m a face; a mesh of
    // 8 mm wires at 15 cm (3.35 cm²/m) carries it.
    auto& list = common::PolygonSections.PolygonPointList;
    list = {};
    const float pts[4][2] = {{150, 12.5f}, {-150, 12.5f}, {-150, -12.5f}, {150, -12.5f}};
    for (int i = 0; i < 4; ++i) list[i + 1] = {pts[i][0], pts[i][1], 1001};
    MemberBars.Column.Set(model::VerticalMemberRecord::WallDirection, std::int16_t{1});
    MemberBars.Options.WebSteelRatio = 0.0025;
    MemberBars.Options.WallMeshOption = 1;
    ColumnRun.PolygonWallMeshOption = 1;
    auto& lib = model::BarLibraries;
    lib.MeshLibrary[1] = {"Q335", 0, 0, 150, 150, 1, 8, 1, 8, 3.35f, 3.35f, 0, 1};
    lib.MeshCount = 1;
    Forces(50, 1);
    const PolygonDesign d = DesignPolygonColumn(1);
    ColumnRun.PolygonWallMeshOption = 0;
    EXPECT_EQ(d.Wall, 1);
    const R& r = MemberBars.Rebar;
    EXPECT_EQ(r.Get(R::WebBarCode), 10001);
    // min(Lx, Ly) = 25 cm at 15: two places of one wire.
    EXPECT_EQ(r.Get(R::WebBarCount), 2);
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

// Column or wall by the extents: a wall-flagged outline over 140 cm is a
// wall unless, with four corners, its long side is below WallAspectLimit
// times its short one; a square keeps what the extents gave.
TEST_F(PolygonColumnDesignTest, ColumnOrWallByTheExtentsAndTheAspectLimit) {
    struct Case {
        float width, depth;
        std::int32_t wall;
    };
    const Case cases[] = {
        {300, 30, 1},   // 300 > 140, and 300 is not below 7 x 30 = 210
        {180, 40, 0},   // 180 > 140, but 40 < 180 < 280: a column
        {150, 150, 1},  // a square: neither side below the other
        {120, 20, 0},   // neither side above 140
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.depth);
        SetUp();
        auto& list = common::PolygonSections.PolygonPointList;
        list = {};
        const float x = c.width / 2, y = c.depth / 2;
        const float pts[4][2] = {{x, y}, {-x, y}, {-x, -y}, {x, -y}};
        for (int i = 0; i < 4; ++i) list[i + 1] = {pts[i][0], pts[i][1], 1001};
        MemberBars.Column.Set(model::VerticalMemberRecord::WallDirection, std::int16_t{1});
        MemberBars.Options.WallAspectLimit = 7;
        MemberBars.Options.WebSteelRatio = 0.0025;
        Forces(50, 1);
        EXPECT_EQ(DesignPolygonColumn(1).Wall, c.wall);
    }
}

// The least-axial force in tension raises the least ratio of a 100 x 100
// column to |N| / fyd / A, or with the concrete tension rule to at least
// 1.5 fctd / fyd:
//   fyd = 4200 / 1.15 = 3652.17, fctd = 1.106 x sqrt(250) / 1.5 = 11.658;
//   1.5 x 11.658 / 3652.17 = 0.004788;
//   N = -1 t: 1000 / 3652.17 / 10000 = 0.000027, below the least 0.001;
//   N = -200 t: 200000 / 3652.17 / 10000 = 0.005476.
// The first layout (12 mm at 20 cm) holds about 0.2 %.
TEST_F(PolygonColumnDesignTest, ATensionForceRaisesTheLeastRatio) {
    struct Case {
        double rule, N;
        double above, below;  // bounds of As / A
    };
    const Case cases[] = {
        {0, -1, 0.001, 0.004788},
        {1, -1, 0.004788, 1},
        {0, -200, 0.005476, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rule << ' ' << c.N);
        SetUp();
        auto& list = common::PolygonSections.PolygonPointList;
        list = {};
        const float pts[4][2] = {{50, 50}, {-50, 50}, {-50, -50}, {50, -50}};
        for (int i = 0; i < 4; ++i) list[i + 1] = {pts[i][0], pts[i][1], 1001};
        MemberBars.Options.TotalMinSteelRatio = 0.001;
        ColumnRun.Bars.ConcreteTensionRuleOption = c.rule;
        ColumnRunWork.SeismicMinAxialForceX = c.N;
        Forces(50, 1);
        const PolygonDesign d = DesignPolygonColumn(1);
        ASSERT_DOUBLE_EQ(d.SectionArea, 10000);
        const double ratio = d.SteelArea / d.SectionArea;
        EXPECT_GT(ratio, c.above);
        EXPECT_LT(ratio, c.below);
    }
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

// The capacity check leaves the strong-column factors of the member in
// work at 1.0 unless the strong-column redesign is on, when they are used
// (and kept) as they are.
TEST_F(PolygonColumnDesignTest, TheStrongColumnFactorsAreResetWithoutTheRedesign) {
    using C = model::VerticalMemberRecord;
    for (const std::int32_t redesign : {0, 1}) {
        SCOPED_TRACE(redesign);
        SetUp();
        ColumnRunWork.StrongColumnRedesign = redesign;
        MemberBars.Column.Set(C::StrongColumnCheck1, 1.3f);
        MemberBars.Column.Set(C::StrongColumnCheck2, 1.2f);
        Forces(50, 1);
        DesignPolygonColumn(1);
        EXPECT_FLOAT_EQ(MemberBars.Column.Get(C::StrongColumnCheck1), redesign == 1 ? 1.3f : 1.0f);
        EXPECT_FLOAT_EQ(MemberBars.Column.Get(C::StrongColumnCheck2), redesign == 1 ? 1.2f : 1.0f);
    }
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

// A smallest bar above every entry of the column group (32 mm against
// 12 .. 28) gives the first entry of at least 12 mm, row 1 here: the bars
// laid are all counted by size from there.
TEST_F(PolygonColumnDesignTest, ASmallestBarBeyondTheTableStartsAtTwelveMillimetres) {
    ColumnRun.Bars.ColumnMinBarDiameter = 32;
    Forces(50, 1);
    const PolygonDesign d = DesignPolygonColumn(1);
    ASSERT_FALSE(PolygonBars.Bars.empty());
    std::int32_t counted = 0;
    for (std::int32_t k = 1; k <= 13; ++k) counted += d.BarCountBySize[static_cast<std::size_t>(k)];
    EXPECT_EQ(counted, static_cast<std::int32_t>(PolygonBars.Bars.size()));
    double smallest = 1e9;
    for (const LaidBar& b : PolygonBars.Bars) smallest = std::min(smallest, b.Diameter);
    EXPECT_LT(smallest, 28);  // not started at the last row
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

// The fixture's square is stored counter-clockwise: (20, 20), (-20, 20),
// (-20, -20), (20, -20). Its lines keep the stored numbering, side j running
// from cover vertex j to cover vertex j - 1 at 3 cm inside the outline:
// side 1 from (17, 17) down to (17, -17) on x = 17, side 2 from (-17, 17)
// to (17, 17) on y = 17, side 3 on x = -17, side 4 on y = -17.
TEST_F(PolygonColumnDesignTest, AnOutlineStoredCounterClockwiseKeepsItsEdgeNumbers) {
    Forces(50, 1);
    ASSERT_TRUE(DesignPolygonColumn(1).Reinforced);
    const auto& S = SectionGeometry.SectionSides;
    struct Side {
        float firstX, firstY, secondX, secondY;
    };
    const Side sides[] = {{17, 17, 17, -17}, {-17, 17, 17, 17}, {-17, -17, -17, 17}, {17, -17, -17, -17}};
    for (int j = 1; j <= 4; ++j) {
        SCOPED_TRACE(j);
        const Side& s = sides[j - 1];
        EXPECT_FLOAT_EQ(S[j].FirstX, s.firstX);
        EXPECT_FLOAT_EQ(S[j].FirstY, s.firstY);
        EXPECT_FLOAT_EQ(S[j].SecondX, s.secondX);
        EXPECT_FLOAT_EQ(S[j].SecondY, s.secondY);
    }
    // Every bar lies on the line of its side.
    ASSERT_FALSE(PolygonBars.Bars.empty());
    for (const LaidBar& b : PolygonBars.Bars) {
        SCOPED_TRACE(b.Line);
        const double across = b.Line == 1 || b.Line == 3 ? b.X : b.Y;
        const double expected = b.Line == 1 || b.Line == 2 ? 17 : -17;
        if (b.Line >= 1 && b.Line <= 4) {
            EXPECT_NEAR(across, expected, 1e-4);
        }
    }
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

constexpr double HalfTurn = 3.14159265358979323846;

// A trapezoid of no symmetry, stored clockwise: (-20, -30), (-20, 30),
// (10, 30), (30, -30), 2400 cm².
void Trapezoid() {
    auto& list = common::PolygonSections.PolygonPointList;
    list = {};
    const float pts[4][2] = {{-20, -30}, {-20, 30}, {10, 30}, {30, -30}};
    for (int i = 0; i < 4; ++i) list[i + 1] = {pts[i][0], pts[i][1], 1001};
}

// The moments of the three x cases (t·m): about the member's x and y axes.
void XMoments(float Mx, float My) {
    R& r = MemberBars.Rebar;
    for (int k = 1; k <= 3; ++k) {
        r.Set(R::CaseAxialForceX(k), 50.0f);
        r.Set(R::CaseAxialForceY(k), 50.0f);
        r.Set(R::CaseMajorMomentX(k), Mx);
        r.Set(R::CaseMinorMomentX(k), My);
    }
}

// The position's plan angle turns the section's frame into that of the
// moments: at 30 degrees a moment about x alone (the frame turned by
// -90 + 30 = -60 degrees) needs the bars of the unturned section under
// Mx = M cos 30, My = M sin 30 (atan(tan 30) - 90 = -60 degrees). Without
// the angle (-90) or with it the wrong way (-120) this section of no
// symmetry needs other bars.
TEST_F(PolygonColumnDesignTest, ThePlanAngleTurnsTheSectionIntoTheFrameOfTheMoments) {
    Trapezoid();
    model::Model.ColumnDivisor = 1000;  // member 1001: position 1
    const double M = 30;
    XMoments(static_cast<float>(M * std::cos(HalfTurn / 6)), static_cast<float>(M * std::sin(HalfTurn / 6)));
    const PolygonDesign unturned = DesignPolygonColumn(1);
    ASSERT_TRUE(unturned.Reinforced);
    const auto bars = [] {
        std::vector<std::pair<double, double>> out;
        for (const LaidBar& b : PolygonBars.Bars) out.push_back({b.Diameter, std::round(b.X * 100) + std::round(b.Y * 100) / 1e5});
        std::sort(out.begin(), out.end());
        return out;
    };
    const auto expected = bars();
    XMoments(static_cast<float>(M), 0);
    model::Model.NodeTable[1].Angle = 30;
    const PolygonDesign turned = DesignPolygonColumn(1);
    EXPECT_NEAR(turned.SteelArea, unturned.SteelArea, 1e-6);
    EXPECT_EQ(turned.Failure, unturned.Failure);
    EXPECT_EQ(bars(), expected);
    // The same moment at 0 degrees or at -30 degrees is another design.
    model::Model.NodeTable[1].Angle = 0;
    const double straight = DesignPolygonColumn(1).SteelArea;
    model::Model.NodeTable[1].Angle = -30;
    const double wrongWay = DesignPolygonColumn(1).SteelArea;
    EXPECT_TRUE(std::fabs(straight - unturned.SteelArea) > 1e-3 || std::fabs(wrongWay - unturned.SteelArea) > 1e-3);
    model::Model.NodeTable[1].Angle = 0;
}

// A least-axial case in tension takes its moments, and those of the last
// case, without the magnifiers: with a magnifier of 2 on x the design is
// the one with none, when only the tension case needs more than the least
// bars (cases 1 and 2 carry 1 t·m, case 3 -10 t with 12 t·m).
TEST_F(PolygonColumnDesignTest, ATensionCaseDropsTheMagnifiers) {
    Forces(50, 1);
    R& r = MemberBars.Rebar;
    r.Set(R::CaseAxialForceX(3), -10.0f);
    r.Set(R::CaseAxialForceY(3), -10.0f);
    r.Set(R::CaseMajorMomentX(3), 12.0f);
    const double minimum = [] {
        Forces(50, 1);
        return DesignPolygonColumn(1).SteelArea;
    }();
    Forces(50, 1);
    r.Set(R::CaseAxialForceX(3), -10.0f);
    r.Set(R::CaseAxialForceY(3), -10.0f);
    r.Set(R::CaseMajorMomentX(3), 12.0f);
    r.Set(R::BetaX, 1.0f);
    const PolygonDesign plain = DesignPolygonColumn(1);
    ASSERT_GT(plain.SteelArea, minimum);  // the tension case governs
    r.Set(R::BetaX, 2.0f);
    const PolygonDesign magnified = DesignPolygonColumn(1);
    EXPECT_NEAR(magnified.SteelArea, plain.SteelArea, 1e-9);
    EXPECT_EQ(magnified.Failure, plain.Failure);
}

}  // namespace
}  // namespace virmon
