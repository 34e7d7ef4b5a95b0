// The rib grid of ribbed slabs, drawn by the slab drawing's rib pass.

#include <gtest/gtest.h>

#include "common/helpers/axis_state.h"
#include "slab_fixture.h"

using namespace model;

namespace {

using gui::RGB;
using namespace model::sheetfields;
using sheettest::SlabTest;

constexpr gui::Color Light = RGB(24, 117, 186);
constexpr gui::Color Dark = RGB(20, 99, 156);  // the middle colour, exchanged for a ribbed slab

class SlabRibsTest : public SlabTest {
protected:
    void SetUp() override {
        SlabTest::SetUp();
        SlabKind(1) = 10;     // fixed ribs: 12 cm every 30 cm
        RibWidth(1) = 20;
        RibSpacing(1) = 60;
        SlabType(1) = 2;      // ribs along the first axis family only
        for (int k = 1; k <= 4; ++k) SideCode(1, k) = 1;  // no free sides, no edge ribs
    }
    std::size_t RibPolygons() const { return Count(gui::DrawKind::Polygon, Light); }
};

TEST_F(SlabRibsTest, FixedRibSizes) {
    SetScale(100);
    Draw(1);
    // Ribs 12 pixels wide every 30 pixels across 4 m: faces at 0.18 .. 3.90 m.
    EXPECT_EQ(RibPolygons(), 13u);
    EXPECT_EQ(RunsAlongRow(200, Dark), 13);
    const auto quads = rec.OfKind(gui::DrawKind::Polygon);
    const auto& first = quads[2];  // the fill, then the first rib's black frame and the rib
    ASSERT_EQ(first.coords.size(), 8u);
    EXPECT_EQ(first.coords[0], 68);  // (0.18 + 0.5) m
    EXPECT_EQ(first.coords[4], 80);  // (0.30 + 0.5) m
}

TEST_F(SlabRibsTest, GapTooSmallForRibs) {
    SlabKind(1) = 0;
    SlabType(1) = 2;
    RibWidth(1) = 10;
    RibSpacing(1) = 30;
    SetScale(5);  // gap 1.5 - 0.5 = 1 pixel
    Draw(1);
    EXPECT_EQ(rec.Count(gui::DrawKind::Polygon), 1u);
    EXPECT_EQ(pic.FillStyle(), gui::vbFSSolid);  // the rib pass ended at once
    SlabKind(1) = 2;  // a void-former slab goes on to its formers and edge ribs
    Draw(1);
    EXPECT_EQ(pic.FillStyle(), gui::vbFSTransparent);
}

TEST_F(SlabRibsTest, DirectionsBySlabType) {
    SetScale(50);
    SlabType(1) = 1;  // second family only: level ribs
    Draw(1);
    EXPECT_EQ(RunsAlongRow(100, Dark), 0);
    EXPECT_GT(RunsAlongColumn(100, Dark), 5);
    rec.Clear();
    sheettest::PreparePicture(pic, Back);
    SlabType(1) = 0;  // both, and the first family redrawn over the crossings
    Draw(1);
    const std::size_t ribs = RibPolygons();
    std::size_t redrawn = 0;
    for (const auto& r : rec.Records())
        if (r.kind == gui::DrawKind::Polygon && r.colour == Dark) ++redrawn;
    EXPECT_EQ(redrawn, 13u);
    // 3 m across gives 9 level ribs: a tenth would have its second face on side 3-4.
    EXPECT_EQ(ribs, 13u + 9u);
}

TEST_F(SlabRibsTest, BlackFrameAboveThirtyPixelsPerMetre) {
    SetScale(30);
    Draw(1);
    EXPECT_EQ(Count(gui::DrawKind::Polygon, 0), 0u);
    rec.Clear();
    SetScale(31);
    Draw(1);
    EXPECT_EQ(Count(gui::DrawKind::Polygon, 0), RibPolygons());
}

TEST_F(SlabRibsTest, ReferenceLineFromTheSlabAngle) {
    for (double angle : {45.0, 46.0}) {
        virmon::SheetHost.SlabGeometryValue = [angle](int32_t, double, double, double, double, double, double,
                                                      double, double) { return angle; };
        Draw(1);
        const double expected = angle == 45 ? 1.0 : std::tan((angle + 90) / 57.2957795130823);
        EXPECT_NEAR(common::Axes.XAxisTable[991].Coefficient1, expected, 1e-5) << angle;
        EXPECT_EQ(virmon::Sheets.SlabAngle, angle);
    }
}

// The reference line of the first-family ribs from the beam that carries
// them or from the reference side, on the slab moved to y 1..4 (corner 2 at
// (4, 1)). Angles: a first-family line x = a y + b lies at atan(a) + 90, a
// second-family line y = a x + b at -atan(a) (+180 below 0); the sides give
// m1 = 0 (sides 1-2, 3-4) and m2 = 90 (sides 4-1, 2-3). The corner rule
// compares |angle(side, ref) - 90| of sides 4-1 and 2-3: both sides are
// parallel, so 1.01 times the one exceeds the other and c = 2.
TEST_F(SlabRibsTest, ReferenceLineFromTheCarryingBeamOrTheReferenceSide) {
    sheettest::SetYAxis(1, 0, 1);
    sheettest::SetYAxis(2, 0, 4);
    SetScale(20);
    SetOutline({{0, 1}, {4, 1}, {4, 4}, {0, 4}});
    constexpr std::int32_t beam = 7;
    BeamWidth(beam) = 30;
    BeamOffsetCode(beam) = 0;  // faces 15 cm each side: the copy is the axis itself
    struct Case {
        const char* name;
        bool firstFamily;  // the beam's (or side's) axis
        float slope, intercept;
        std::int32_t ribBeam, ribEdge;
        float wantSlope, wantIntercept;
    };
    const Case cases[] = {
        // y = 0.1x: 174.29, 5.71 from m1 and 84.29 from m2: the beam crosses
        // the ribs; the perpendicular through corner 2: x = -0.1 y + (4 + 0.1 * 1).
        {"beam of the other family across the ribs", false, 0.1f, 0, beam, 0, -0.1f, 4.1f},
        // y = 5x - 10: 101.31, 78.69 from m1, 11.31 from m2: along the ribs;
        // the same line in the ribs' family: x = 0.2 y + 2.
        {"beam of the other family along the ribs", false, 5, -10, beam, 0, 0.2f, 2},
        // x = 5y + 1: 168.69, 11.31 from m1, 78.69 from m2: across; the
        // perpendicular through corner 2: x = -0.2 y + (4 + 0.2 * 1).
        {"beam of the ribs' family across the ribs", true, 5, 1, beam, 0, -0.2f, 4.2f},
        // Side 1-2 (the second family, here y = 0.1x + 1) as the reference side:
        // the perpendicular through corner 1 (0, 1): x = -0.1 y + 0.1.
        {"reference side of the other family", false, 0.1f, 1, 0, 1, -0.1f, 0.1f},
        // Side 2-3 (first family, x = 0.1y + 4) is copied as it is.
        {"reference side of the ribs' family", true, 0.1f, 4, 0, 2, 0.1f, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sheettest::SetXAxis(2, 0, 4);
        sheettest::SetYAxis(1, 0, 1);
        std::int32_t axis;
        if (c.ribEdge == 1) {
            sheettest::SetYAxis(1, c.slope, c.intercept);
            axis = 2001;
        } else if (c.ribEdge == 2) {
            sheettest::SetXAxis(2, c.slope, c.intercept);
            axis = 1002;
        } else if (c.firstFamily) {
            sheettest::SetXAxis(3, c.slope, c.intercept);
            axis = 1003;
        } else {
            sheettest::SetYAxis(3, c.slope, c.intercept);
            axis = 2003;
        }
        BeamAxis(beam) = static_cast<std::int16_t>(axis);
        virmon::SheetHost.SlabGeometryValue = [&c](int32_t, double, double, double, double, double, double, double,
                                                   double) {
            virmon::SheetHost.RibBeam = c.ribBeam;
            virmon::SheetHost.RibEdge = c.ribEdge;
            return 0.0;
        };
        Draw(1);
        EXPECT_NEAR(common::Axes.XAxisTable[991].Coefficient1, c.wantSlope, 1e-5);
        EXPECT_NEAR(common::Axes.XAxisTable[991].Coefficient2, c.wantIntercept, 1e-5);
    }
}

TEST_F(SlabRibsTest, NotchedOutlineSplitsTheRibs) {
    SetScale(30);
    // A C-shaped slab open to the right between y = 1 and 2 m from x = 1 m on.
    const std::vector<std::pair<double, double>> corners{{0, 0}, {4, 0}, {4, 3}, {0, 3}};
    SetOutline({{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 2}, {4, 2}, {4, 3}, {0, 3}}, corners);
    Draw(1);
    // Ribs left of the notch are whole; the 10 crossing it are cut in two.
    EXPECT_EQ(RibPolygons(), 3u + 2u * 10u);
    // With the notch between a rib's faces, one quadrilateral spans it.
    rec.Clear();
    SetOutline({{0, 0}, {4, 0}, {4, 1}, {0.84, 1}, {0.84, 2}, {4, 2}, {4, 3}, {0, 3}}, corners);
    Draw(1);
    EXPECT_EQ(RibPolygons(), 3u + 2u * 10u);
    const auto polys = rec.OfKind(gui::DrawKind::Polygon);
    const auto& spanning = polys[3];  // the fill, two whole ribs, then the rib at 0.78 m
    EXPECT_EQ(spanning.coords[1], 15);   // y 0 m
    EXPECT_EQ(spanning.coords[3], 105);  // y 3 m
}

TEST_F(SlabRibsTest, ManyTwoWayRibsAreAllRedrawn) {
    // 2099 first-direction ribs (63 m every 3 cm, the last face on the far
    // side draws none): more than the 2000 a fixed store would hold.
    SlabType(1) = 0;
    SlabKind(1) = 1;
    RibWidth(1) = 1;
    RibSpacing(1) = 3;
    virmon::SheetHost.PlanScale = 200;
    SetOutline({{0, 0}, {63, 0}, {63, 0.2}, {0, 0.2}});
    Draw(1);
    std::size_t redrawn = 0;
    for (const auto& r : rec.Records())
        if (r.kind == gui::DrawKind::Polygon && r.colour == Dark) ++redrawn;
    EXPECT_EQ(redrawn, 2099u);
}

}  // namespace
