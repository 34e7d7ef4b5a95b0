// The section picture and the header band of the column editor, by pixel.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/columns/bar_colours.h"
#include "virmon/rebar_edit/bar_drawing.h"
#include "virmon/rebar_edit/editor_services.h"
#include "virmon/rebar_edit/editor_surfaces.h"
#include "virmon/rebar_edit/section_data.h"
#include "virmon/rebar_edit/section_geometry.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/settings/options_file.h"

namespace virmon {
namespace {

class BarDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ColumnEditor = ColumnEditorState{};
        ColumnBars = ColumnBarState{};
        common::WorkPolygon = common::WorkPolygonState{};
        section.SetScaleMode(gui::vbPixels);
        form.SetScaleMode(gui::vbPixels);
        section.SetBackColor(gui::RGB(0, 0, 64));
        form.SetBackColor(gui::RGB(0, 0, 64));
        ColumnEditorSurfaces.Section = &section;
        ColumnEditorSurfaces.Form = &form;
        ColumnEditorSurfaces.ScreenWidth = 1000;
    }
    void TearDown() override {
        ColumnEditorSurfaces = ColumnEditorSurfaceSet{};
        model::WorkBuffers.Vertical[0] = model::VerticalMemberRecord{};
        model::Model.ColumnTable[1] = model::ColumnEntry{};
        model::Model.NodeTable[1] = model::NodeEntry{};
        model::Options = model::OptionsState{};
    }
    // Pixels of `colour` on the picture line from (x1, y1) to (x2, y2).
    int OnLine(double x1, double y1, double x2, double y2, gui::Color colour) {
        int n = 0;
        for (int k = 1; k < 20; ++k) {
            const double t = k / 20.0;
            n += section.Point(std::lround(x1 + t * (x2 - x1)), std::lround(y1 + t * (y2 - y1))) == colour;
        }
        return n;
    }
    gui::Picture section{600, 400};
    gui::Picture form{1000, 260};
};

TEST_F(BarDrawingTest, FirstDrawingFitsTheViewAndDrawsEachBarInItsColour) {
    ColumnEditorState& e = ColumnEditor;
    e.SectionKindNow = 1;
    e.Options.ColumnCover = 2.5;
    e.EditMainCount = 3, e.EditMainDia = 16, e.EditWebCount = 2, e.EditWebDia = 8;
    LayOutSectionData({40, 60}, e);
    DrawColumnBars();
    // 40 x 60 in 600 x 400: the height governs, (400 - 40) / 60 = 6 pixels per cm.
    EXPECT_FLOAT_EQ(e.SectionView[3], 6);
    EXPECT_FLOAT_EQ(e.SectionView[13], 6);
    EXPECT_FLOAT_EQ(e.SectionView[1], (600 - 80 - 40 * 6) / 2.0f + 40 + 20 * 6);
    EXPECT_FLOAT_EQ(e.SectionView[0], 1);
    const auto at = [&](const ColumnBar& b) {
        return section.Point(std::lround(e.SectionView[1] + b.X * 6), std::lround(e.SectionView[2] + b.Y * 6));
    };
    EXPECT_EQ(at(ColumnBars.Bars[1]), SectionBarColour(16));
    EXPECT_EQ(at(ColumnBars.Bars[7]), SectionBarColour(8));
    // Bars below 10 mm take colour code 7.
    EXPECT_EQ(SectionBarColour(8), RebarColour(7));
    EXPECT_NE(at(ColumnBars.Bars[7]), gui::RGB(0, 0, 64));
}

TEST_F(BarDrawingTest, HoopIsATubeOnTheTieLineAndItsCornersAreKept) {
    ColumnEditorState& e = ColumnEditor;
    e.SectionKindNow = 1;
    e.Options.ColumnCover = 2.5;
    e.EditMainCount = 3, e.EditMainDia = 16, e.EditWebCount = 2, e.EditWebDia = 8;
    LayOutSectionData({40, 60}, e);
    DrawColumnBars();
    // The tie line 1 cm inside the outline (cover - 1.5), at 6 pixels per
    // cm: the core of the tube in the lighter blue, its rim dark blue.
    const double ox = e.SectionView[1], oy = e.SectionView[2];
    EXPECT_EQ(section.Point(std::lround(ox - 19 * 6), std::lround(oy + 10)), gui::RGB(0, 141, 202));
    EXPECT_EQ(section.Point(std::lround(ox - 19 * 6) - 1, std::lround(oy + 10)), gui::QBColor(1));
    EXPECT_EQ(section.Point(std::lround(ox - 19 * 6) + 2, std::lround(oy + 10)), gui::QBColor(1));
    // The start points of the four legs, from the top left corner down the
    // left side first.
    ASSERT_EQ(e.TiePoints.size(), 4u);
    EXPECT_EQ(e.TiePoints[0], (std::array<int, 2>{static_cast<int>(std::lround(ox - 114)), static_cast<int>(std::lround(oy - 174))}));
    EXPECT_EQ(e.TiePoints[1], (std::array<int, 2>{static_cast<int>(std::lround(ox - 114)), static_cast<int>(std::lround(oy + 174))}));
    EXPECT_TRUE(e.TieBarSegments.empty());  // a column has no tie bars
}

TEST_F(BarDrawingTest, InnerHoopOfTheFirstLayerTakesItsOwnColour) {
    ColumnEditorState& e = ColumnEditor;
    model::Model.ColumnTable[1].SizeX = 40, model::Model.ColumnTable[1].SizeY = 60;
    model::Model.NodeTable[1].Kind = 1;
    model::Options.Value[12][1] = 2.5;
    e.CurrentMemberNumber = 1, e.CurrentPlanPosition = 1;
    e.SectionKindNow = 1;
    e.Options.ColumnCover = 2.5;
    e.EditMainCount = 3, e.EditMainDia = 16, e.EditWebCount = 2, e.EditWebDia = 8;
    e.EditTieType = 2, e.EditHoops1 = 1, e.EditHoops2 = 0;
    LayOutSectionData({40, 60}, e);
    DrawColumnBars();
    // One hoop over the three bars of the short faces: its long legs at
    // x = -18.5 cm, just inside the outer hoop at -19.
    const double ox = e.SectionView[1], oy = e.SectionView[2];
    EXPECT_GT(OnLine(ox - 111, oy - 60, ox - 111, oy + 60, gui::RGB(86, 186, 153)), 10);
    EXPECT_EQ(section.Point(std::lround(ox - 114), std::lround(oy + 10)), gui::RGB(0, 141, 202));
    EXPECT_EQ(e.TiePoints.size(), 8u);
}

TEST_F(BarDrawingTest, WallShowsItsTwoTieBarsHookedOnTheHoopCorners) {
    ColumnEditorState& e = ColumnEditor;
    model::WorkBuffers.Vertical[0].Set(model::VerticalMemberRecord::WallDirection, std::int16_t{2});
    e.SectionKindNow = 1;
    e.Options.ColumnCover = 2.5;
    e.EditMainCount = 6, e.EditMainDia = 16, e.EditWebCount = 8, e.EditWebDia = 10;
    SectionDataInput in{25, 300};
    in.StoredWallDirection = 2;
    LayOutSectionData(in, e);
    ASSERT_GE(ColumnBars.TieBarFirst, 3);
    DrawColumnBars();
    ASSERT_EQ(e.TieBarSegments.size(), 8u);
    const auto& s0 = e.TieBarSegments[0];
    EXPECT_GT(OnLine(s0[0], s0[1], s0[2], s0[3], gui::RGB(221, 171, 1)), 5);
    // The second segment of each runs to a hoop corner.
    EXPECT_EQ(e.TieBarSegments[1][2], e.TiePoints[0][0]);
    EXPECT_EQ(e.TieBarSegments[1][3], e.TiePoints[0][1]);
}

TEST_F(BarDrawingTest, OutlineOfTwoLoopsShowsItsSeamInTheConcretesGrey) {
    ColumnEditorState& e = ColumnEditor;
    e.SectionKindNow = 3;
    auto& w = common::WorkPolygon;
    const auto load = [&](const std::vector<std::pair<float, float>>& pts) {
        int k = 0;
        for (const auto& [x, y] : pts) ++k, w.WorkPolygonX[k] = x, w.WorkPolygonY[k] = y;
        w.WorkPolygonCount = k;
        w.PolygonMinX = w.PolygonMinY = -50;
        w.PolygonMaxX = w.PolygonMaxY = 50;
    };
    // An outer loop of five corners (the first repeated), the inner one the
    // same, and the closing point: 13 points.
    load({{-50, -50}, {-50, 50}, {50, 50}, {50, -50}, {0, -50}, {-50, -50},
          {-20, -20}, {20, -20}, {20, 20}, {-20, 20}, {-20, 0}, {-20, -20}, {-50, -50}});
    DrawColumnBars();
    const double ox = e.SectionView[1], oy = e.SectionView[2], sc = e.SectionView[3];
    const gui::Color grey = gui::RGB(174, 174, 172);
    EXPECT_GT(OnLine(ox - 50 * sc, oy - 50 * sc, ox - 20 * sc, oy - 20 * sc, grey), 10);
    // Ten points never make a seam.
    SetUp();
    e.SectionKindNow = 3;
    load({{-50, -50}, {-50, 50}, {50, 50}, {50, -50}, {-50, -50}, {-20, -20}, {20, -20}, {20, 20}, {-20, -20}, {-50, -50}});
    DrawColumnBars();
    EXPECT_EQ(OnLine(ox - 50 * sc, oy - 50 * sc, ox - 20 * sc, oy - 20 * sc, grey), 0);
}

TEST_F(BarDrawingTest, BarLineCodesMarkTheirEndZoneEnds) {
    ColumnEditorState& e = ColumnEditor;
    e.SectionKindNow = 3;
    auto& w = common::WorkPolygon;
    const float xs[] = {0, 0, 60, 60, 0}, ys[] = {0, 60, 60, 0, 0};
    for (int k = 1; k <= 5; ++k) w.WorkPolygonX[k] = xs[k - 1], w.WorkPolygonY[k] = ys[k - 1];
    w.WorkPolygonCount = 5;
    w.PolygonMaxX = w.PolygonMaxY = 60;
    ColumnBarLine l;
    l.Code = 1203;  // end code 2 of side 3 (the thousands are another mark)
    l.Bars = 2;
    ColumnBars.BarLines.push_back(l);
    e.EdgeEndFlags[3][1] = 1;
    DrawColumnBars();
    EXPECT_EQ(e.EdgeEndFlags[3][2], 1);
    EXPECT_EQ(e.EdgeEndFlags[3][1], 0);  // cleared before the lines set theirs
}

// An outline of 300 corners: the end-group marks of every corner are
// cleared and set, also those beyond the 200th.
TEST_F(BarDrawingTest, EndGroupMarksCoverEveryOutlinePoint) {
    ColumnEditorState& e = ColumnEditor;
    e.SectionKindNow = 3;
    SectionGeometry = SectionGeometryState{};
    auto& w = common::WorkPolygon;
    const int corners = 300;
    for (int k = 1; k <= corners + 1; ++k) {
        const double a = -2 * 3.14159265358979 * (k - 1) / corners;
        w.WorkPolygonX[k] = static_cast<float>(100 * std::cos(a));
        w.WorkPolygonY[k] = static_cast<float>(100 * std::sin(a));
        SectionGeometry.CoverPolygonX[k] = static_cast<float>(95 * std::cos(a));
        SectionGeometry.CoverPolygonY[k] = static_cast<float>(95 * std::sin(a));
    }
    w.WorkPolygonCount = corners + 1;
    w.PolygonMinX = w.PolygonMinY = -100;
    w.PolygonMaxX = w.PolygonMaxY = 100;
    SectionGeometry.SideCount = corners;
    e.EdgeEndFlags[250][1] = e.EdgeEndFlags[250][2] = 1;
    DrawColumnBars();
    EXPECT_EQ(e.EdgeEndFlags[250][1], 0);
    EXPECT_EQ(e.EdgeEndFlags[250][2], 0);
    // With a line on every edge, the short edges (2 cm) are marked at both ends.
    for (int j = 1; j <= corners; ++j) {
        ColumnBarLine l;
        l.Code = j % 100;
        ColumnBars.BarLines.push_back(l);
    }
    DrawColumnBars();
    EXPECT_EQ(e.EdgeEndFlags[250][1], 1);
    EXPECT_EQ(e.EdgeEndFlags[300][2], 1);
    SectionGeometry = SectionGeometryState{};
}

// A circular column round a hole: a wall of more than 14 cm holds two rings
// of bars and shows the inner hoop as well; a thinner wall one ring and no
// inner hoop. The bars take the colour entry of their rounded slot.
TEST_F(BarDrawingTest, HollowCircularColumnShowsItsInnerHoopWithTwoRings) {
    ColumnEditorState& e = ColumnEditor;
    e.SectionKindNow = 2;
    e.CurrentMemberNumber = 1;
    e.Options.ColumnCover = 3;
    e.EditMainCount = 12, e.EditMainDia = 20;
    struct Case {
        std::int16_t hole;
        bool inner;
    } cases[] = {{30, true}, {32, false}, {0, false}};
    for (const Case c : cases) {
        section.SetBackColor(gui::RGB(0, 0, 64));
        section.Cls();
        model::Model.ColumnTable[1].SizeX = 60;
        model::Model.ColumnTable[1].SizeY = c.hole;
        DrawCircularColumnSection();
        const double s = (400 - 80) / 60.0, cx = 300, cy = 200;
        const double inner = (3 + c.hole / 2.0 - 1) * s;
        // Probed half-way between the axes (off the bars and the axis lines).
        const double r45 = std::sqrt(0.5);
        const auto at = [&](double r) { return section.Point(std::lround(cx + r * r45), std::lround(cy - r * r45)); };
        EXPECT_EQ(at(inner) == gui::RGB(0, 141, 202), c.inner) << c.hole;
        // The outer hoop always.
        EXPECT_EQ(at((30 - 3 + 1) * s + 5), gui::RGB(0, 141, 202)) << c.hole;
    }
    // The bar at the top of the outer ring: slot rounded (20 / 2 - 4) = 6.
    BarColourSlots table{};
    RebarColourOrder(table);
    const double s = (400 - 80) / 60.0;
    EXPECT_EQ(section.Point(300, std::lround(200 - (30 - 3) * s)), RebarColour(table[6]));
}

TEST_F(BarDrawingTest, BarRadiusStaysBetweenLimits) {
    struct Case {
        double d, r;
    };
    for (const Case c : {Case{8, 0.6}, Case{16, 0.8}, Case{32, 1.1}, Case{40, 1.1}})
        EXPECT_DOUBLE_EQ(SectionBarRadius(c.d), c.r) << c.d;
}

TEST_F(BarDrawingTest, HeaderBandIsDeeperLeftThanRight) {
    DrawEditorHeaderBand(form, 1000);
    const gui::Color blue = gui::QBColor(1);
    EXPECT_EQ(form.Point(10, 10), blue);
    EXPECT_EQ(form.Point(100, 240), blue);    // left part 255 deep
    EXPECT_NE(form.Point(900, 240), blue);    // right part only 210 deep
    EXPECT_EQ(form.Point(900, 200), blue);
    EXPECT_EQ(form.Point(300, 255), gui::RGB(0, 0, 215));  // the edge
}

TEST_F(BarDrawingTest, ClearTextStripTakesTheColourOutsideItsCorner) {
    form.Line(0, 0, 200, 100, gui::RGB(10, 20, 30), gui::BoxMode::Filled);
    form.Line(50, 50, 60, 60, gui::RGB(255, 255, 255), gui::BoxMode::Filled);  // an old text
    ClearTextStrip(form, 40, 40, 80, 70);
    EXPECT_EQ(form.Point(55, 55), gui::RGB(10, 20, 30));
}

TEST_F(BarDrawingTest, TieBarCountLineText) {
    const std::string line = TieBarCountLine(2, 3);
    EXPECT_NE(line.find(" X=2, Y=3"), std::string::npos) << line;
}

}  // namespace
}  // namespace virmon
