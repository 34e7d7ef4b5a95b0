// The column pass's heads and shapes: rectangular heads pushed out only
// where something is drawn already, circular heads in one or two layers and
// filled above 8 px/m, polygon sections with the seam of a hollow polygon,
// and built outlines left out (steel section and all) when off the screen.

#include <vector>

#include "common/helpers/polygon_section_state.h"
#include "common/helpers/steel_profile_state.h"
#include "plan_fixture.h"
#include "virmon/plan/plan_passes.h"
#include "virmon/plan/plan_view.h"

namespace virmon {
namespace {

using namespace plantest;

constexpr gui::Color LightGrey = gui::RGB(192, 192, 192);  // palette 7
constexpr gui::Color DarkGrey = gui::RGB(128, 128, 128);   // palette 8

class ColumnShapesTest : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        SetXAxis(1, 2);
        SetXAxis(2, 1);
        SetXAxis(3, 3);
        SetYAxis(1, 2);
        SetYAxis(2, 1);
        SetYAxis(3, 3);
        SetNode(1, 1, 1);  // the node at (2, 2)
        SetView(100, -0.5, -0.5);  // the node at pixel (150, 150)
    }
    void TearDown() override {
        common::PolygonSections = common::PolygonSectionState{};
        PlanTest::TearDown();
    }
    // The pixel at plan metres (dx, dy) from the node.
    gui::Color Off(double dx, double dy) {
        return plan.GetPixel(static_cast<int>(std::floor(ToPixelX(2 + dx))), static_cast<int>(std::floor(ToPixelY(2 + dy))));
    }
    std::vector<std::vector<double>> LinesIn(gui::Color c) const {
        std::vector<std::vector<double>> out;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Line))
            if (r.colour == c) out.push_back(r.coords);
        return out;
    }
};

TEST_F(ColumnShapesTest, ARectangularHeadReachesOutOnlyWhereSomethingIsDrawn) {
    // A centred 40 x 60 column (b along x, h along y) with head kind 1 and
    // D = 100: the probes lie D / 4 = 25 cm outside the faces. With a slab
    // all round every side is pushed to D / 2 = 50 cm: left = 50 + 20 - 20,
    // bottom = 50 + 30 - 30. With the slab from x = 2 (the node's line) to
    // 3 the left probes read the back colour: the left side stays at the
    // column face, 20 cm.
    SetColumn(1, 1, 1, 40);
    Model.ColumnTable[1].SizeY = 60;
    Model.ColumnTable[1].V5 = 1;
    Model.ColumnTable[1].V6 = 100;
    SetSlab(1, 101, 1002, 1003, 2002, 2003);  // x 1..3, y 1..3
    DrawPlanSlabs(1);
    const gui::Color slab = Off(0.7, 0.7);
    ASSERT_NE(slab, gui::Color{0});
    ASSERT_NE(slab, LightGrey);
    DrawPlanColumns(1);
    EXPECT_EQ(Off(0.45, 0), LightGrey);
    EXPECT_EQ(Off(-0.45, 0), LightGrey);
    EXPECT_EQ(Off(0, 0.45), LightGrey);
    EXPECT_EQ(Off(0, -0.45), LightGrey);
    EXPECT_EQ(Off(0.55, 0), slab);
    EXPECT_EQ(Off(0, 0), gui::RGB(250, 95, 20));  // the column over the head's middle

    plan.Cls();
    SetSlab(1, 101, 1001, 1003, 2002, 2003);  // x 2..3 only
    DrawPlanSlabs(1);
    DrawPlanColumns(1);
    EXPECT_EQ(Off(0.45, 0), LightGrey);
    EXPECT_EQ(Off(0, 0.45), LightGrey);
    EXPECT_EQ(Off(-0.3, 0), gui::Color{0});  // beyond the 20 cm face: nothing
    EXPECT_NE(Off(-0.15, 0), LightGrey);     // the column itself
}

TEST_F(ColumnShapesTest, CircularHeadsInOneOrTwoLayersFilledAboveEightPixelsPerMetre) {
    // Head kind 2 with sizes 80 and 120: exchanged, one light-grey disc of
    // 120 cm, radius floor(100 x 120 / 200) = 60 px. Kind 4 adds a dark-grey
    // disc of 80 cm (40 px) on it. The 40 cm column covers 20 px.
    SetColumn(1, 1, 1, 40);
    Model.ColumnTable[1].V6 = 80;
    Model.ColumnTable[1].V7 = 120;
    struct Case {
        int kind;
        gui::Color at30, at50;
    } cases[] = {{2, LightGrey, LightGrey}, {4, DarkGrey, LightGrey}};
    for (const Case& c : cases) {
        plan.Cls();
        Model.ColumnTable[1].V5 = static_cast<std::int16_t>(c.kind);
        DrawPlanColumns(1);
        EXPECT_EQ(Off(0.30, 0), c.at30) << c.kind;
        EXPECT_EQ(Off(0.50, 0), c.at50) << c.kind;
        EXPECT_EQ(Off(0.65, 0), gui::Color{0}) << c.kind;
    }
    // At 8 px/m the disc (radius floor(8 x 1.2 / 2) = 4 px) is outlined, not
    // filled: 3 px from its centre the back colour shows; at 8.01 it is filled.
    Model.ColumnTable[1].V5 = 2;
    for (const double scale : {8.0, 8.01}) {
        plan.Cls();
        SetView(scale, 5, 5);
        DrawPlanColumns(1);
        const int cx = static_cast<int>(std::floor(ToPixelX(2))), cy = static_cast<int>(std::floor(ToPixelY(2)));
        EXPECT_EQ(plan.GetPixel(cx, cy - 3), scale > 8 ? LightGrey : gui::Color{0}) << scale;
    }
}

TEST_F(ColumnShapesTest, AHollowPolygonGetsItsSeamPaintedOver) {
    // Column 2 is the polygon column of entry 2 - ColumnCount (1) = 1, its
    // outline element 101 in cm: an outer ring of 5 points (the fifth
    // closing it) and an inner ring of 5 points; the loader closes the whole
    // list with point 1 again: m = 10, half = 5, points 1 and 5 coincide and
    // so do 6 and 10: the joining edge from pixel point 0 (-30, -30 cm) to
    // pixel point 5 (-10, -10 cm) is drawn in the fill colour of code 12.
    SetNode(2, 2, 2);
    SetColumn(1, 5, 2, 40);  // a column of another storey, not drawn here
    SetColumn(2, 1, 1, 60);
    Model.ColumnCount = 1;
    Model.NodeTable[1].Kind = 3;
    Model.PolygonColumnTable[1].OutlineTag = 101;
    const float ring[10][2] = {{-30, -30}, {30, -30}, {30, 30}, {-30, 30}, {-30, -30},
                               {-10, -10}, {-10, 10}, {10, 10}, {10, -10}, {-10, -10}};
    auto load = [&](int points) {
        common::PolygonSections = common::PolygonSectionState{};
        for (int k = 0; k < points; ++k) {
            common::PolygonPoint& p = common::PolygonSections.PolygonPointList[k + 1];
            p.Tag = 101;
            p.X = ring[k][0];
            p.Y = ring[k][1];
        }
    };
    plan.AttachRecorder(&rec);
    const gui::Color seam = gui::RGB(250, 95, 20);
    load(10);
    DrawPlanColumns(1);
    // Pixels: Int((2 + (-0.5) + (-30) / 100) x 100) = 120; -10 cm: 140.
    const std::vector<std::vector<double>> one = {{120, 120, 140, 140}};
    EXPECT_EQ(LinesIn(seam), one) << rec.Dump();
    // The section itself: a polygon of all 11 points from (120, 120).
    bool found = false;
    for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Polygon))
        if (r.coords.size() == 22 && r.coords[0] == 120 && r.coords[1] == 120) found = true;
    EXPECT_TRUE(found) << rec.Dump();
    // m = 9 (odd) and m = 8 (not above 9): no seam.
    for (const int points : {9, 8}) {
        rec.Clear();
        load(points);
        DrawPlanColumns(1);
        EXPECT_TRUE(LinesIn(seam).empty()) << points;
    }
    // A wrapped polygon (first value above 100) gets the black wrap outline
    // above 70 px/m only.
    load(10);
    Model.PolygonColumnTable[1].V11 = 150;
    for (const double scale : {100.0, 70.0}) {
        rec.Clear();
        SetView(scale, -0.5, -0.5);
        DrawPlanColumns(1);
        std::size_t black = 0;
        // The wrap outline is one 1-pixel black polygon (the fill's own rim
        // is 3 pixels wide).
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Polygon))
            black += r.colour == gui::Color{0} && r.width == 1;
        EXPECT_EQ(black, scale > 70 ? 1u : 0u) << scale << rec.Dump();
    }
}

TEST_F(ColumnShapesTest, ABuiltOutlineOffTheScreenDrawsNoSteelSectionEither) {
    // Shape 1 with an outline value: the column outline builder's outline,
    // then the steel section over it; off the screen neither.
    common::SteelProfileRecord& pr = common::SteelProfiles.SteelProfileTable[1];
    pr.ProfileName = "HE 200 A";
    pr.ProfileKind = 1;
    pr.ProfileDepth = 190;
    pr.ProfileWidth = 200;
    pr.WebThickness = 6.5f;
    pr.FlangeThickness = 10;
    common::SteelProfiles.SteelProfileCount = 1;
    SetColumn(1, 1, 1, 40);
    Model.ColumnTable[1].ProfileNumber = 1;
    Model.NodeTable[1].V11 = 1;
    plan.AttachRecorder(&rec);
    DrawPlanColumns(1);
    // On the picture: the built outline of the 40 cm square (4 corners) and
    // the I-section of the profile (12 corners and the closing point) over it.
    bool outline = false, section = false;
    for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Polygon)) {
        outline = outline || r.coords.size() == 2 * 4;
        section = section || r.coords.size() >= 2 * 12;
    }
    EXPECT_TRUE(outline) << rec.Dump();
    EXPECT_TRUE(section) << rec.Dump();
    // The node 20 m left of the picture.
    rec.Clear();
    SetView(100, -22, -0.5);
    DrawPlanColumns(1);
    EXPECT_EQ(rec.Count(gui::DrawKind::Polygon), 0u) << rec.Dump();
}

// A polygon column without an outline element (a tag below 100 loads no
// points) ends there: neither the section nor the column's steel profile is
// drawn; with its outline the profile is drawn over the section.
TEST_F(ColumnShapesTest, APolygonColumnWithoutOutlinePointsDrawsNoSteelSection) {
    common::SteelProfileRecord& pr = common::SteelProfiles.SteelProfileTable[1];
    pr.ProfileName = "HE 200 A";
    pr.ProfileKind = 1;
    pr.ProfileDepth = 190;
    pr.ProfileWidth = 200;
    pr.WebThickness = 6.5f;
    pr.FlangeThickness = 10;
    common::SteelProfiles.SteelProfileCount = 1;
    SetNode(2, 2, 2);
    SetColumn(1, 5, 2, 40);  // a column of another storey, not drawn here
    SetColumn(2, 1, 1, 60);
    Model.ColumnCount = 1;
    Model.ColumnTable[2].ProfileNumber = 1;
    Model.NodeTable[1].Kind = 3;
    Model.PolygonColumnTable[1].OutlineTag = 0;
    plan.AttachRecorder(&rec);
    common::PolygonSections = common::PolygonSectionState{};
    DrawPlanColumns(1);
    EXPECT_EQ(rec.Count(gui::DrawKind::Polygon), 0u) << rec.Dump();
    Model.PolygonColumnTable[1].OutlineTag = 101;
    const float square[4][2] = {{-30, -30}, {30, -30}, {30, 30}, {-30, 30}};
    for (int k = 0; k < 4; ++k) {
        common::PolygonPoint& p = common::PolygonSections.PolygonPointList[k + 1];
        p.Tag = 101;
        p.X = square[k][0];
        p.Y = square[k][1];
    }
    rec.Clear();
    DrawPlanColumns(1);
    bool section = false;
    for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Polygon)) section = section || r.coords.size() >= 2 * 12;
    EXPECT_TRUE(section) << rec.Dump();
}

class BeamAxisLinesTest : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        SetXAxis(1, 0);
        SetXAxis(2, 5);
        SetXAxis(3, 20);
        SetYAxis(1, 0);
        SetYAxis(2, 2);
        SetView(40, 1, 1);  // plan (0, 0) at pixel (40, 40)
        plan.AttachRecorder(&rec);
    }
    std::vector<std::vector<double>> RedLines() const {
        std::vector<std::vector<double>> out;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Line))
            if (r.colour == gui::QBColor(4)) out.push_back(r.coords);
        return out;
    }
};

TEST_F(BeamAxisLinesTest, StraightBeamsSpanningTheLevelGetARedDashDotLine) {
    // Levels 0, 3, 6, 9. Beam 1 of storey 1 (drawn storey): its line from
    // (0, 0) to (5, 0): pixels (40, 40) to (240, 40). Beam 2 of storey 2,
    // top at 6 m, 320 cm deep: bottom 2.8 m, 2.8 + 0.1 <= 3 <= 6 - 0.1:
    // drawn on storey 1's plan. Beam 3 of storey 2, 305 cm deep: bottom
    // 2.95 m, only 0.05 m below the level: not drawn. Beam 4 curved: none.
    // Beam 5 runs off the picture to x = 20 m (pixel 840): drawn.
    SetBeam(1, 1, 2001, 1001, 1002, 30, 50);
    SetBeam(2, 2, 2002, 1001, 1002, 30, 320);
    SetBeam(3, 2, 2001, 1002, 1001, 30, 305);
    SetBeam(4, 1, 2002, 1002, 1001, 30, 50);
    Model.BeamTable[4].V16 = 300;
    SetBeam(5, 1, 2002, 1002, 1003, 30, 50);
    DrawBeamAxisLines(1);
    const std::vector<std::vector<double>> expected = {{40, 40, 240, 40}, {40, 120, 240, 120}, {240, 120, 840, 120}};
    EXPECT_EQ(RedLines(), expected) << rec.Dump();
    EXPECT_EQ(plan.DrawStyle(), 3);  // dash-dot, left for the steel passes
}

}  // namespace
}  // namespace virmon
