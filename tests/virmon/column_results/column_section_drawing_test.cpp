// The section drawings of the column sheet by pixel probes: the circular
// section (bar ring, hollow core split over two rings, tie circles), the
// fitted rectangle with its ties, bars and legend, and a rectangular column
// with its polygonal jacket drawn as two drawings at one scale.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "../sheets/sheet_fixture.h"
#include "column_fixture.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/materials_state.h"
#include "model/libraries/libraries.h"
#include "model/results/pmx_index.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/colors.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/column_results/column_section_drawing.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/column_results/column_ties.h"
#include "virmon/columns/bar_colours.h"
#include "virmon/design/member_bars.h"
#include "virmon/mainwindow/main_window_state.h"

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using model::Model;

namespace {

class SectionDrawingTest : public sheettest::SheetTest {
protected:
    void SetUp() override {
        sheettest::SheetTest::SetUp();
        result.Resize(1005, 705);
        sheettest::PreparePicture(result, gui::RGB(0, 0, 0));
        columntest::ResetColumnState();
        virmon::MainState.PlanWidth = 1000;
        virmon::MainState.PlanHeight = 700;
        virmon::MemberBars.Options.BarCover = 4;
        model::BarLibraries.BarGroupCount[3] = 13;
        model::BarLibraries.FirstColumnBarB = 2;
        Model.ColumnDivisor = 100;
        Model.ColumnCount = 2;
        Model.ColumnTable[1].Number = 101;
        Model.NodeTable[1].Kind = 1;
        rt::Open(model::ColumnFileNo, dir.File("P.COL"), rt::OpenMode::Random, model::VerticalMemberRecordLength);
        rt::Open(model::VerticalRebarFileNo, dir.File("P.SMX"), rt::OpenMode::Random, model::VerticalRebarRecordLength);
    }
    void TearDown() override {
        rt::Close(model::ColumnFileNo);
        rt::Close(model::VerticalRebarFileNo);
        sheettest::SheetTest::TearDown();
    }
    void Record(int column, int count, int diameter, int tie, int link = 0) {
        VR r;
        r.Set(VR::MainBarCount, static_cast<std::int16_t>(count));
        r.Set(VR::MainBarDiameter, static_cast<std::int16_t>(diameter));
        r.Set(VR::TieDiameter, static_cast<std::int16_t>(tie));
        r.Set(VR::TieSpacing, std::int16_t{15});
        rt::Put(model::VerticalRebarFileNo, column, r);
        VM c;
        c.Set(VM::LinkedMember, static_cast<std::int16_t>(link));
        rt::Put(model::ColumnFileNo, column, c);
    }
    gui::Color Colour(int d) const {
        virmon::BarColourSlots order;
        virmon::RebarColourOrder(order);
        return virmon::RebarColour(order[virmon::BarDiameterSlot(d)]);
    }
    void Save(const char* name) {
        if (const char* dirName = std::getenv("ZOV_SECTION_PNG_DIR")) result.SavePicture(std::string(dirName) + "/" + name);
    }
    testing_support::TempFolder dir;
};

TEST_F(SectionDrawingTest, CircularBarsOnTheirRingAtTheGivenScale) {
    // A solid 60 cm column, cover 4, 12 bars of 20 mm at scale 5 around (300, 300).
    Model.NodeTable[1].Kind = 2;
    Model.ColumnTable[1].SizeX = 60;
    Model.ColumnTable[1].SizeY = 0;
    Record(1, 12, 20, 10);
    virmon::ReadColumnRecords(1);
    virmon::DrawCircularColumnSection(1, 300, 300, 5);
    const double ring = (30 - 4) * 5.0;
    EXPECT_DOUBLE_EQ(ring, 130);
    for (int k = 1; k <= 12; ++k) {
        const double a = k * 2 * M_PI / 12 - 1.57;
        EXPECT_EQ(result.Point(std::lround(300 + ring * std::cos(a)), std::lround(300 + ring * std::sin(a))), Colour(20)) << k;
    }
    // Bar 12 at the top of the section; the disc is light grey inside the tie.
    EXPECT_EQ(result.Point(300, 300 - 130), Colour(20));
    EXPECT_NE(result.Point(300, 300 - 60), gui::RGB(0, 0, 0));
    // The tie circle of radius (30 - 4 + 1) x 5 + w, w = 5 (scale / 2 rounded, plus 2):
    // dark blue with a light core.
    int dark = 0, light = 0;
    for (int r = 132; r <= 150; ++r) {
        dark += result.Point(300, 300 - r) == gui::QBColor(1);
        light += result.Point(300, 300 - r) == gui::RGB(0, 141, 202);
    }
    EXPECT_GE(dark, 1);
    EXPECT_GE(light, 2);
    EXPECT_GE(dark + light, 4);
    Save("circle.png");
}

TEST_F(SectionDrawingTest, FittedCircleLegendColoursEachDiameterByItsOwnEntry) {
    // Fitted below y 470 on a 1000 x 700 surface: area 500 x 230, scale
    // 130 / 60, centre (250, 585), radius 65; the legend starts at x 315.
    Model.NodeTable[1].Kind = 2;
    Model.ColumnTable[1].SizeX = 60;
    Model.ColumnTable[1].SizeY = 0;
    const float d[13] = {8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32};
    for (int k = 1; k <= 13; ++k) model::BarLibraries.BarTable[3][k] = d[k - 1];
    model::BarLibraries.FirstColumnBarB = 1;
    Record(1, 12, 8, 10);
    virmon::ReadColumnRecords(1);
    virmon::DrawCircularColumnSection(1, 0, 470, 0);
    Save("circle_legend.png");
    // 8 mm has entry 0 of the colour order: black, on the ring as in the legend.
    EXPECT_EQ(result.Point(325, 480), gui::RGB(0, 0, 0));
    EXPECT_EQ(result.Point(345, 480), Colour(10));
    EXPECT_EQ(result.Point(365, 480), Colour(12));
    EXPECT_EQ(result.Point(250, std::lround(585 - 26 * 130 / 60.0)), gui::RGB(0, 0, 0));
}

TEST_F(SectionDrawingTest, HollowSectionSplitsItsBarsOverTwoRings) {
    Model.NodeTable[1].Kind = 2;
    Model.ColumnTable[1].SizeX = 100;
    Model.ColumnTable[1].SizeY = 60;
    Record(1, 16, 16, 8);
    virmon::ReadColumnRecords(1);
    virmon::DrawCircularColumnSection(1, 400, 350, 3);
    // The core is black; 8 bars on the outer ring (46 x 3) and 8 on the inner one (34 x 3).
    EXPECT_EQ(result.Point(400, 350), gui::RGB(0, 0, 0));
    int outer = 0, inner = 0;
    for (int k = 1; k <= 8; ++k) {
        const double a = k * 2 * M_PI / 8 - 1.57;
        outer += result.Point(std::lround(400 + 138 * std::cos(a)), std::lround(350 + 138 * std::sin(a))) == Colour(16);
        inner += result.Point(std::lround(400 + 102 * std::cos(a)), std::lround(350 + 102 * std::sin(a))) == Colour(16);
    }
    EXPECT_EQ(outer, 8);
    EXPECT_EQ(inner, 8);
    // A wall of 10 cm (100/80) is not thick: the inner ring stays empty.
    sheettest::PreparePicture(result, gui::RGB(0, 0, 0));
    Model.ColumnTable[1].SizeY = 80;
    virmon::DrawCircularColumnSection(1, 400, 350, 3);
    for (int k = 1; k <= 16; ++k) {
        const double a = k * 2 * M_PI / 16 - 1.57;
        EXPECT_EQ(result.Point(std::lround(400 + 138 * std::cos(a)), std::lround(350 + 138 * std::sin(a))), Colour(16)) << k;
    }
    EXPECT_NE(result.Point(std::lround(400 + 126 * std::cos(-1.57)), std::lround(350 + 126 * std::sin(-1.57))), Colour(16));
}

// The core tolerance: a 100/95 section is hollow only for steel (kind 2,
// 100 - 1 = 99 > 95); for any other kind 100 - 10 = 90 is not above 95 and
// the section is drawn solid. Its wall of 2.5 cm is thin either way, so all
// 16 bars sit on the outer ring of radius (50 - 4) x 3 = 138 around (400, 350).
TEST_F(SectionDrawingTest, ThinWalledRingIsHollowOnlyForSteel) {
    Model.NodeTable[1].Kind = 2;
    Model.ColumnTable[1].SizeX = 100;
    Model.ColumnTable[1].SizeY = 95;
    Model.ColumnTable[1].MaterialNumber = 1;
    Record(1, 16, 16, 8);
    struct Case {
        float kind;
        bool hollow;
    };
    for (const Case c : {Case{0, false}, Case{1, false}, Case{3, false}, Case{2, true}}) {
        sheettest::PreparePicture(result, gui::RGB(0, 0, 0));
        Model.MaterialTable[1].V5 = c.kind;
        virmon::ReadColumnRecords(1);
        virmon::DrawCircularColumnSection(1, 400, 350, 3);
        // Two points off the centre lines, 85 and 120 px out (inside the
        // core of radius 95 x 3 / 2 = 142.5 and inside the tie ring).
        EXPECT_EQ(result.Point(400 + 60, 350 - 60) == gui::RGB(0, 0, 0), c.hollow) << c.kind;
        EXPECT_EQ(result.Point(400 - 85, 350 + 85) == gui::RGB(0, 0, 0), c.hollow) << c.kind;
        for (int k = 1; k <= 16; ++k) {
            const double a = k * 2 * M_PI / 16 - 1.57;
            EXPECT_EQ(result.Point(std::lround(400 + 138 * std::cos(a)), std::lround(350 + 138 * std::sin(a))), Colour(16))
                << c.kind << " " << k;
        }
    }
}

// Timber (material kind 5): no ties and no bars, and the tie diameter of
// the record buffer reads 0 afterwards. The 60 cm section at scale 5 around
// (300, 300) would have its bars on the ring of (30 - 4) x 5 = 130 and its
// tie circle 132..150 px out.
TEST_F(SectionDrawingTest, TimberSectionHasNoTiesNorBarsAndClearsTheTieDiameter) {
    Model.NodeTable[1].Kind = 2;
    Model.ColumnTable[1].SizeX = 60;
    Model.ColumnTable[1].SizeY = 0;
    Model.ColumnTable[1].MaterialNumber = 1;
    Model.MaterialTable[1].V5 = 5;
    Record(1, 12, 20, 10);
    virmon::ReadColumnRecords(1);
    ASSERT_EQ(model::WorkBuffers.Rebar[0].Get(VR::TieDiameter), 10);
    virmon::DrawCircularColumnSection(1, 300, 300, 5);
    EXPECT_EQ(model::WorkBuffers.Rebar[0].Get(VR::TieDiameter), 0);
    EXPECT_EQ(model::WorkBuffers.Rebar[0].Get(VR::MainBarCount), 12);
    for (int k = 1; k <= 12; ++k) {
        const double a = k * 2 * M_PI / 12 - 1.57;
        EXPECT_NE(result.Point(std::lround(300 + 130 * std::cos(a)), std::lround(300 + 130 * std::sin(a))), Colour(20)) << k;
    }
    for (int r = 132; r <= 150; ++r) {
        EXPECT_NE(result.Point(300, 300 - r), gui::QBColor(1)) << r;
        EXPECT_NE(result.Point(300, 300 - r), gui::RGB(0, 141, 202)) << r;
    }
    Save("circle_timber.png");
}

TEST_F(SectionDrawingTest, FittedRectangleWithItsHoopBarsAndLegend) {
    Model.ColumnTable[1].SizeX = 60;
    Model.ColumnTable[1].SizeY = 30;
    Record(1, 3, 16, 8);
    virmon::DrawColumnSection(1, 0, 470, 0);
    const virmon::SectionDrawFrameState& f = virmon::SectionDrawFrame;
    // The area is 500 x 230 pixels: scale min(460 / 60, 180 / 30) = 6.
    EXPECT_DOUBLE_EQ(f.Scale, 6);
    EXPECT_DOUBLE_EQ(f.X0, 250);
    EXPECT_DOUBLE_EQ(f.Y0, 470 + 30 + 90);
    ASSERT_EQ(virmon::ColumnBars.BarCount(), 6);
    for (int i = 1; i <= 6; ++i) {
        const virmon::ColumnBar& b = virmon::ColumnBars.Bars[static_cast<std::size_t>(i)];
        EXPECT_EQ(result.Point(std::lround(f.X0 + f.Scale * b.X), std::lround(f.Y0 + f.Scale * b.Y)), Colour(16)) << i;
    }
    // The hoop of four legs 2.5 cm in from the outline (cover 4): its light core.
    ASSERT_EQ(virmon::ColumnTies.Ties.Lines.size(), 4u);
    EXPECT_EQ(result.Point(std::lround(f.X0 + 10 * 6), std::lround(f.Y0 - 12.5 * 6)), gui::RGB(0, 141, 202));
    // The legend of 12 diameters from 10 mm: its box x 360..600, y 475..495.
    EXPECT_NE(result.Point(362, 477), gui::RGB(0, 0, 0));
    EXPECT_EQ(result.Point(358, 477), gui::RGB(0, 0, 0));
    EXPECT_EQ(result.Point(370, 480), Colour(10));
    EXPECT_EQ(result.Point(370 + 20 * 11, 480), Colour(32));
    EXPECT_NE(result.Point(370 + 20 * 12, 480), Colour(32));
    Save("rectangle.png");
}

TEST_F(SectionDrawingTest, WallColumnLegendAtTheFootUnderFiniteElementResults) {
    // The rectangle above with a linked wall record, results of the
    // finite-element analysis: 11 rows after the first allowed one, so the
    // legend's left is 940 - 20 x 11 = 720 and its top 700 - 28 = 672; the
    // 10 mm disc sits at (730, 682), the 32 mm one at (730 + 220, 682).
    Model.ColumnTable[1].SizeX = 60;
    Model.ColumnTable[1].SizeY = 30;
    Record(1, 3, 16, 8);
    VM c;
    c.Set(VM::PanelLink, std::int16_t{5});
    rt::Put(model::ColumnFileNo, 1, c);
    model::ResultFiles.FeaResultsFlag = 1;
    virmon::DrawColumnSection(1, 0, 470, 0);
    model::ResultFiles.FeaResultsFlag = 0;
    EXPECT_EQ(result.Point(730, 682), Colour(10));
    EXPECT_EQ(result.Point(730 + 20 * 11, 682), Colour(32));
    EXPECT_NE(result.Point(722, 679), gui::RGB(0, 0, 0));
    EXPECT_EQ(result.Point(718, 679), gui::RGB(0, 0, 0));
    EXPECT_NE(result.Point(370, 480), Colour(10));
    // Without the wall record the legend stays under the sheet's table.
    sheettest::PreparePicture(result, gui::RGB(0, 0, 0));
    rt::Put(model::ColumnFileNo, 1, VM{});
    model::ResultFiles.FeaResultsFlag = 1;
    virmon::DrawColumnSection(1, 0, 470, 0);
    model::ResultFiles.FeaResultsFlag = 0;
    EXPECT_EQ(result.Point(370, 480), Colour(10));
    EXPECT_NE(result.Point(730, 682), Colour(10));
}

TEST_F(SectionDrawingTest, JacketAndColumnShareOneScale) {
    // Column 1 (30 x 30) inside its polygonal jacket, column 3 (50 x 50 outline).
    Model.ColumnCount = 2;
    Model.ColumnTable[1].SizeX = 30;
    Model.ColumnTable[1].SizeY = 30;
    Model.ColumnTable[3].Number = 102;
    Model.ColumnTable[3].SizeX = 50;
    Model.ColumnTable[3].SizeY = 50;
    Model.NodeTable[2].Kind = 3;
    Model.PolygonColumnTable[1].Number = 102;
    Model.PolygonColumnTable[1].OutlineTag = 102;
    auto& list = common::PolygonSections.PolygonPointList;
    const float pts[4][2] = {{-25, -25}, {-25, 25}, {25, 25}, {25, -25}};
    for (int k = 0; k < 4; ++k) list[k + 1] = {pts[k][0], pts[k][1], 102};
    Record(1, 3, 16, 8, 3);
    Record(3, 16, 20, 8, 1);
    // The jacket's bars: one line of four 20 mm bars on each edge.
    model::InvalidatePmxIndex();
    rt::Open(model::PmxFileNo, dir.File("P.PMX"), rt::OpenMode::Random, model::PmxRecord::Size);
    const float c[5][2] = {{-21, -21}, {-21, 21}, {21, 21}, {21, -21}, {-21, -21}};
    for (int e = 0; e < 4; ++e) {
        model::PmxRecord r;
        r.Set(model::PmxRecord::Member, std::int16_t{3});
        r.Set(model::PmxRecord::LineCode, static_cast<std::int16_t>(e + 1));
        r.Set(model::PmxRecord::Diameter, std::int16_t{20});
        r.Set(model::PmxRecord::BarCount, std::int16_t{4});
        r.Set(model::PmxRecord::AX, c[e][0] + 0.75f * (c[e + 1][0] - c[e][0]));
        r.Set(model::PmxRecord::AY, c[e][1] + 0.75f * (c[e + 1][1] - c[e][1]));
        r.Set(model::PmxRecord::BX, c[e][0]);
        r.Set(model::PmxRecord::BY, c[e][1]);
        rt::Put(model::PmxFileNo, e + 1, r);
    }
    virmon::DrawColumnSection(1, 0, 470, 0);
    rt::Close(model::PmxFileNo);
    model::InvalidatePmxIndex();
    const virmon::SectionDrawFrameState& f = virmon::SectionDrawFrame;
    // Fitted to the jacket: min(460 / 50, 180 / 50) = 3.6 pixels per cm, both drawings at its origin.
    EXPECT_DOUBLE_EQ(f.Scale, 3.6);
    EXPECT_DOUBLE_EQ(virmon::SectionPair.LinkOffsetX, 0);
    EXPECT_DOUBLE_EQ(f.X0, virmon::SectionPair.OriginX);
    // The jacket's corner bar and the column's corner bar, each in its colour.
    EXPECT_EQ(result.Point(std::lround(f.X0 - 21 * 3.6), std::lround(f.Y0 - 21 * 3.6)), Colour(20));
    const virmon::ColumnBar& b = virmon::ColumnBars.Bars[1];
    EXPECT_EQ(result.Point(std::lround(f.X0 + b.X * 3.6), std::lround(f.Y0 + b.Y * 3.6)), Colour(16));
    // The column keeps its own records in the buffers.
    EXPECT_EQ(model::WorkBuffers.Rebar[0].Get(VR::MainBarDiameter), 16);
    Save("jacket.png");
}

TEST_F(SectionDrawingTest, PolygonalSectionTurnsWithItsBarsToTheNodeAngle) {
    // Column 3: a 60 x 20 outline on a node turned by 90 degrees, one line of
    // four bars along its lower long face.
    Model.ColumnTable[3].Number = 102;
    Model.ColumnTable[3].SizeX = 60;
    Model.ColumnTable[3].SizeY = 20;
    Model.NodeTable[2].Kind = 3;
    Model.NodeTable[2].Angle = 90;
    Model.PolygonColumnTable[1].Number = 102;
    Model.PolygonColumnTable[1].OutlineTag = 102;
    auto& list = common::PolygonSections.PolygonPointList;
    const float pts[4][2] = {{-30, -10}, {-30, 10}, {30, 10}, {30, -10}};
    for (int k = 0; k < 4; ++k) list[k + 1] = {pts[k][0], pts[k][1], 102};
    Record(3, 4, 20, 8);
    model::InvalidatePmxIndex();
    rt::Open(model::PmxFileNo, dir.File("P.PMX"), rt::OpenMode::Random, model::PmxRecord::Size);
    model::PmxRecord r;
    r.Set(model::PmxRecord::Member, std::int16_t{3});
    r.Set(model::PmxRecord::LineCode, std::int16_t{1});
    r.Set(model::PmxRecord::Diameter, std::int16_t{20});
    r.Set(model::PmxRecord::BarCount, std::int16_t{4});
    r.Set(model::PmxRecord::AX, 26.0f);
    r.Set(model::PmxRecord::AY, -6.0f);
    r.Set(model::PmxRecord::BX, -26.0f);
    r.Set(model::PmxRecord::BY, -6.0f);
    rt::Put(model::PmxFileNo, 1, r);
    virmon::DrawColumnSection(3, 0, 470, 0);
    rt::Close(model::PmxFileNo);
    model::InvalidatePmxIndex();
    // Turned by the node's angle as the plan and the capacity checks turn
    // it: (x, y) to (-y, x).
    const common::WorkPolygonState& w = common::WorkPolygon;
    EXPECT_NEAR(w.PolygonMinX, -10, 1e-3);
    EXPECT_NEAR(w.PolygonMaxX, 10, 1e-3);
    EXPECT_NEAR(w.PolygonMinY, -30, 1e-3);
    EXPECT_NEAR(w.PolygonMaxY, 30, 1e-3);
    EXPECT_NEAR(w.WorkPolygonX[1], 10, 1e-3);
    EXPECT_NEAR(w.WorkPolygonY[1], -30, 1e-3);
    // The bars turn with it: the face y = -6 becomes x = 6.
    ASSERT_GE(virmon::ColumnBars.BarCount(), 2);
    for (std::int32_t i = 1; i <= virmon::ColumnBars.BarCount(); ++i) {
        const virmon::ColumnBar& b = virmon::ColumnBars.Bars[static_cast<std::size_t>(i)];
        EXPECT_NEAR(b.X, 6, 1e-3) << "bar " << i;
        EXPECT_LE(std::fabs(b.Y), 26.001) << "bar " << i;
    }
    Save("turned_polygon.png");
}

}  // namespace

namespace {

// A 25 x 100 wall column (wall mark 2, a linked wall record), fitted at
// (0, 0) on the 1000 x 700 surface. The bar layout lays it long side across:
// extents 100 x 25, scale min(460 / 100, 650 / 25) = 4.6, origin
// x0 = 20 + 50 x 4.6 = 250, y0 = 30 + 12.5 x 4.6 + (650 - 115) / 2 = 355.
// The hook ties go at bars 7 and 8 (the last pair, inner end-zone bars at
// (17.43, -8.5) and (17.43, 8.5)), each with bar b - 2 (the end bars at
// x = 46): P = (330.17, 315.9), Q = (461.6, 315.9) for the first, so the
// angle a from P to Q is 0 and, with L = 1.8 x 4.6 = 8.28,
//   P' = P + L (cos 2.355, sin 2.355) = (324.32, 321.76),
//   Q' = Q + L (cos 0.785, sin 0.785) = (467.46, 321.75).
// The tie's recorded points 1..4 are the hoop corners (-47.5, -10),
// (-47.5, 10), (47.5, 10), (47.5, -10): pixels (31.5, 309), (31.5, 401),
// (468.5, 401), (468.5, 309). Q' drops onto line 1-4 (y 309), P' onto line
// 2-3 (y 401): P' (324, 401), Q' (467, 309), corners rounded half to even
// to 32 and 468. The second (bars 8 and 6, L = 6.44): P' = (325.62, 398.66)
// -> (326, 401), Q' = (466.16, 398.65) -> (466, 309).
// The labels are swapped for wall mark 2: "Y" at the horizontal axis'
// end (0 + 500 + 30, 355 + 2), "X" at (250 - 3, 0 + 15); a text's cell
// top sits 7 px above its point. Without the wall mark (wall direction 0)
// no hook ties are drawn and "X" is on the horizontal axis.
TEST_F(SectionDrawingTest, WallColumnHookTiesAndItsSwappedAxisLabels) {
    Model.ColumnTable[1].SizeX = 25;
    Model.ColumnTable[1].SizeY = 100;
    VR r;
    r.Set(VR::MainBarCount, std::int16_t{4});
    r.Set(VR::MainBarDiameter, std::int16_t{16});
    r.Set(VR::WebBarCount, std::int16_t{3});
    r.Set(VR::WebBarCode, std::int16_t{12});
    r.Set(VR::TieDiameter, std::int16_t{8});
    r.Set(VR::TieSpacing, std::int16_t{15});
    rt::Put(model::VerticalRebarFileNo, 1, r);
    using Line = std::array<double, 4>;
    const std::vector<Line> hooks = {{324, 401, 467, 309}, {467, 309, 32, 309}, {32, 309, 32, 401}, {32, 401, 324, 401},
                                     {326, 401, 466, 309}, {326, 401, 468, 401}, {468, 401, 468, 309}, {468, 309, 466, 309}};
    for (const std::int16_t mark : {std::int16_t{2}, std::int16_t{0}}) {
        VM c;
        c.Set(VM::WallDirection, mark);
        c.Set(VM::PanelLink, std::int16_t{1});
        rt::Put(model::ColumnFileNo, 1, c);
        resultRec.Clear();
        virmon::DrawColumnSection(1, 0, 0, 0);
        // Without the mark the section stands upright (extents 25 x 100):
        // scale min(460 / 25, 650 / 100) = 6.5, x0 = 20 + 12.5 x 6.5 +
        // (460 - 162.5) / 2 = 250, y0 = 30 + 50 x 6.5 = 355 again.
        const virmon::SectionDrawFrameState& f = virmon::SectionDrawFrame;
        ASSERT_DOUBLE_EQ(f.Scale, mark == 2 ? 4.6 : 6.5);
        ASSERT_DOUBLE_EQ(f.X0, 250);
        ASSERT_DOUBLE_EQ(f.Y0, 355);
        if (mark == 2) {
            ASSERT_EQ(virmon::ColumnBars.TieBarFirst, 7);
            ASSERT_EQ(virmon::ColumnBars.TieBarSecond, 8);
        }
        // Each hook line dark (width 4 = round(4.6 x 0.7) + 1) and then light (width 2).
        std::vector<Line> dark, light;
        for (const gui::DrawRecord& d : resultRec.OfKind(gui::DrawKind::Line)) {
            if (d.coords.size() < 4) continue;
            const Line l = {d.coords[0], d.coords[1], d.coords[2], d.coords[3]};
            if (d.colour == gui::RGB(112, 80, 48) && d.width == 4) dark.push_back(l);
            if (d.colour == gui::RGB(221, 171, 1) && d.width == 2) light.push_back(l);
        }
        EXPECT_EQ(dark, mark == 2 ? hooks : std::vector<Line>{}) << mark;
        EXPECT_EQ(light, mark == 2 ? hooks : std::vector<Line>{}) << mark;
        std::string horizontal, vertical;
        for (const gui::DrawRecord& d : resultRec.OfKind(gui::DrawKind::Text)) {
            if (d.coords.size() < 2) continue;
            if (d.coords[0] == 530 && d.coords[1] == 355 + 2 - 7) horizontal += d.text;
            if (d.coords[0] == 247 && d.coords[1] == 15 - 7) vertical += d.text;
        }
        EXPECT_EQ(horizontal, mark == 2 ? "Y" : "X") << mark;
        EXPECT_EQ(vertical, mark == 2 ? "X" : "Y") << mark;
    }
    Save("wall_hooks.png");
}

}  // namespace
