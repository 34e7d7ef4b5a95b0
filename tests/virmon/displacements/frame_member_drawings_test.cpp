// The member drawings of the frame diagram: a beam segment's moment curve
// (its four control points from the end values, the span value and the base
// line, the straight line of the lateral cases, the closing verticals of the
// last pass and the two end value texts) and a column's moment band.
// Expected points are worked by hand from the rules.

#include <gtest/gtest.h>

#include <vector>

#include "common/ui/result_surface.h"
#include "model/settings/options_file.h"
#include "platform/gui/draw_recorder.h"
#include "platform/gui/picture.h"
#include "virmon/displacements/frame_drawing.h"
#include "virmon/displacements/frame_member_drawings.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_state.h"

namespace virmon {
namespace {

class FrameMemberDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        FrameDrawing = FrameDrawingState{};
        Sheets = SheetState{};
        model::Options.ForceUnitFactor = 1;
        picture.SetBackColor(gui::RGB(0, 0, 0));
        SheetHost.ResultPictures[0] = &picture;
        // One pass; a level base line at y = 300 across the picture.
        FrameDrawing.Pass = FrameDrawing.PassCount = 1;
        FrameDrawing.BaselineX0 = 0, FrameDrawing.BaselineX1 = 800;
        FrameDrawing.BaselineY1 = FrameDrawing.BaselineY2 = 300;
    }
    void TearDown() override {
        SheetHost.ResultPictures[0] = nullptr;
        FrameDrawing = FrameDrawingState{};
        Sheets = SheetState{};
    }
    // The segment from x = 100 to x = 400 at 20 pixels per metre and 10
    // moment units per metre: u = 0.5 units per pixel, its span value at the
    // middle (x = 250), no support reaches.
    gui::DrawRecorder Draw(double Mi, double Mj, double span) {
        gui::DrawRecorder rec;
        picture.AttachRecorder(&rec);
        double x1 = 100, x2 = 400;
        DrawBeamMomentCurve(10, Mi, Mj, span, x1, x2, 250, 20, 10, 0);
        picture.AttachRecorder(nullptr);
        return rec;
    }
    gui::Picture picture{800, 600};
};

TEST_F(FrameMemberDrawing, ControlPointsFromTheEndValuesOnTheBaseLine) {
    FrameDrawing.Choice.Case = 1;
    const struct {
        double Mi, Mj;
        std::vector<double> points;
        const char* why;
    } cases[] = {
        // e0 = 4 / 0.5 = 8, -e3 = -(2 / 0.5) = -4; the inner points at a
        // quarter and three quarters of the rise: q = (-4 + 8) / 4 = 1.
        {4, -2, {100, 292, 200, 293, 300, 295, 400, 296}, "opposite signs"},
        // Both positive: the third point level with the end, the second on
        // the base line (span 0).
        {4, 2, {100, 292, 200, 300, 300, 304, 400, 304}, "both positive"},
        // Both negative: the second point level with the start.
        {-4, -2, {100, 308, 200, 308, 300, 300, 400, 296}, "both negative"},
    };
    for (const auto& c : cases) {
        Sheets = SheetState{};
        const gui::DrawRecorder rec = Draw(c.Mi, c.Mj, 0);
        const std::vector<gui::DrawRecord> curves = rec.OfKind(gui::DrawKind::Bezier);
        ASSERT_EQ(curves.size(), 1u) << c.why;
        EXPECT_EQ(curves[0].coords, c.points) << c.why;
        EXPECT_EQ(curves[0].colour, common::ColorCode(12)) << c.why;  // last pass, black background
        // The closing verticals down to the base line.
        const std::vector<gui::DrawRecord> lines = rec.OfKind(gui::DrawKind::Line);
        ASSERT_EQ(lines.size(), 2u) << c.why;
        EXPECT_EQ(lines[0].coords, (std::vector<double>{100, c.points[1], 100, 300})) << c.why;
        EXPECT_EQ(lines[1].coords, (std::vector<double>{400, c.points[7], 400, 300})) << c.why;
    }
    // The end texts of the first case: size 20 / 6 raised to 7; "4" at
    // 100 + 0.7 x 7 and 10 above its point, "-2" its length x 0.7 x 7 left
    // of the end point.
    Sheets = SheetState{};
    Draw(4, -2, 0);
    ASSERT_EQ(Sheets.DiagramLabelCount, 2);
    EXPECT_EQ(Sheets.DiagramLabels[1].LabelX, 105);
    EXPECT_EQ(Sheets.DiagramLabels[1].LabelY, 282);
    EXPECT_EQ(Sheets.DiagramLabels[2].LabelX, 390);  // 400 - 9.8
    EXPECT_EQ(Sheets.DiagramLabels[2].LabelY, 286);
}

TEST_F(FrameMemberDrawing, TheLateralCasesDrawAStraightLineBetweenTheEnds) {
    FrameDrawing.Choice.Case = 9;
    const gui::DrawRecorder rec = Draw(4, -2, 0);
    EXPECT_TRUE(rec.OfKind(gui::DrawKind::Bezier).empty());
    const std::vector<gui::DrawRecord> lines = rec.OfKind(gui::DrawKind::Line);
    ASSERT_GE(lines.size(), 1u);
    EXPECT_EQ(lines[0].coords, (std::vector<double>{100, 292, 400, 296}));
}

// A column's band values of the linear seismic pass after a nonlinear
// analysis: case 9 and 11 reversed, case 10 as stored; the nonlinear pass
// of two keeps case 9 as stored.
TEST_F(FrameMemberDrawing, TheBandOfASignedSeismicCaseIsReversedOnTheLinearPass) {
    model::VerticalMemberRecord r;
    for (int c = 9; c <= 12; ++c) {
        r.Set(model::VerticalMemberRecord::TopMomentX, c, static_cast<float>(c));
        r.Set(model::VerticalMemberRecord::BottomMomentX, c, static_cast<float>(-c / 2.0));
    }
    FrameCaseChoice& c = FrameDrawing.Choice;
    c.PerformanceMode = true;
    c.AnalysisSet = 3;
    c.Pass = 1;
    const struct {
        int caseIndex, pass;
        double a, b;
    } rows[] = {{9, 1, -9, 4.5}, {11, 1, -11, 5.5}, {10, 1, 10, -5}, {9, 2, 9, -4.5}};
    for (const auto& row : rows) {
        c.Case = row.caseIndex;
        c.Pass = row.pass;
        const BandValues v = VerticalBandValues(r, 2, 0, nullptr);
        EXPECT_DOUBLE_EQ(v.A, row.a) << row.caseIndex << " " << row.pass;
        EXPECT_DOUBLE_EQ(v.B, row.b) << row.caseIndex << " " << row.pass;
    }
}

// A column's moment band: end values 3 and -2 at 20 pixels per metre and 10
// units per metre (u = 0.5) give ordinates 6 and 4 pixels; the last pass
// outlines it, an earlier pass fills it in merge-pen mode; the texts stand
// 0.6 x 7 pixels beside the positive ordinates.
TEST_F(FrameMemberDrawing, AColumnBandOutlinedInTheLastPassAndFilledBefore) {
    FrameDrawing.Choice.Case = 1;
    gui::DrawRecorder rec;
    picture.AttachRecorder(&rec);
    DrawVerticalMomentBand({3, -2}, 200, 100, 300, 0, 20, 10, 0, false);
    picture.AttachRecorder(nullptr);
    const std::vector<gui::DrawRecord> outline = rec.OfKind(gui::DrawKind::Polyline);
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_EQ(outline[0].coords, (std::vector<double>{200, 101, 206, 101, 204, 299, 200, 299}));
    EXPECT_EQ(outline[0].colour, common::ColorCode(14));
    ASSERT_EQ(Sheets.DiagramLabelCount, 2);
    EXPECT_EQ(Sheets.DiagramLabels[1].LabelX, 210);  // 200 + 6 + 4.2
    EXPECT_EQ(Sheets.DiagramLabels[1].LabelY, 107);  // 100 + 7
    EXPECT_EQ(Sheets.DiagramLabels[2].LabelX, 208);  // 200 + 4 + 4.2
    EXPECT_EQ(Sheets.DiagramLabels[2].LabelY, 296);  // 300 - 3.5, half to even
    // The first of two passes: a filled polygon of the same points, no texts.
    Sheets = SheetState{};
    FrameDrawing.PassCount = 2;
    gui::DrawRecorder first;
    picture.AttachRecorder(&first);
    DrawVerticalMomentBand({3, -2}, 200, 100, 300, 0, 20, 10, 0, false);
    picture.AttachRecorder(nullptr);
    const std::vector<gui::DrawRecord> filled = first.OfKind(gui::DrawKind::Polygon);
    ASSERT_EQ(filled.size(), 1u);
    EXPECT_EQ(filled[0].coords, (std::vector<double>{200, 101, 206, 101, 204, 299, 200, 299}));
    EXPECT_EQ(filled[0].rop, 15);  // merge pen
    EXPECT_EQ(Sheets.DiagramLabelCount, 0);
    // A column whose lower end lies more than 50 pixels above the picture.
    gui::DrawRecorder above;
    picture.AttachRecorder(&above);
    DrawVerticalMomentBand({3, -2}, 200, -200, -60, 0, 20, 10, 0, false);
    picture.AttachRecorder(nullptr);
    EXPECT_TRUE(above.Records().empty());
}

}  // namespace
}  // namespace virmon
