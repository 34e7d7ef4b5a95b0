// The frame drawing of the demo building's axes, read from the project and
// its result files: the members each axis finds, the moment ratio from the
// beam and column records, the fit, the drawn picture (pixel probes of the
// reference lines, the moment curve, the end releases and the title), the
// labels, and that the drawing leaves the model as it found it, also on a
// building of 99 storeys.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "common/helpers/number_text.h"
#include "common/ui/result_surface.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/gui/picture.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "tools/demo/demo_project.h"
#include "virmon/displacements/frame_drawing.h"
#include "virmon/displacements/frame_forces.h"
#include "virmon/displacements/frame_window.h"
#include "virmon/displacements/th_form.h"
#include "virmon/displacements/time_history_files.h"
#include "virmon/mainwindow/dyn_zoom.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/result_picture_mouse.h"
#include "virmon/pickers/combination_picker.h"
#include "virmon/pickers/construction_stage_files.h"
#include "virmon/pickers/mixed_combination.h"
#include "virmon/plan/plan_member_values.h"
#include "virmon/plan/plan_records.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_state.h"
#include "virmon/startup/project_values.h"

namespace {

using namespace virmon;
using BR = model::BeamRecord;
using VM = model::VerticalMemberRecord;
using model::Model;

class DemoFrameDrawing : public testing::Test {
protected:
    testing_support::TempFolder dir;
    gui::Picture plan{1200, 800};
    gui::Picture frame{1200, 800};

    void Open(const std::vector<std::string>& variant) {
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, variant));
        model::ResultFiles = model::ResultFileState{};
        ASSERT_EQ(model::OpenBeamAndColumnFiles(model::Paths.ProjectBasePath), model::ResultLengthStatus::Ok);
        model::OpenPanelFiles(model::Paths.ProjectBasePath);
        model::OpenFoundationFiles(model::Paths.ProjectBasePath);
        model::OpenSecondFoundationFile(model::Paths.ProjectBasePath);
        LoadProjectValues();
        // The start-up's mark of the beams shown with their analysis results.
        MarkBeamsWithResults();
        MainState = MainWindowState{};
        SheetMouse = SheetMouseState{};
        FrameDrawing = FrameDrawingState{};
        FrameWindow = FrameWindowState{};
        CombinationPicker = CombinationPickerState{};
        Sheets.DiagramLabelCount = 0;
        SheetHost.PlanPicture = &plan;
        SheetHost.ResultPictures[0] = &frame;
        SheetHost.ResultPictureIndex = 0;
        frame.SetBackColor(gui::RGB(0, 0, 0));
    }
    void TearDown() override {
        rt::Files.CloseAll();
        SheetHost = SheetHostState{};
        ClearMixedTerms(MixedCombinationTerms);
    }

    static double OverviewRatio() {
        return 1200.0 / ZoomOverviewWindow().SCR.Surface().PixelWidth();
    }
    static int Storey(const model::BeamEntry& e) { return model::MemberStorey(e.Number, Model.BeamDivisor); }
};

// The beams whose line is the axis, as the project lists them.
std::vector<int> BeamsOnLine(int axisId) {
    std::vector<int> rows;
    for (int b = 1; b <= Model.BeamCount; ++b)
        if (Model.BeamTable[b].LineAxis == axisId) rows.push_back(b);
    return rows;
}

// A drawn value as its label reads it: cut (not rounded) to two decimals.
std::string CutValueText(double value) {
    std::ostringstream t;
    t << std::floor(value * 100) / 100;
    return t.str();
}

// How many labels read text (labels may be blank-padded).
int LabelsReading(const std::string& text) {
    int n = 0;
    for (int i = 1; i <= Sheets.DiagramLabelCount; ++i) {
        const std::string& t = Sheets.DiagramLabels[i].LabelText;
        if (t == text || t.rfind(text + " ", 0) == 0) ++n;
    }
    return n;
}

TEST_F(DemoFrameDrawing, TheMeasurePassFindsTheAxisMembersAndFitsTheirExtent) {
    Open({"--frame-diagrams"});
    MainState.CombinationCode = 1;
    FrameView v;
    v.Mode = 0;
    v.Direction = 1;
    v.Axis = 1;  // the left Y line x = 0: a first-family axis
    DrawFrameDiagrams(v);
    const std::vector<int> line = BeamsOnLine(1001);
    ASSERT_EQ(line.size(), 6u);  // 2 bays in Y on each of 3 storeys
    std::vector<int> found;
    for (const FrameBeam& b : FrameDrawing.Beams) found.push_back(b.Row);
    EXPECT_EQ(found, line);
    // The columns of the line: 3 nodes on each storey.
    EXPECT_EQ(FrameDrawing.Columns.size(), 9u);
    // Along the axis from the outer faces of the end columns.
    EXPECT_LT(v.XMin, 0);
    EXPECT_GT(v.XMin, -1);
    EXPECT_GT(v.XMax, 2 * 4.0);
    EXPECT_LT(v.XMax, 2 * 4.0 + 1);
    // The height: the top storey's level and half a storey above it.
    const double top = Model.StoreyTable[3].Level;
    EXPECT_NEAR(v.Height, top + (top - Model.StoreyTable[2].Level) / 2, 1e-5);
    // The ratio: the largest end moment of the dead load over 0.7 storey
    // heights, from the records (the beams' span values and the panels' are
    // below it in the demo, the columns' in the frame plane too).
    double ratio = 0;
    for (int b : line) {
        BR r;
        rt::Get(model::BeamFileNo, b, r);
        const double h7 = 0.7 * (Model.StoreyTable[Storey(Model.BeamTable[b]) + 1].Level -
                                 Model.StoreyTable[Storey(Model.BeamTable[b])].Level);
        ratio = std::max({ratio, std::fabs(r.Get(BR::LeftMoment, 1)) / h7, std::fabs(r.Get(BR::RightMoment, 1)) / h7});
    }
    EXPECT_GE(v.MomentRatio, ratio);
    EXPECT_GT(ratio, 0);
    // The fit is for the overview; times the width ratio it fits the main picture.
    const double r = OverviewRatio();
    const double width = v.XMax - v.XMin;
    const double scale = v.Scale * r;
    EXPECT_LE(scale * width, 1200 - 100 + 1e-6);
    EXPECT_LE(scale * v.Height, 800 - 80 + 1e-6);
    EXPECT_TRUE(std::fabs(scale * width - 1100) < 1e-6 || std::fabs(scale * v.Height - 720) < 1e-6);
    EXPECT_NEAR(v.OffsetX * r, ((1200 - 20) - scale * width) / 2 - scale * v.XMin, 1e-6);
}

TEST_F(DemoFrameDrawing, TheSpanValueTakesTheLiveCaseOfTheDesignSpanFromTheBeamRecord) {
    Open({"--frame-diagrams"});
    int checked = 0;
    for (int b : BeamsOnLine(2001)) {
        BR r;
        rt::Get(model::BeamFileNo, b, r);
        if (r.Get(BR::PanelRecord) != 0 || r.Get(BR::SpanMoment) == 0) continue;
        const double v3 = std::fabs(r.Get(BR::LeftShear, 3)) + std::fabs(r.Get(BR::RightShear, 3));
        const double v4 = std::fabs(r.Get(BR::LeftShear, 4)) + std::fabs(r.Get(BR::RightShear, 4));
        ASSERT_EQ(r.Get(BR::DesignLiveCase), v4 > v3 ? 4 : 3) << b;
        FrameCaseChoice c;
        c.Case = 1;
        c.TopStorey = Model.StoreyCount;
        c.DeadFactor = 1.4;
        c.LiveFactor = 1.6;
        // The dead part by hand from the record's values with that live case.
        const int k = r.Get(BR::DesignLiveCase);
        const double G = std::fabs(r.Get(BR::LeftShear, 1)) + std::fabs(r.Get(BR::RightShear, 1));
        const double Q = std::fabs(r.Get(BR::LeftShear, k)) + std::fabs(r.Get(BR::RightShear, k));
        const double M0 = r.Get(BR::SpanMoment);
        const double A = M0 + 1.4 * r.Get(BR::LeftMoment, 1) + 1.6 * r.Get(BR::LeftMoment, k);
        const double B = M0 - (1.4 * r.Get(BR::RightMoment, 1) + 1.6 * r.Get(BR::RightMoment, k));
        const double sG = G / (1.4 * G + 1.6 * Q);
        const double Md = (sG * A + sG * B - r.Get(BR::LeftMoment, 1) + r.Get(BR::RightMoment, 1)) / 2;
        EXPECT_NEAR(DesignSpanMoment(r, Storey(Model.BeamTable[b]), c, false), Md, 1e-4) << b;
        ++checked;
    }
    EXPECT_EQ(checked, 4);  // the two spans without wall of the storeys above the basement
}

TEST_F(DemoFrameDrawing, ABeamBesideTheAxisBelongsToItWhenItsWidthCoversTheAxisAtBothEnds) {
    Open({});
    // A second-family axis beam row of the front line (y = 0), 30 cm wide, no side offset.
    const std::vector<int> front = BeamsOnLine(2001);
    ASSERT_FALSE(front.empty());
    const int b = front.front();
    model::BeamEntry& e = Model.BeamTable[b];
    e.Width = 30;
    e.FaceOffset = 0;
    // Axis lines at 0.15 m and 0.17 m from the beam's line: made as parallel
    // axes of the project for the test, in free table positions.
    const int n = Model.YAxisCount;
    common::Axes.YAxisTable[n + 1] = common::Axes.YAxisTable[1];
    common::Axes.YAxisTable[n + 1].Coefficient2 += 0.15f;
    common::Axes.YAxisTable[n + 2] = common::Axes.YAxisTable[1];
    common::Axes.YAxisTable[n + 2].Coefficient2 += 0.17f;
    double s1 = 0, s2 = 0;
    EXPECT_TRUE(BeamOnFrameAxis(b, 2000 + n + 1, 2, s1, s2));
    EXPECT_NEAR(std::fabs(s2 - s1), 5.0, 1e-4);
    EXPECT_FALSE(BeamOnFrameAxis(b, 2000 + n + 2, 2, s1, s2));
    // With its faces offset to the other side the nearer axis misses it.
    e.FaceOffset = -300;
    EXPECT_FALSE(BeamOnFrameAxis(b, 2000 + n + 1, 2, s1, s2));
}

TEST_F(DemoFrameDrawing, TheDrawnFrameShowsItsLinesCurvesReleasesTitleAndLabels) {
    Open({"--frame-diagrams"});
    MainState.CombinationCode = 1;
    std::int32_t direction = 2, axis = 1;  // the front X line y = 0
    ShowFrameWindow(direction, axis, 0);
    const FrameView& k = FrameWindow.Kept;
    ASSERT_GT(k.Scale, 15);
    auto px = [&](double s) { return k.OffsetX + k.Scale * s; };
    auto py = [&](double z) { return k.OffsetY + k.Scale * (k.Height - z); };
    if (const char* png = std::getenv("ZOV_FRAME_SNAPSHOT")) frame.SavePicture(png);
    const gui::Color line = gui::QBColor(7);
    // The reference line of the second span of storey 2 (x 5..10), away from its curve and labels.
    const double z2 = Model.StoreyTable[2].Level;
    EXPECT_EQ(frame.GetPixel(static_cast<int>(std::lround(px(5.6))), static_cast<int>(std::lround(py(z2)))), line);
    // The dead-load curve of that span crosses its middle above or below the line.
    const int xm = static_cast<int>(std::lround(px(7.5)));
    int curve = 0;
    for (int y = 0; y < 800; ++y)
        if (frame.GetPixel(xm, y) == common::ColorCode(12)) ++curve;
    EXPECT_GE(curve, 1);
    // The end releases of the top storey's line: a triangle below the start
    // of the first span and at both ends of the last, none between (seen
    // before the labels are written over the corners).
    RedrawFrameKeptView();
    const double z3 = Model.StoreyTable[3].Level;
    const int ys = static_cast<int>(std::lround(py(z3)));
    auto triangle = [&](double s) {
        const int x = static_cast<int>(std::lround(px(s)));
        return frame.GetPixel(x + 1, ys + 4) == common::ColorCode(7) &&
               frame.GetPixel(x - 1, ys + 4) == common::ColorCode(7);
    };
    EXPECT_TRUE(triangle(0));
    EXPECT_FALSE(triangle(5));
    EXPECT_TRUE(triangle(10));
    EXPECT_TRUE(triangle(15));
    // The title in the title colour of the black background, near the top left.
    int title = 0;
    for (int y = 16; y < 60; ++y)
        for (int x = 30; x < 600; ++x)
            if (frame.GetPixel(x, y) == common::ColorCode(14)) ++title;
    EXPECT_GT(title, 50);
    // Labels: member names and the columns' axial forces, drawn by DrawFrameTexts.
    int names = 0, axial = 0;
    for (int i = 1; i <= Sheets.DiagramLabelCount; ++i) {
        const std::string& t = Sheets.DiagramLabels[i].LabelText;
        if (t.rfind("N=", 0) == 0) ++axial;
        if (t.rfind("S", 0) == 0 || t.rfind("K", 0) == 0 || t.rfind("P", 0) == 0) ++names;
    }
    EXPECT_GE(names, 9 + 3 * 3);  // columns and beams of the line
    EXPECT_GE(axial, 12);          // one per column
    // The continuous footing of the front line: its line in the foundation colour of the black background.
    ASSERT_EQ(FrameDrawing.Foundations.empty(), false);
    int footing = 0;
    for (int y = 0; y < 800; ++y)
        for (int x = 0; x < 1200; ++x)
            if (frame.GetPixel(x, y) == gui::QBColor(1)) ++footing;
    EXPECT_GT(footing, 3 * 100);
    // The view the main window keeps for its redraws.
    EXPECT_EQ(SheetMouse.FrameDrawScale, k.Scale);
    EXPECT_EQ(SheetMouse.FrameDiagramShown, 1);
}

// A span of the front line's continuous footing given dead shears that
// change sign (the soil pushing up between its ends): with span type 0 its
// span value is drawn in case 1, with span type 1 it is not.
TEST_F(DemoFrameDrawing, AFoundationBeamDrawsItsSpanValueOnlyForSpanTypeZero) {
    Open({"--frame-diagrams"});
    MainState.CombinationCode = 1;
    std::int32_t direction = 2, axis = 1;  // the front X line y = 0
    ShowFrameWindow(direction, axis, 0);
    ASSERT_GT(FrameWindow.Kept.Scale, 15);
    ASSERT_FALSE(FrameDrawing.Foundations.empty());
    const std::int32_t k = FrameDrawing.Foundations.front();
    using FR = model::FoundationRecord;
    FR r;
    rt::Get(model::FoundationFileNo, k, r);
    ASSERT_NE(r.Get(FR::MaxSpanMoment), 0.0f);
    const double L = std::hypot(r.Get(FR::X2) - r.Get(FR::X1), r.Get(FR::Y2) - r.Get(FR::Y1));
    ASSERT_NEAR(L, 5.0, 1e-6);
    for (auto f : {FR::StartOffset1, FR::StartOffset2, FR::EndOffset1, FR::EndOffset2}) r.Set(f, 0.2f);
    r.Set(FR::FoundationValue1, 1, -3.0f);
    r.Set(FR::FoundationValue2, 1, 3.0f);
    r.Set(FR::FoundationValue3, 1, -5.0f);
    r.Set(FR::FoundationValue4, 1, 5.0f);
    model::Options.ForceUnitFactor = 1;
    // L' = 0.2 + (5 - 0.4) + 0.2 = 5; M1 = 3, M2 = 3, V1 = 5, V2 = 5:
    // x0 = (6 - 6 + 5 * 5) / 10 = 2.5, span = 2.5 * 5 / 2 - 3 = 3.25.
    auto spanLabels = [&](std::int16_t type) {
        r.Set(FR::SpanType, type);
        rt::Put(model::FoundationFileNo, k, r);
        RedrawFrameKeptView();
        int n = 0;
        for (int i = 1; i <= Sheets.DiagramLabelCount; ++i)
            if (Sheets.DiagramLabels[i].LabelText.rfind("3.25 ", 0) == 0) ++n;  // labels are blank-padded
        return n;
    };
    EXPECT_EQ(spanLabels(0), 1);
    EXPECT_EQ(spanLabels(1), 0);
}

// The demo's first footing span carries its dead load q under the soil
// pressure: Mi = -qL²/12, Mj = qL²/12, Vi = -qL/2, Vj = qL/2, with support
// widths giving L' = L. So M1 = M2 = qL²/12, V1 = V2 = qL/2, W = qL,
// x0 = L/2 and the span moment is L/2 · qL/4 - qL²/12 = qL²/24 = -Vi·L/12.
TEST_F(DemoFrameDrawing, TheDemoFootingSpanShowsItsSpanMomentInTheDeadLoadCase) {
    Open({"--frame-diagrams"});
    MainState.CombinationCode = 1;
    model::Options.ForceUnitFactor = 1;
    std::int32_t direction = 2, axis = 1;  // the front X line y = 0
    ShowFrameWindow(direction, axis, 0);
    ASSERT_FALSE(FrameDrawing.Foundations.empty());
    using FR = model::FoundationRecord;
    FR r;
    rt::Get(model::FoundationFileNo, FrameDrawing.Foundations.front(), r);
    ASSERT_LT(r.Get(FR::FoundationValue3, 1), 0.0f);
    ASSERT_GT(r.Get(FR::FoundationValue4, 1), 0.0f);
    const double L = std::hypot(r.Get(FR::X2) - r.Get(FR::X1), r.Get(FR::Y2) - r.Get(FR::Y1));
    const double span = -r.Get(FR::FoundationValue3, 1) * L / 12;
    ASSERT_GT(span, 0.01);
    RedrawFrameKeptView();
    const std::string text = CutValueText(span);
    int n = 0;
    for (int i = 1; i <= Sheets.DiagramLabelCount; ++i)
        if (Sheets.DiagramLabels[i].LabelText.rfind(text + " ", 0) == 0 || Sheets.DiagramLabels[i].LabelText == text) ++n;
    EXPECT_GE(n, 1) << text;
}

// A beam of the demo running on over a joint without a column (a segment of
// a beam of several segments) takes its span value by the shear rule from
// the combination's factored sums, as its end moments do. One such segment
// given, with L = 5 m and 1.4 G + 1.6 Q:
//   G: Vi = 4, Vj = -4, Mi = -3, Mj = 3;  Q: Vi = 2, Vj = -2, Mi = -1, Mj = 1
//   Vi = 1.4*4 + 1.6*2 = 8.8, Vj = -8.8, Mi = 1.4*(-3) + 1.6*(-1) = -5.8
//   the shears change sign: span = 8.8^2 / 17.6 * 5 / 2 + 5.8 = 11 + 5.8 = 16.8
// while the dead load alone would give 16 / 8 * 5 / 2 + 3 = 8. The picker
// keeps the factors in single precision (1.39999998, 1.60000002), so the
// sums are Vi = 8.79999995, Mi = -5.79999995 and the span 8.79999995 * 5 / 4
// + 5.79999995 = 16.79999989: its label, cut to two decimals, reads "16.79".
TEST_F(DemoFrameDrawing, AJoinedBeamSegmentTakesItsShearRuleSpanFromTheCombinationsSums) {
    Open({"--frame-diagrams"});
    model::Options.ForceUnitFactor = 1;
    // A segment of a beam of several consecutive rows of one member number,
    // whose start runs on over a joint without a column.
    std::int32_t row = 0;
    for (int b = 2; b <= Model.BeamCount && row == 0; ++b) {
        BR r;
        rt::Get(model::BeamFileNo, b, r);
        if (Model.BeamTable[b].Number == Model.BeamTable[b - 1].Number && r.Get(BR::StartColumn) == 0 &&
            r.Get(BR::PreviousSpan) == b - 1 && r.Get(BR::PanelRecord) == 0)
            row = b;
    }
    ASSERT_GT(row, 0);
    const model::BeamEntry& e = Model.BeamTable[row];
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_TRUE(common::CrossLines(common::AxisLine(e.LineAxis), common::AxisLine(e.StartAxis), x1, y1));
    ASSERT_TRUE(common::CrossLines(common::AxisLine(e.LineAxis), common::AxisLine(e.EndAxis), x2, y2));
    ASSERT_NEAR(std::hypot(x2 - x1, y2 - y1), 5.0, 1e-6);
    // The beam's other segments carry nothing in G and Q, so this one holds the beam's largest span value.
    for (int b = 1; b <= Model.BeamCount; ++b) {
        if (Model.BeamTable[b].Number != e.Number) continue;
        BR r;
        rt::Get(model::BeamFileNo, b, r);
        const bool given = b == row;
        for (int slot = 1; slot <= 2; ++slot) {
            const float v = !given ? 0.0f : slot == 1 ? 4.0f : 2.0f;
            const float m = !given ? 0.0f : slot == 1 ? 3.0f : 1.0f;
            r.Set(BR::LeftShear, slot, v);
            r.Set(BR::RightShear, slot, -v);
            r.Set(BR::LeftMoment, slot, -m);
            r.Set(BR::RightMoment, slot, m);
        }
        if (given) {
            r.Set(BR::SpanMoment, 10.0f);           // a span moment of the design: the value is labelled
            r.Set(BR::SpanMomentPosition, 2.5f);    // at the middle of the segment
        }
        rt::Put(model::BeamFileNo, b, r);
    }
    // The multiple combination 1.4 G + 1.6 Q, as the picker leaves it.
    ClearMixedTerms(MixedCombinationTerms);
    MixedCombinationTerms[0][0] = 1;
    MixedCombinationTerms[1][1] = 1;
    MixedCombinationTerms[1][2] = 1.4f;
    MixedCombinationTerms[2][1] = 2;
    MixedCombinationTerms[2][2] = 1.6f;
    CombinationPicker.MixedLineChosen = "1.4 G + 1.6 Q";
    MainState.CombinationCode = 1;
    std::int32_t direction = e.LineAxis > 2000 ? 2 : 1, axis = e.LineAxis % 1000;
    ShowFrameWindow(direction, axis, 0);
    ASSERT_GT(FrameWindow.Kept.Scale, 15);
    ASSERT_TRUE(std::any_of(FrameDrawing.Beams.begin(), FrameDrawing.Beams.end(),
                            [&](const FrameBeam& b) { return b.Row == row; }));
    const double g = 1.4f, q = 1.6f;
    const double Vi = g * 4 + q * 2, Mi = g * -3 + q * -1;
    const double span = Vi * Vi / (Vi + Vi) * 5 / 2 - Mi;
    ASSERT_NEAR(span, 16.8, 1e-6);
    ASSERT_EQ(CutValueText(span), "16.79");
    EXPECT_EQ(LabelsReading(CutValueText(span)), 1) << CutValueText(span);
    EXPECT_EQ(LabelsReading("8"), 0);
}

TEST_F(DemoFrameDrawing, ATimeHistoryStepRedrawsTheFrameWithItsTitle) {
    Open({"--frame-diagrams"});
    MainState.CombinationCode = 1;
    std::int32_t direction = 2, axis = 1;
    ShowFrameWindow(direction, axis, 0);
    auto titlePixels = [&] {
        int n = 0;
        for (int y = 16; y < 60; ++y)
            for (int x = 30; x < 600; ++x)
                if (frame.GetPixel(x, y) == common::ColorCode(14)) ++n;
        return n;
    };
    ASSERT_GT(titlePixels(), 50);
    TimeHistory = TimeHistoryState{};
    TimeHistory.TimeStep = 0.5;
    TimeHistory.TimeHistoryStepCount = 4;
    TimeHistory.TimeHistoryStep = 1;
    TimeHistory.GroundMotionStepCount = 4;
    TimeHistory.DofCount = 3;
    TimeHistory.History.assign(5 * 4, 0.0);
    THform& f = ShowTimeHistoryWindow(true);
    ASSERT_GT(TimeHistoryCurves.CurveStepWidth, 0);
    // The step buttons and a click on the curves each draw the frame again, title and all.
    f.Check1_Click(1);
    ASSERT_EQ(TimeHistory.TimeHistoryStep, 2);
    EXPECT_GT(titlePixels(), 50);
    MainState.CombinationCode = 50;
    MainState.AnimationKind = 0;
    f.SCR_MouseDown(1, static_cast<float>(10 + TimeHistoryCurves.CurveStepWidth));
    EXPECT_EQ(TimeHistory.TimeHistoryStep, 1);
    EXPECT_GT(titlePixels(), 50);
    CloseTimeHistoryWindow();
    TimeHistory = TimeHistoryState{};
}

// The zoom overview takes the measured scale times the ratio of the frame
// picture's width to the overview picture's, and the drawn frame itself
// (a copy taken before the drawing pass would be the cleared picture).
TEST_F(DemoFrameDrawing, TheZoomOverviewTakesTheMeasuredScaleAndTheDrawnFrame) {
    Open({"--frame-diagrams"});
    MainState.CombinationCode = 1;
    FrameView measured;
    measured.Mode = 0;
    measured.Direction = 2;
    measured.Axis = 1;
    DrawFrameDiagrams(measured);
    ASSERT_GT(measured.Scale, 0);
    const gui::Picture& overview = ZoomOverviewWindow().SCR.Surface();
    ASSERT_GT(overview.PixelWidth(), 0);
    std::int32_t direction = 2, axis = 1;
    ZoomWindow.ZoomMode = 0;
    ShowFrameWindow(direction, axis, 0);
    EXPECT_NEAR(common::ResultSurfaces.OverviewScale, measured.Scale * 1200.0 / overview.PixelWidth(), 1e-9);
    EXPECT_EQ(common::ResultSurfaces.OverviewOffsetX, 0);
    EXPECT_EQ(ZoomWindow.ZoomMode, 1);
    // More than the background colour on the overview.
    const gui::Color back = overview.GetPixel(0, 0);
    int other = 0;
    for (int y = 0; y < overview.PixelHeight(); y += 2)
        for (int x = 0; x < overview.PixelWidth(); x += 2)
            if (overview.GetPixel(x, y) != back) ++other;
    EXPECT_GT(other, 20);
}

TEST_F(DemoFrameDrawing, ZoomAllRestoresTheFittedViewAfterPanAndZoom) {
    Open({});
    MainState.CombinationCode = 1;
    std::int32_t direction = 1, axis = 2;
    ShowFrameWindow(direction, axis, 0);
    const FrameView kept = FrameWindow.Kept;
    SheetMouse.FrameDrawScale = kept.Scale * 1.5;
    SheetMouse.FrameDrawOriginX = kept.OffsetX + 40;
    RedrawFrameCurrentView();
    EXPECT_EQ(SheetMouse.FrameDrawScale, kept.Scale * 1.5);
    // Drawing another view leaves the kept one.
    EXPECT_EQ(FrameWindow.Kept.Scale, kept.Scale);
    EXPECT_EQ(FrameWindow.Kept.OffsetX, kept.OffsetX);
    RedrawFrameKeptView();
    EXPECT_EQ(SheetMouse.FrameDrawScale, kept.Scale);
    EXPECT_EQ(SheetMouse.FrameDrawOriginX, kept.OffsetX);
    // A mode shape chosen: the remembered load case is drawn and the mode stays chosen.
    MainState.CombinationCode = 30;
    CombinationPicker.LastBasicCombination = 1;
    ShowFrameWindow(direction, axis, 0);
    EXPECT_EQ(MainState.CombinationCode, 30);
    EXPECT_EQ(FrameDrawing.Choice.Case, 1);
}

TEST_F(DemoFrameDrawing, SmallScalesStoreNoMemberLabelsAndValuesOnlyFromScale15) {
    Open({});
    MainState.CombinationCode = 1;
    std::int32_t direction = 2, axis = 1;
    ShowFrameWindow(direction, axis, 0);
    ASSERT_GT(Sheets.DiagramLabelCount, 0);
    SheetMouse.FrameDrawScale = 14;
    RedrawFrameCurrentView();
    EXPECT_EQ(Sheets.DiagramLabelCount, 0);
    SheetMouse.FrameDrawScale = 15;
    RedrawFrameCurrentView();
    ASSERT_GT(Sheets.DiagramLabelCount, 0);
    for (int i = 1; i <= Sheets.DiagramLabelCount; ++i) {
        const std::string& t = Sheets.DiagramLabels[i].LabelText;
        // Values only (column forces, the curves' end and span values): no member names.
        EXPECT_TRUE(t.rfind("N=", 0) == 0 || t.rfind("T=", 0) == 0 || t[0] == '-' || std::isdigit(t[0]) != 0) << t;
    }
}

// The seismic and wind cases draw each column's first-order moments of
// ".1MC" as a lighter band under its own, when the project has them.
TEST_F(DemoFrameDrawing, TheLateralCasesAddTheFirstOrderBandOfTheColumns) {
    Open({"--frame-diagrams", "--print-values"});  // a P-delta analysis: ".1MC" is read
    std::int32_t direction = 2, axis = 2;  // the middle X line: columns without panels
    auto lighter = [&] {
        int n = 0;
        for (int y = 60; y < 800; ++y)
            for (int x = 0; x < 1200; ++x)
                if (frame.GetPixel(x, y) == gui::RGB(64, 64, 0)) ++n;
        return n;
    };
    MainState.CombinationCode = 9;
    ShowFrameWindow(direction, axis, 0);
    EXPECT_EQ(lighter(), 0);  // no ".1MC" open
    model::OpenMc1File(model::Paths.ProjectBasePath);
    ASSERT_EQ(model::ResultFiles.Mc1Present, 1);
    MainState.CombinationCode = 9;
    ShowFrameWindow(direction, axis, 0);
    if (const char* png = std::getenv("ZOV_FRAME_MC1_SNAPSHOT")) frame.SavePicture(png);
    EXPECT_GT(lighter(), 20);
    // Not for the gravity cases.
    MainState.CombinationCode = 1;
    ShowFrameWindow(direction, axis, 0);
    EXPECT_EQ(lighter(), 0);
}

// With the stage results the dead load shows each beam's moments of the
// building built up beside its own (the demo: 0.85 of the dead-load ones).
TEST_F(DemoFrameDrawing, TheDeadLoadShowsTheBeamsBuiltUpInStagesBesideIt) {
    Open({"--frame-diagrams", "--construction-stages"});
    ASSERT_TRUE(OpenConstructionStageFiles(model::Paths.ProjectBasePath, 0, 0));
    std::int32_t direction = 2, axis = 2;
    auto built = [&] {
        int n = 0;
        for (int y = 60; y < 800; ++y)
            for (int x = 0; x < 1200; ++x)
                if (frame.GetPixel(x, y) == gui::RGB(32, 64, 32)) ++n;
        return n;
    };
    MainState.CombinationCode = 1;
    ShowFrameWindow(direction, axis, 0);
    EXPECT_EQ(built(), 0);  // the stage case not offered
    CombinationPicker.StageOptionShown = true;
    ShowFrameWindow(direction, axis, 0);
    if (const char* png = std::getenv("ZOV_FRAME_STAGES_SNAPSHOT")) frame.SavePicture(png);
    EXPECT_GT(built(), 100);
    // Only beside the dead load.
    MainState.CombinationCode = 2;
    ShowFrameWindow(direction, axis, 0);
    EXPECT_EQ(built(), 0);
    CloseConstructionStageFiles();
}

// The wall-analysis cases draw the struts of the walls on the axis: -X the
// diagonal from the first column's top, +X the other one.
TEST_F(DemoFrameDrawing, TheWallCasesDrawTheStrutsOfTheWallsOnTheAxis) {
    Open({"--infill-wall-analysis"});
    model::OpenWallMemberFiles(model::Paths.ProjectBasePath, 0);
    ASSERT_GE(model::ResultFiles.WallMemberRecordCount, 1);
    std::int32_t direction = 2, axis = 1;  // the front X line with its outer beam walls
    auto strut = [&](int x, int y) { return frame.GetPixel(x, y) == gui::RGB(48, 80, 48); };
    auto count = [&] {
        int n = 0;
        for (int y = 60; y < 800; ++y)
            for (int x = 0; x < 1200; ++x)
                if (strut(x, y)) ++n;
        return n;
    };
    MainState.CombinationCode = 17;
    ShowFrameWindow(direction, axis, 0);
    if (const char* png = std::getenv("ZOV_FRAME_STRUTS_SNAPSHOT")) frame.SavePicture(png);
    const int minus = count();
    EXPECT_GT(minus, 100);
    // The diagonals run down to the right under -X and up to the right under +X:
    // compare the strut pixels of the left and the right half of the first bay's height band.
    const FrameView& k = FrameWindow.Kept;
    auto px = [&](double s) { return static_cast<int>(std::lround(k.OffsetX + k.Scale * s)); };
    auto py = [&](double z) { return static_cast<int>(std::lround(k.OffsetY + k.Scale * (k.Height - z))); };
    const double z0 = Model.StoreyTable[0].Level, z1 = Model.StoreyTable[1].Level;
    auto nearTop = [&](double s) {
        int n = 0;
        for (int y = py(z1) - 2; y <= py(z1) + 30; ++y)
            for (int x = px(s) - 40; x <= px(s) + 40; ++x)
                if (strut(x, y)) ++n;
        return n;
    };
    (void)z0;
    const int leftTop17 = nearTop(0.3), rightTop17 = nearTop(4.7);
    MainState.CombinationCode = 18;
    ShowFrameWindow(direction, axis, 0);
    EXPECT_GT(count(), 100);
    const int leftTop18 = nearTop(0.3), rightTop18 = nearTop(4.7);
    EXPECT_GT(leftTop17, rightTop17);
    EXPECT_GT(rightTop18, leftTop18);
    // Not in the other cases.
    MainState.CombinationCode = 9;
    ShowFrameWindow(direction, axis, 0);
    EXPECT_EQ(count(), 0);
}

// The wall cases -X, +X, -Y, +Y (17..20 of the drawing) are the analysis's
// wall-effect load cases 18..21, where the demo writes 0.85 of the seismic
// cases 9..12 with -X and -Y negated; record slot 17 (the first-stage Y
// earthquake) stays 0 in the demo.
TEST_F(DemoFrameDrawing, TheWallCasesDrawTheWallEffectLoadCasesOfTheRecords) {
    Open({"--infill-wall-analysis"});
    BR beam;
    rt::Get(model::BeamFileNo, 1, beam);
    VM column;
    rt::Get(model::ColumnFileNo, 1, column);
    ASSERT_NE(beam.Get(BR::LeftMoment, 9), 0);
    ASSERT_EQ(beam.Get(BR::LeftMoment, 17), 0);
    struct Row {
        int drawn, seismic;
        double sign;
    };
    for (const Row& row : {Row{17, 9, -1}, Row{18, 10, 1}, Row{19, 11, -1}, Row{20, 12, 1}}) {
        FrameCaseChoice c;
        c.Case = row.drawn;
        EXPECT_FLOAT_EQ(static_cast<float>(CaseValue(beam, BR::LeftMoment, c)),
                        static_cast<float>(row.sign * 0.85 * beam.Get(BR::LeftMoment, row.seismic)))
            << "case " << row.drawn;
        EXPECT_FLOAT_EQ(static_cast<float>(CaseValue(column, VM::AxialForce, c)),
                        static_cast<float>(row.sign * 0.85 * column.Get(VM::AxialForce, row.seismic)))
            << "case " << row.drawn;
    }
    // Every other case reads its own slot.
    for (int k : {1, 9, 12, 15}) {
        FrameCaseChoice c;
        c.Case = k;
        EXPECT_EQ(CaseValue(beam, BR::LeftMoment, c), beam.Get(BR::LeftMoment, k));
    }
    // The measure pass of the -X wall case scales by the wall-effect moments.
    MainState.CombinationCode = 17;
    FrameView v;
    v.Mode = 0;
    v.Direction = 2;
    v.Axis = 1;
    DrawFrameDiagrams(v);
    EXPECT_GT(v.MomentRatio, 0);
}

// A label's text without the blanks the label list pads it with.
std::string LabelText(int i) {
    std::string t = Sheets.DiagramLabels[i].LabelText;
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

// The demo's capacity files (tools/demo/demo_frame_capacities.cpp): beams
// start 10 + k and end 20 + k, columns top 30 + k and bottom 40 + k, axial
// force 100 + k and shear 5 + k, panels moment 200 + k, axial force 300 + k
// and shear 50 + k, for the directions k = 1..4 (-X, +X, -Y, +Y).
class DemoFrameCapacities : public DemoFrameDrawing {
protected:
    void OpenCapacities() {
        Open({"--frame-capacities"});
        model::ReopenCapacityFiles(model::Paths.ProjectBasePath);
        ASSERT_TRUE(model::ResultFiles.CapacityFilesReopened);
    }
    // The first beam whose record names a wall panel (0 none).
    static int FirstPanelBeam() {
        for (int b = 1; b <= Model.BeamCount; ++b) {
            BR r;
            rt::Get(model::BeamFileNo, b, r);
            if (r.Get(BR::PanelRecord) >= 1) return b;
        }
        return 0;
    }
    // The smallest 0.7 storey height of the columns the measure pass found.
    static double SmallestColumnH7() {
        double h7 = 1e9;
        for (const FrameColumn& c : FrameDrawing.Columns) {
            const int k = model::MemberStorey(Model.ColumnTable[c.Row].Number, Model.ColumnDivisor);
            h7 = std::min(h7, 0.7 * (FrameDrawing.Levels[static_cast<std::size_t>(k) + 1] -
                                     FrameDrawing.Levels[static_cast<std::size_t>(k)]));
        }
        return h7;
    }
};

TEST_F(DemoFrameCapacities, TheRatioTakesTheCapacitiesOfTheDirectionThatBelongsToTheFrame) {
    OpenCapacities();
    // The column bottoms (40 + k) are the largest values; a direction across
    // the other family leaves the frame without values.
    const struct {
        int caseIndex, direction;
        double largest;
    } rows[] = {{21, 2, 41}, {22, 2, 42}, {23, 2, 0}, {24, 2, 0},
                {21, 1, 0},  {22, 1, 0},  {23, 1, 43}, {24, 1, 44}};
    for (const auto& r : rows) {
        MainState.CombinationCode = r.caseIndex;
        FrameView v;
        v.Mode = 0;
        v.Direction = r.direction;
        v.Axis = 1;
        DrawFrameDiagrams(v);
        ASSERT_FALSE(FrameDrawing.Columns.empty());
        EXPECT_NEAR(v.MomentRatio, r.largest / SmallestColumnH7(), 1e-4) << r.caseIndex << " " << r.direction;
    }
}

TEST_F(DemoFrameCapacities, TheCapacityCaseDrawsTheColumnBandsAndLabelsTheCapacities) {
    OpenCapacities();
    std::int32_t direction = 2, axis = 1;  // the front X line: a second-family frame
    MainState.CombinationCode = 22;        // +X
    ShowFrameWindow(direction, axis, 0);
    ASSERT_GT(FrameWindow.Kept.Scale, 15);
    if (const char* png = std::getenv("ZOV_FRAME_CAPACITY_SNAPSHOT")) frame.SavePicture(png);
    int axial = 0, shear = 0, others = 0;
    for (int i = 1; i <= Sheets.DiagramLabelCount; ++i) {
        const std::string t = LabelText(i);
        if (t == "N=102") ++axial;
        else if (t == "T=7") ++shear;
        else if ((t.rfind("N=", 0) == 0 || t.rfind("T=", 0) == 0) && t != "N=302" && t != "T=52") ++others;
    }
    EXPECT_EQ(axial, static_cast<int>(FrameDrawing.Columns.size()));
    EXPECT_EQ(shear, axial);
    EXPECT_EQ(others, 0);  // nothing but the columns' and the panels' capacities
    // The bands in the band colour of the last pass on black, below the title.
    auto bandPixels = [&] {
        int n = 0;
        for (int y = 60; y < 800; ++y)
            for (int x = 0; x < 1200; ++x)
                if (frame.GetPixel(x, y) == common::ColorCode(14)) ++n;
        return n;
    };
    const int drawn = bandPixels();
    EXPECT_GT(drawn, 100);
    // -Y belongs to the other family: no band, no capacity values.
    MainState.CombinationCode = 23;
    ShowFrameWindow(direction, axis, 0);
    EXPECT_LT(bandPixels(), drawn / 10);
    for (int i = 1; i <= Sheets.DiagramLabelCount; ++i) {
        const std::string t = LabelText(i);
        if (t.rfind("N=", 0) == 0 || t.rfind("T=", 0) == 0) {
            EXPECT_TRUE(t == "N=0" || t == "T=0") << t;
        }
    }
}

TEST_F(DemoFrameCapacities, APanelOfTheFrameLabelsItsCapacities) {
    OpenCapacities();
    // The first line of the panel beams of the demo.
    const int panelBeam = FirstPanelBeam();
    ASSERT_GT(panelBeam, 0);
    const model::BeamEntry& e = Model.BeamTable[panelBeam];
    std::int32_t direction = e.LineAxis <= 2000 ? 1 : 2, axis = e.LineAxis - (direction == 1 ? 1000 : 2000);
    MainState.CombinationCode = direction == 1 ? 24 : 22;  // +Y on a first-family frame, +X on a second
    ShowFrameWindow(direction, axis, 0);
    std::vector<std::string> panel;
    for (int i = 1; i <= Sheets.DiagramLabelCount; ++i) {
        const std::string t = LabelText(i);
        if (t.rfind("M=", 0) == 0 || t.rfind("N=3", 0) == 0 || t.rfind("T=5", 0) == 0) panel.push_back(t);
    }
    const std::string k = direction == 1 ? "4" : "2";
    ASSERT_GE(panel.size(), 3u);
    EXPECT_EQ(panel[0], "N=30" + k);
    EXPECT_EQ(panel[1], "T=5" + k);
    EXPECT_EQ(panel[2], "M=20" + k);
}

// The frame's top is the highest of the columns' own top levels (the
// column table's), not the storey levels: a top-storey column standing 1 m
// above its storey raises the drawing by 1 m.
TEST_F(DemoFrameDrawing, TheFrameTopTakesTheColumnsOwnTopLevels) {
    Open({"--frame-diagrams"});
    MainState.CombinationCode = 1;
    FrameView v;
    v.Mode = 0;
    v.Direction = 1;
    v.Axis = 1;
    DrawFrameDiagrams(v);
    const double top = Model.StoreyTable[3].Level, half = (top - Model.StoreyTable[2].Level) / 2;
    ASSERT_NEAR(v.Height, top + half, 1e-5);
    int raised = 0;
    for (const FrameColumn& c : FrameDrawing.Columns)
        if (model::MemberStorey(Model.ColumnTable[c.Row].Number, Model.ColumnDivisor) == 3) raised = c.Row;
    ASSERT_GT(raised, 0);
    Model.ColumnTable[raised].V22 = static_cast<float>(top + 1.0);
    FrameView again;
    again.Mode = 0;
    again.Direction = 1;
    again.Axis = 1;
    DrawFrameDiagrams(again);
    EXPECT_NEAR(again.Height, top + 1.0 + half, 1e-5);
}

// The picker's "Mr-Mg-Mq " turns the capacity cases into the remaining
// capacities: the drawing's choice carries it (and the picker's analyses)
// and its title says so.
TEST_F(DemoFrameCapacities, ThePickersRemainingMomentsReachTheDrawing) {
    OpenCapacities();
    MainState.CombinationCode = 22;
    for (const std::uint8_t mode : {0, 1}) {
        CombinationPicker.MomentDisplayMode = mode;
        CombinationPicker.AnalysisSelection = 3 - mode;  // and the picker's analyses
        std::int32_t direction = 2, axis = 1;
        ShowFrameWindow(direction, axis, 0);
        EXPECT_EQ(FrameDrawing.Choice.RemainingCapacity, mode == 1);
        EXPECT_EQ(FrameDrawing.Choice.AnalysisSet, 3 - mode);
        const std::string title = FrameCaseTitle(FrameDrawing.Choice, 0);
        EXPECT_NE(title.find(mode == 1 ? "Artık Kapasite" : "Den. Kapasite"), std::string::npos) << title;
    }
}

// A wall panel's outline ends at its end columns' own top and bottom levels:
// the start column of the top panel of an axis raised by 1 m takes the fill
// of the panel above the beam there, the end without a raised column keeps
// the beam's top. In the construction-stage case a stage below the panel's
// storey leaves it out.
TEST_F(DemoFrameCapacities, APanelOutlineRunsBetweenItsEndColumnsLevels) {
    OpenCapacities();
    int panelBeam = 0, storey = -1;
    for (int b = 1; b <= Model.BeamCount; ++b) {
        BR r;
        rt::Get(model::BeamFileNo, b, r);
        if (r.Get(BR::PanelRecord) < 1 || r.Get(BR::StartColumn) < 1) continue;
        if (Storey(Model.BeamTable[b]) > storey) panelBeam = b, storey = Storey(Model.BeamTable[b]);
    }
    ASSERT_GT(panelBeam, 0);
    const model::BeamEntry& e = Model.BeamTable[panelBeam];
    BR r;
    rt::Get(model::BeamFileNo, panelBeam, r);
    std::int32_t direction = e.LineAxis <= 2000 ? 1 : 2, axis = e.LineAxis - (direction == 1 ? 1000 : 2000);
    MainState.CombinationCode = 0;  // the frame alone: no curves over the outline
    ShowFrameWindow(direction, axis, 0);
    const FrameBeam* fb = nullptr;
    for (const FrameBeam& b : FrameDrawing.Beams)
        if (b.Row == panelBeam) fb = &b;
    ASSERT_NE(fb, nullptr);
    const double s1 = fb->S1, s2 = fb->S2;
    const double beamTop = Model.StoreyTable[storey].Level + e.StartLevel / 100.0;
    model::ColumnEntry& start = Model.ColumnTable[r.Get(BR::StartColumn)];
    start.V22 = static_cast<float>(beamTop + 1.0);
    RedrawFrameKeptView();
    const FrameView& k = FrameWindow.Kept;
    auto px = [&](double s) { return static_cast<int>(std::lround(k.OffsetX + k.Scale * s)); };
    auto py = [&](double z) { return static_cast<int>(std::lround(k.OffsetY + k.Scale * (k.Height - z))); };
    const int inward = s2 > s1 ? 4 : -4;
    if (const char* png = std::getenv("ZOV_PANEL_SNAPSHOT")) frame.SavePicture(png);
    // Half a metre under the beam's top the panel is filled at its end.
    const gui::Color fill = frame.GetPixel(px(s2) - inward, py(beamTop - 0.5));
    ASSERT_NE(fill, frame.BackColor());
    // Half a metre above the beam: inside the outline at the raised start, outside at the end.
    EXPECT_EQ(frame.GetPixel(px(s1) + inward, py(beamTop + 0.5)), fill);
    EXPECT_EQ(frame.GetPixel(px(s2) - inward, py(beamTop + 0.5)), frame.BackColor());

    MainState.CombinationCode = 16;
    MainEvents.ConstructionStageStorey = storey - 1;
    RedrawFrameKeptView();
    EXPECT_EQ(frame.GetPixel(px(s1) + inward, py(beamTop - 0.5)), frame.BackColor());
    MainEvents.ConstructionStageStorey = 0;
}

// Only a beam shown with its analysis results has its wall panel outlined:
// without the shown flag the beam keeps its reference line and no fill.
TEST_F(DemoFrameCapacities, OnlyAShownBeamHasItsPanelOutlined) {
    OpenCapacities();
    const int panelBeam = FirstPanelBeam();
    ASSERT_GT(panelBeam, 0);
    ASSERT_EQ(PlanMembers.Beams[panelBeam].ResultFlag, 1);
    const model::BeamEntry& e = Model.BeamTable[panelBeam];
    std::int32_t direction = e.LineAxis <= 2000 ? 1 : 2, axis = e.LineAxis - (direction == 1 ? 1000 : 2000);
    MainState.CombinationCode = 0;
    ShowFrameWindow(direction, axis, 0);
    const FrameBeam* fb = nullptr;
    for (const FrameBeam& b : FrameDrawing.Beams)
        if (b.Row == panelBeam) fb = &b;
    ASSERT_NE(fb, nullptr);
    const FrameView& k = FrameWindow.Kept;
    const double beamTop = Model.StoreyTable[Storey(e)].Level + e.StartLevel / 100.0;
    // A quarter of the way along, half a metre under the beam's top: inside the panel.
    const double s = fb->S1 + (fb->S2 - fb->S1) / 4;
    const int x = static_cast<int>(std::lround(k.OffsetX + k.Scale * s));
    const int y = static_cast<int>(std::lround(k.OffsetY + k.Scale * (k.Height - (beamTop - 0.5))));
    EXPECT_NE(frame.GetPixel(x, y), frame.BackColor());
    PlanMembers.Beams[panelBeam].ResultFlag = 0;
    RedrawFrameKeptView();
    EXPECT_EQ(frame.GetPixel(x, y), frame.BackColor());
}

// A wall panel carried by a beam of the masonry type (a material set of kind
// 6) is filled in colour 8 inside outline 7; the same panel on a concrete beam
// takes the concrete pair (outline 9, fill 1: the dark grey fill).
TEST_F(DemoFrameCapacities, APanelOnAMasonryBeamTakesTheMasonryColours) {
    OpenCapacities();
    int panelBeam = 0, storey = -1;
    for (int b = 1; b <= Model.BeamCount; ++b) {
        BR r;
        rt::Get(model::BeamFileNo, b, r);
        if (r.Get(BR::PanelRecord) < 1 || r.Get(BR::StartColumn) < 1) continue;
        if (Storey(Model.BeamTable[b]) > storey) panelBeam = b, storey = Storey(Model.BeamTable[b]);
    }
    ASSERT_GT(panelBeam, 0);
    model::BeamEntry& e = Model.BeamTable[panelBeam];
    std::int32_t direction = e.LineAxis <= 2000 ? 1 : 2, axis = e.LineAxis - (direction == 1 ? 1000 : 2000);
    MainState.CombinationCode = 0;
    ShowFrameWindow(direction, axis, 0);
    const FrameBeam* fb = nullptr;
    for (const FrameBeam& b : FrameDrawing.Beams)
        if (b.Row == panelBeam) fb = &b;
    ASSERT_NE(fb, nullptr);
    const FrameView& k = FrameWindow.Kept;
    const double sMid = (fb->S1 + fb->S2) / 2, beamTop = Model.StoreyTable[storey].Level + e.StartLevel / 100.0;
    const int x = static_cast<int>(std::lround(k.OffsetX + k.Scale * (sMid + 0.3)));
    const int y = static_cast<int>(std::lround(k.OffsetY + k.Scale * (k.Height - (beamTop - 0.5))));
    EXPECT_EQ(frame.GetPixel(x, y), gui::RGB(48, 48, 48));
    // The beam's material set made of the masonry kind.
    const std::uint8_t before = e.MaterialNumber;
    const float kind = Model.MaterialTable[7].SteelClass;
    Model.MaterialTable[7].SteelClass = 6;
    e.MaterialNumber = 7;
    RedrawFrameKeptView();
    if (const char* png = std::getenv("ZOV_MASONRY_PANEL_SNAPSHOT")) frame.SavePicture(png);
    EXPECT_EQ(frame.GetPixel(x, y), gui::QBColor(8));
    e.MaterialNumber = before;
    Model.MaterialTable[7].SteelClass = kind;
}

// The lowest column of its node (the start-up marks every ground-storey
// column so) leans by its node's foot offset: the demo's node at the far end
// of the left Y line has 300 mm along Y, which widens the frame's right side
// by 0.3 m and draws the column's line from its head to its shifted foot.
// The demo's L-shaped polygon column carries two finite-element pieces in
// its record's FeaPieceCount: its labels stand five text heights higher than
// they do once the count is 0.
TEST_F(DemoFrameDrawing, APolygonColumnOfFiniteElementPiecesRaisesItsLabels) {
    Open({"--frame-diagrams", "--polygon-columns"});
    const int column = Model.ColumnTotal;
    const model::NodeEntry& n = Model.NodeTable[model::MemberInStorey(Model.ColumnTable[column].Number, Model.ColumnDivisor)];
    ASSERT_EQ(n.Kind, 3);
    VM rec;
    rt::Get(model::ColumnFileNo, column, rec);
    ASSERT_EQ(rec.Get(VM::FeaPieceCount), 2);
    MainState.CombinationCode = 0;
    const std::string name = "S" + std::to_string(Model.ColumnTable[column].Number);
    // The column's name label, drawn along its node's second-family axis.
    const auto nameLabel = [&]() -> const DiagramLabel* {
        std::int32_t direction = 2, axis = n.YAxisId - 2000;
        ShowFrameWindow(direction, axis, 0);
        for (int i = 1; i <= Sheets.DiagramLabelCount; ++i)
            if (Sheets.DiagramLabels[i].LabelText.rfind(name, 0) == 0 &&
                Sheets.DiagramLabels[i].LabelText.find_first_not_of(' ', name.size()) == std::string::npos)
                return &Sheets.DiagramLabels[i];
        return nullptr;
    };
    const DiagramLabel* raised = nameLabel();
    if (const char* png = std::getenv("ZOV_POLYGON_FRAME_SNAPSHOT")) {
        DrawFrameTexts();
        frame.SavePicture(png);
    }
    ASSERT_NE(raised, nullptr);
    const std::int32_t raisedY = raised->LabelY;
    const double s = std::clamp(FrameWindow.Kept.Scale / 6, 7.0, 72.0);
    rec.Set(VM::FeaPieceCount, std::int16_t{0});
    rt::Put(model::ColumnFileNo, column, rec);
    const DiagramLabel* plain = nameLabel();
    ASSERT_NE(plain, nullptr);
    EXPECT_NEAR(raisedY, plain->LabelY - 5 * s, 1.0);
}

TEST_F(DemoFrameDrawing, TheLowestColumnOfANodeLeansByItsFootOffset) {
    Open({"--frame-diagrams"});
    int node = 0;
    for (int n = 1; n <= 10001 && Model.NodeTable[n].XAxisId != 0; ++n)
        if (Model.NodeTable[n].XAxisId == 1001 && (node == 0 || Model.NodeTable[n].YAxisId > Model.NodeTable[node].YAxisId))
            node = n;
    ASSERT_GT(node, 0);
    ASSERT_EQ(Model.NodeTable[node].V10, demo::FrameFootOffsetY);  // read back from the project text
    int column = 0;
    for (int c = 1; c <= Model.ColumnCount; ++c)
        if (model::MemberInStorey(Model.ColumnTable[c].Number, Model.ColumnDivisor) == node &&
            model::MemberStorey(Model.ColumnTable[c].Number, Model.ColumnDivisor) == 1)
            column = c;
    ASSERT_GT(column, 0);
    MainState.CombinationCode = 0;
    FrameView upright;
    upright.Mode = 0, upright.Direction = 1, upright.Axis = 1;
    model::PreparedMembers.Columns[column].LowestOfNode = 0;
    DrawFrameDiagrams(upright);
    model::PreparedMembers.Columns[column].LowestOfNode = -1;
    FrameView leaning = upright;
    DrawFrameDiagrams(leaning);
    EXPECT_NEAR(leaning.XMax, upright.XMax + 0.3, 1e-5);
    EXPECT_DOUBLE_EQ(leaning.XMin, upright.XMin);
    // Drawn: halfway down the ground storey the line stands half the shift over.
    std::int32_t direction = 1, axis = 1;
    ShowFrameWindow(direction, axis, 0);
    const FrameView& k = FrameWindow.Kept;
    const double sNode = common::AxisCrossY(Model.NodeTable[node].XAxisId, Model.NodeTable[node].YAxisId);
    const double zMid = (Model.StoreyTable[0].Level + Model.StoreyTable[1].Level) / 2;
    const double x = k.OffsetX + k.Scale * sNode, y = k.OffsetY + k.Scale * (k.Height - zMid);
    const double half = 0.3 * k.Scale / 2;
    ASSERT_GT(half, 6);
    if (const char* png = std::getenv("ZOV_FOOT_SNAPSHOT")) frame.SavePicture(png);
    auto lineNear = [&](double cx) {
        for (int dx = -2; dx <= 2; ++dx)
            if (frame.GetPixel(static_cast<int>(std::lround(cx)) + dx, static_cast<int>(std::lround(y))) == gui::QBColor(7))
                return true;
        return false;
    };
    EXPECT_TRUE(lineNear(x + half));
    EXPECT_FALSE(lineNear(x));
    model::PreparedMembers.Columns[column].LowestOfNode = 0;
}

// The title: the project, the case, from case 1 on the moment diagram and
// its unit, then the axis number with the blank of its sign; a multiple
// combination is named by its line in the picker.
TEST_F(DemoFrameDrawing, TheTitleNamesTheProjectTheCaseTheUnitAndTheAxis) {
    Open({"--frame-diagrams"});
    const std::int32_t english = common::Language.EnglishFlag;
    model::Options.MomentUnitText = " tm";
    FrameView v;
    FrameCaseChoice c;
    common::Language.EnglishFlag = 1;
    v.Direction = 1, v.Axis = 3, c.Case = 9;
    EXPECT_EQ(FrameTitleText(v, c), "DEMO BUILDING-  X DIR. E.Q       MOMENT DIAGRAM tm      ( 3x axis)");
    common::Language.EnglishFlag = 0;
    v.Direction = 2, v.Axis = 12, c.Case = 0;
    EXPECT_EQ(FrameTitleText(v, c), "DEMO  YAPISI -  CERCEVE CIZIMI      ( 12y aksi)");
    // The dead load as a mixed combination chosen in the picker.
    common::Language.EnglishFlag = 1;
    CombinationInputs = CombinationPickerInputs{};
    CombinationInputs.Mixed.Count = 2;
    CombinationInputs.Mixed.Factors[1][2] = 1;
    CombinationInputs.Mixed.Factors[4][2] = -1;
    LoadCombinationPicker(model::Paths.ProjectBasePath);
    ASSERT_EQ(CombinationPicker.MixedLines.size(), 2u);
    ChooseMixedCombination(1);
    std::int32_t direction = 2, axis = 1;
    ShowFrameWindow(direction, axis, 0);
    ASSERT_TRUE(FrameDrawing.Choice.Combined());
    EXPECT_EQ(FrameTitleText(FrameWindow.Kept, FrameDrawing.Choice),
              "DEMO BUILDING-   G +-1 E    MOMENT DIAGRAM tm      ( 1y axis)");
    ChooseCombination(1);
    CombinationInputs = CombinationPickerInputs{};
    common::Language.EnglishFlag = english;
}

TEST_F(DemoFrameDrawing, TheDrawingLeavesTheModelAsItFoundItOnABuildingOf99Storeys) {
    Open({"--storeys", "99"});
    ASSERT_EQ(Model.StoreyCount, 99);
    const common::AxisState axesBefore = common::Axes;
    const std::vector<model::BeamEntry> beamsBefore(Model.BeamTable.begin(), Model.BeamTable.end());
    MainState.CombinationCode = 1;
    std::int32_t direction = 1, axis = 1;
    ShowFrameWindow(direction, axis, 0);
    // The level above the top storey lives in the drawing's own list.
    ASSERT_EQ(FrameDrawing.Levels.size(), 101u);
    EXPECT_NEAR(FrameDrawing.Levels[100], 2 * Model.StoreyTable[99].Level - Model.StoreyTable[98].Level, 1e-5);
    EXPECT_EQ(FrameDrawing.Beams.size(), 99u * 2);
    // No beam row and no axis slot was written.
    const std::vector<model::BeamEntry> beamsAfter(Model.BeamTable.begin(), Model.BeamTable.end());
    ASSERT_EQ(beamsAfter.size(), beamsBefore.size());
    for (std::size_t i = 0; i < beamsAfter.size(); ++i) {
        EXPECT_EQ(beamsAfter[i].Number, beamsBefore[i].Number) << i;
        EXPECT_EQ(beamsAfter[i].LineAxis, beamsBefore[i].LineAxis) << i;
        EXPECT_EQ(beamsAfter[i].Width, beamsBefore[i].Width) << i;
    }
    for (int i = 0; i <= 1000; ++i) {
        EXPECT_EQ(common::Axes.XAxisTable[i].Coefficient2, axesBefore.XAxisTable[i].Coefficient2) << i;
        EXPECT_EQ(common::Axes.YAxisTable[i].Coefficient2, axesBefore.YAxisTable[i].Coefficient2) << i;
    }
}

}  // namespace

// The nonlinear run's second record set follows the whole first set: ".BEA"
// records beam total + i (the beamless slabs' strips are beam-table entries
// too) and ".COL" records column total + i (the polygon columns too). A
// marked moment in the second-set record of a beam and of a polygon column
// is what the measure pass of the second set scales the frame by.
class DemoFrameSecondSet : public DemoFrameDrawing {
protected:
    void OpenSecondSet() {
        Open({"--capacity-run", "--nonlinear", "--polygon-columns", "--flat-slab-punching"});
        ASSERT_GT(Model.BeamTotal, Model.BeamCount);
        ASSERT_GT(Model.ColumnTotal, Model.ColumnCount);
        ASSERT_EQ(rt::LOF(model::ColumnFileNo), 2LL * Model.ColumnTotal * model::VerticalMemberRecordLength);
        ASSERT_EQ(rt::LOF(model::BeamFileNo), 2LL * Model.BeamTotal * model::BeamRecordLength);
        MainState.CombinationCode = 9;
    }
    // The measure pass's moment ratio of the frame on `axisId` for the analysis set.
    static double MeasuredRatio(int axisId, int analysisSet) {
        CombinationPicker.AnalysisSelection = analysisSet;
        FrameView v;
        v.Mode = 0;
        v.Direction = axisId < 2000 ? 1 : 2;
        v.Axis = axisId - (v.Direction == 1 ? 1000 : 2000);
        DrawFrameDiagrams(v);
        return v.MomentRatio;
    }
    static double H7(int storey) {
        return 0.7 * (FrameDrawing.Levels[static_cast<std::size_t>(storey) + 1] -
                      FrameDrawing.Levels[static_cast<std::size_t>(storey)]);
    }
};

TEST_F(DemoFrameSecondSet, APolygonColumnsSecondSetRecordLiesAfterTheColumnTotal) {
    OpenSecondSet();
    const int c = Model.ColumnTotal;
    int axisId = 0;
    for (int id : {1001, 1002, 1003, 1004, 2001, 2002, 2003, 2004}) {
        double s1 = 0, s2 = 0;
        if (ColumnOnFrameAxis(c, id, id < 2000 ? 1 : 2, s1, s2)) {
            axisId = id;
            break;
        }
    }
    ASSERT_GT(axisId, 0);
    const float marked = 500;
    VM r;
    rt::Get(model::ColumnFileNo, Model.ColumnTotal + c, r);
    for (const rt::LoadCaseField f : {VM::TopMomentX, VM::BottomMomentX, VM::TopMomentY, VM::BottomMomentY})
        r.Set(f, 9, marked);
    rt::Put(model::ColumnFileNo, Model.ColumnTotal + c, r);
    const double first = MeasuredRatio(axisId, 1);
    const double second = MeasuredRatio(axisId, 2);
    const int storey = model::MemberStorey(Model.ColumnTable[c].Number, Model.ColumnDivisor);
    EXPECT_NEAR(second, marked / H7(storey), 1e-3);
    EXPECT_LT(first, second / 5);
}

TEST_F(DemoFrameSecondSet, ABeamsSecondSetRecordLiesAfterTheBeamTotal) {
    OpenSecondSet();
    const int b = 1;
    const model::BeamEntry& e = Model.BeamTable[b];
    const float marked = 700;
    BR r;
    rt::Get(model::BeamFileNo, Model.BeamTotal + b, r);
    r.Set(BR::LeftMoment, 9, marked);
    rt::Put(model::BeamFileNo, Model.BeamTotal + b, r);
    const double first = MeasuredRatio(e.LineAxis, 1);
    const double second = MeasuredRatio(e.LineAxis, 2);
    ASSERT_FALSE(FrameDrawing.Beams.empty());
    EXPECT_NEAR(second, marked / H7(Storey(e)), 1e-3);
    EXPECT_LT(first, second / 5);
}

namespace {

// The stage files hold, stage after stage, one record for every member that
// has a result record: a block of ".SQCc" one for every vertical member (the
// polygon columns after the columns, as in ".COL"), a block of ".SQCb" one
// for every line member (the slab strips after the beams, as in ".BEA"). A
// marked stage record is what the sequential construction case labels.
class DemoFrameStages : public DemoFrameDrawing {
protected:
    void TearDown() override {
        CloseConstructionStageFiles();
        MainEvents.ConstructionStageStorey = 0;
        DemoFrameDrawing::TearDown();
    }
    static std::int64_t FileLength(const char* extension) {
        std::ifstream in(model::Paths.ProjectBasePath + extension, std::ios::binary | std::ios::ate);
        return static_cast<std::int64_t>(in.tellg());
    }
    // Writes the first values of record `record` (from 1) of a stage file.
    static void Mark(const char* extension, std::int64_t record, const std::vector<float>& values) {
        std::fstream f(model::Paths.ProjectBasePath + extension, std::ios::binary | std::ios::in | std::ios::out);
        f.seekp((record - 1) * 28);
        f.write(reinterpret_cast<const char*>(values.data()), static_cast<std::streamsize>(values.size() * sizeof(float)));
    }
    // Draws the frame of `axisId` under the sequential construction case at `stage`.
    static void DrawStage(int axisId, int stage) {
        ASSERT_TRUE(OpenConstructionStageFiles(model::Paths.ProjectBasePath, 0, 0));
        CombinationPicker.StageOptionShown = true;
        MainState.CombinationCode = 16;
        MainEvents.ConstructionStageStorey = stage;
        std::int32_t direction = axisId < 2000 ? 1 : 2, axis = axisId - (direction == 1 ? 1000 : 2000);
        ShowFrameWindow(direction, axis, 0);
        ASSERT_GT(FrameWindow.Kept.Scale, 15);
    }
    static const DiagramLabel* LabelOf(const std::string& text) {
        for (int i = 1; i <= Sheets.DiagramLabelCount; ++i) {
            std::string t = Sheets.DiagramLabels[i].LabelText;
            t.erase(t.find_last_not_of(' ') + 1);
            if (t == text) return &Sheets.DiagramLabels[i];
        }
        return nullptr;
    }
    static bool Labelled(const std::string& text) { return LabelOf(text) != nullptr; }
};

TEST_F(DemoFrameStages, AColumnStageBlockHoldsThePolygonColumnsToo) {
    Open({"--frame-diagrams", "--construction-stages", "--polygon-columns"});
    ASSERT_EQ(model::Options.ForceUnitFactor, 1.0f);  // labels in t
    const int N = Model.StoreyCount, polygon = Model.ColumnTotal;
    ASSERT_GE(N, 3);
    ASSERT_GT(Model.ColumnTotal, Model.ColumnCount);
    EXPECT_EQ(FileLength(".SQCc"), std::int64_t{N} * Model.ColumnTotal * 28);
    int axisId = 0;
    for (int id : {1001, 1002, 1003, 1004, 2001, 2002, 2003, 2004}) {
        double s1 = 0, s2 = 0;
        if (ColumnOnFrameAxis(polygon, id, id < 2000 ? 1 : 2, s1, s2)) {
            axisId = id;
            break;
        }
    }
    ASSERT_GT(axisId, 0);
    // The polygon column (top storey) at the top stage: N and the shears.
    Mark(".SQCc", std::int64_t{N - 1} * Model.ColumnTotal + polygon, {432.5f, 0, 0, 0, 0, 17.25f, 17.25f});
    DrawStage(axisId, N);
    EXPECT_TRUE(Labelled("N=432.5"));
    EXPECT_TRUE(Labelled("T=17.25"));
    // A ground-storey column of the same frame at the second stage.
    int ground = 0;
    for (const FrameColumn& fc : FrameDrawing.Columns)
        if (fc.Row <= Model.ColumnCount && model::MemberStorey(Model.ColumnTable[fc.Row].Number, Model.ColumnDivisor) == 1)
            ground = fc.Row;
    ASSERT_GT(ground, 0);
    Mark(".SQCc", std::int64_t{Model.ColumnTotal} + ground, {271.25f});
    DrawStage(axisId, 2);
    EXPECT_TRUE(Labelled("N=271.25"));
    EXPECT_FALSE(Labelled("N=432.5"));  // the top storey is not built yet
}

TEST_F(DemoFrameStages, ABeamStageBlockHoldsTheSlabStripsToo) {
    Open({"--frame-diagrams", "--construction-stages", "--slab-strips"});
    ASSERT_EQ(model::Options.ForceUnitFactor, 1.0f);
    const int N = Model.StoreyCount;
    ASSERT_GT(Model.BeamTotal, Model.BeamCount);
    // The stages and the block of the building built up after them.
    EXPECT_EQ(FileLength(".SQCb"), std::int64_t{N + 1} * Model.BeamTotal * 28);
    int beam = 0;
    for (int b = 1; b <= Model.BeamCount && beam == 0; ++b)
        if (Storey(Model.BeamTable[b]) == 1) beam = b;
    ASSERT_GT(beam, 0);
    // A ground-storey beam's end moments at the second stage, written beside
    // the ends of its curve.
    Mark(".SQCb", std::int64_t{Model.BeamTotal} + beam, {1.23f, -2.34f});
    DrawStage(Model.BeamTable[beam].LineAxis, 2);
    const FrameBeam* fb = nullptr;
    for (const FrameBeam& f : FrameDrawing.Beams)
        if (f.Row == beam) fb = &f;
    ASSERT_NE(fb, nullptr);
    const FrameView& k = FrameWindow.Kept;
    const double x1 = k.OffsetX + k.Scale * std::min(fb->S1, fb->S2), x2 = k.OffsetX + k.Scale * std::max(fb->S1, fb->S2);
    for (const char* text : {"1.23", "-2.34"}) {
        const DiagramLabel* l = LabelOf(text);
        ASSERT_NE(l, nullptr) << text;
        EXPECT_GT(l->LabelX, x1) << text;  // over this beam, not over another of the line
        EXPECT_LT(l->LabelX, x2) << text;
    }
}

}  // namespace

namespace {

// A stored label's text without the blanks that fill it to its length.
std::string Trimmed(std::string t) {
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

const virmon::DiagramLabel* LabelNamed(const std::string& text) {
    for (int i = 1; i <= virmon::Sheets.DiagramLabelCount; ++i)
        if (Trimmed(virmon::Sheets.DiagramLabels[i].LabelText) == text) return &virmon::Sheets.DiagramLabels[i];
    return nullptr;
}

}  // namespace

// A column stands between its own top and bottom levels, not the storey
// levels: raise the top of a storey-2 column by 0.4 m and lower its foot by
// 0.2 m and its name label (first line at the middle height - s/2) moves up
// by (0.4 - 0.2) / 2 = 0.1 m, that is 0.1 x scale pixels, while the frame's
// fit (the top storey's columns) stays the same.
TEST_F(DemoFrameDrawing, AColumnsLinesAndLabelsTakeItsOwnTopAndBottomLevels) {
    Open({"--frame-diagrams"});
    MainState.CombinationCode = 0;
    std::int32_t direction = 2, axis = 1;
    ShowFrameWindow(direction, axis, 0);
    int row = 0;
    for (const FrameColumn& c : FrameDrawing.Columns)
        if (model::MemberStorey(Model.ColumnTable[c.Row].Number, Model.ColumnDivisor) == 2) row = c.Row;
    ASSERT_GT(row, 0);
    const std::string name = "S" + std::to_string(Model.ColumnTable[row].Number);
    model::ColumnEntry& e = Model.ColumnTable[row];
    // The demo's storey-2 column runs from level 1 to level 2.
    ASSERT_NEAR(e.V22, Model.StoreyTable[2].Level, 1e-4);
    ASSERT_NEAR(e.V23, Model.StoreyTable[1].Level, 1e-4);
    e.V22 += 0.4f;
    e.V23 -= 0.2f;
    direction = 2, axis = 1;
    ShowFrameWindow(direction, axis, 0);
    const FrameView& k = FrameWindow.Kept;
    ASSERT_GT(k.Scale, 15);
    const double s = std::clamp(k.Scale / 6, 7.0, 72.0);
    auto py = [&](double z) { return k.OffsetY + k.Scale * (k.Height - z); };
    const DiagramLabel* label = LabelNamed(name);
    ASSERT_NE(label, nullptr);
    EXPECT_NEAR(label->LabelY, (py(e.V22) + py(e.V23)) / 2 - s / 2, 1.0);
    // Its top joint number stands s below its own top.
    VM rec;
    rt::Get(model::ColumnFileNo, row, rec);
    const DiagramLabel* top = nullptr;
    for (int i = 1; i <= Sheets.DiagramLabelCount; ++i)
        if (Trimmed(Sheets.DiagramLabels[i].LabelText) == std::to_string(rec.Get(VM::TopJoint)) &&
            std::fabs(Sheets.DiagramLabels[i].LabelY - (py(e.V22) + s)) < 1.0)
            top = &Sheets.DiagramLabels[i];
    EXPECT_NE(top, nullptr);
}

// The value labels of the columns are written "####0.##" in the force unit,
// rounded, not cut: an axial force of 12.349 shows "N=12.35", -12.341 shows
// "N=-12.34", 0.5 shows "N=0.5"; with the unit factor 10, 1.5 shows "N=15".
TEST_F(DemoFrameDrawing, TheValueLabelsOfTheColumnsAreFormattedInTheForceUnit) {
    Open({"--frame-diagrams"});
    MainState.CombinationCode = 1;
    std::int32_t direction = 2, axis = 1;
    ShowFrameWindow(direction, axis, 0);
    ASSERT_FALSE(FrameDrawing.Columns.empty());
    const int row = FrameDrawing.Columns.front().Row;
    VM rec;
    rt::Get(model::ColumnFileNo, row, rec);
    const double before = model::Options.ForceUnitFactor;
    struct Case {
        float axial;
        double unit;
        const char* text;
    };
    for (const Case& t : {Case{12.349f, 1, "N=12.35"}, Case{-12.341f, 1, "N=-12.34"}, Case{0.5f, 1, "N=0.5"},
                          Case{1.5f, 10, "N=15"}}) {
        rec.Set(VM::AxialForce, 1, t.axial);
        rt::Put(model::ColumnFileNo, row, rec);
        model::Options.ForceUnitFactor = t.unit;
        direction = 2, axis = 1;
        ShowFrameWindow(direction, axis, 0);
        EXPECT_NE(LabelNamed(t.text), nullptr) << t.text;
    }
    model::Options.ForceUnitFactor = before;
}

// A beam end on a column lies on the axis of the column's node that stands
// more across the beam line, not on the beam's own end axis: move the node
// of the column at x = 5 of the front line onto a new axis x = 5.25 and the
// storey-2 span 5..10 runs from 5.25 to 10, its name label at
// (x(5.25) + x(10)) / 2 + 10 pixels.
TEST_F(DemoFrameDrawing, ABeamEndOnAColumnLiesOnTheAxisOfTheColumnsNode) {
    Open({"--frame-diagrams"});
    MainState.CombinationCode = 1;
    std::int32_t direction = 2, axis = 1;
    ShowFrameWindow(direction, axis, 0);
    const FrameBeam* span = nullptr;
    for (const FrameBeam& b : FrameDrawing.Beams)
        if (Storey(Model.BeamTable[b.Row]) == 2 && std::fabs(std::min(b.S1, b.S2) - 5) < 1e-3 &&
            std::fabs(std::max(b.S1, b.S2) - 10) < 1e-3)
            span = &b;
    ASSERT_NE(span, nullptr);
    const int row = span->Row;
    BR rec;
    rt::Get(model::BeamFileNo, row, rec);
    const bool startAt5 = std::fabs(span->S1 - 5) < 1e-3;
    const int column = startAt5 ? rec.Get(BR::StartColumn) : rec.Get(BR::EndColumn);
    ASSERT_GE(column, 1);
    ASSERT_LT(rec.Get(BR::StartSupportOuter) + rec.Get(BR::StartSupportInner), 1.3f);
    ASSERT_LT(rec.Get(BR::EndSupportInner) + rec.Get(BR::EndSupportOuter), 1.3f);
    model::NodeEntry& n = Model.NodeTable[model::MemberInStorey(Model.ColumnTable[column].Number, Model.ColumnDivisor)];
    // The node's first-family axis (x = a y + b) is the one across the front line.
    ASSERT_NEAR(common::Axes.XAxisTable[n.XAxisId - 1000].Coefficient2, 5, 1e-4);
    const int fresh = 999;
    common::Axes.XAxisTable[fresh].Coefficient1 = 0;
    common::Axes.XAxisTable[fresh].Coefficient2 = 5.25f;
    n.XAxisId = 1000 + fresh;
    direction = 2, axis = 1;
    ShowFrameWindow(direction, axis, 0);
    const FrameView& k = FrameWindow.Kept;
    ASSERT_GT(k.Scale, 15);
    auto px = [&](double s) { return k.OffsetX + k.Scale * s; };
    const std::string name = (rec.Get(BR::PanelRecord) >= 1 ? std::string("P") : common::ElementLetter("K")) +
                             std::to_string(Model.BeamTable[row].Number);
    const DiagramLabel* label = LabelNamed(name);
    ASSERT_NE(label, nullptr);
    EXPECT_NEAR(label->LabelX, (px(5.25) + px(10)) / 2 + 10, 1.0);
    common::Axes.XAxisTable[fresh] = common::AxisEntry{};
}

// In case 0 a wall panel of the frame shows its two label values in colour
// 14, the first at its middle top and the second at its middle bottom.
TEST_F(DemoFrameCapacities, APanelInCaseZeroShowsItsTwoLabelValues) {
    OpenCapacities();
    const int panelBeam = FirstPanelBeam();
    ASSERT_GT(panelBeam, 0);
    BR beam;
    rt::Get(model::BeamFileNo, panelBeam, beam);
    const int panel = beam.Get(BR::PanelRecord);
    VM w;
    rt::Get(model::PanelFileNo, panel, w);
    w.Set(VM::WallFirstJoint, 4321.0f);
    w.Set(VM::WallSecondJoint, 8765.5f);
    rt::Put(model::PanelFileNo, panel, w);
    const model::BeamEntry& e = Model.BeamTable[panelBeam];
    std::int32_t direction = e.LineAxis <= 2000 ? 1 : 2, axis = e.LineAxis - (direction == 1 ? 1000 : 2000);
    MainState.CombinationCode = 0;
    ShowFrameWindow(direction, axis, 0);
    ASSERT_GT(FrameWindow.Kept.Scale, 15);
    const DiagramLabel* top = LabelNamed("4321");
    const DiagramLabel* bottom = LabelNamed("8765.5");
    ASSERT_NE(top, nullptr);
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(top->LabelColour, 14);
    EXPECT_EQ(bottom->LabelColour, 14);
    EXPECT_LT(top->LabelY, bottom->LabelY);
    EXPECT_EQ(top->LabelX, bottom->LabelX);
}

// A wall strut runs between the columns' own levels: flag 1 from the top of
// the start column to the bottom of the end column. Lower the start
// column's top by 0.5 m and the strut starts 0.5 x scale pixels lower, at
// (x of the wall's start, y of the column's new top).
TEST_F(DemoFrameDrawing, AWallStrutRunsBetweenTheColumnsOwnLevels) {
    Open({"--infill-wall-analysis"});
    model::OpenWallMemberFiles(model::Paths.ProjectBasePath, 0);
    ASSERT_GE(model::ResultFiles.WallMemberRecordCount, 1);
    using WR = model::WallMemberRecord;
    MainState.CombinationCode = 17;
    std::int32_t direction = 2, axis = 1;
    ShowFrameWindow(direction, axis, 0);
    // A wall of the front line (y = 0) with a strut of flag 1 in case 17.
    int column = 0;
    double x1 = 0;
    for (int k = 1; k <= model::ResultFiles.WallMemberRecordCount && column == 0; ++k) {
        WR w;
        rt::Get(model::WallMemberFileNo, k, w);
        if (w.Get(WR::StrutFlag(17)) != 1 || std::fabs(w.Get(WR::StartY)) > 1e-3 || std::fabs(w.Get(WR::EndY)) > 1e-3)
            continue;
        column = w.Get(WR::FirstColumn);
        x1 = w.Get(WR::StartX);
    }
    ASSERT_GT(column, 0);
    Model.ColumnTable[column].V22 -= 0.5f;
    direction = 2, axis = 1;
    ShowFrameWindow(direction, axis, 0);
    const FrameView& k = FrameWindow.Kept;
    const int x = static_cast<int>(std::lround(k.OffsetX + k.Scale * x1));
    const int y = static_cast<int>(std::lround(k.OffsetY + k.Scale * (k.Height - Model.ColumnTable[column].V22)));
    // The strut's pixels around its start.
    auto near = [&](int cy) {
        int n = 0;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx)
                if (frame.GetPixel(x + dx, cy + dy) == gui::RGB(48, 80, 48)) ++n;
        return n;
    };
    EXPECT_GE(near(y), 3) << x << " " << y << " " << near(y - static_cast<int>(0.5 * k.Scale));
}

namespace {

// A polygon section's node offsets place its outline once: a 200 mm offset
// along the frame axis moves the points where the axis enters and leaves the
// section by 0.2 m, not 0.4 m.
TEST_F(DemoFrameDrawing, APolygonSectionIsPlacedOnceByItsNodeOffsets) {
    Open({"--frame-diagrams", "--polygon-columns"});
    const int column = Model.ColumnTotal;
    const int node = model::MemberInStorey(Model.ColumnTable[column].Number, Model.ColumnDivisor);
    model::NodeEntry& n = Model.NodeTable[node];
    ASSERT_EQ(n.Kind, 3);
    n.OffsetX = 0;
    n.OffsetY = 0;
    // The node's second-family axis runs along X: positions along it are X.
    const int axisId = n.YAxisId;
    double s1 = 0, s2 = 0;
    ASSERT_TRUE(ColumnOnFrameAxis(column, axisId, 2, s1, s2));
    double t1 = 0, t2 = 0;
    n.OffsetX = 200;
    ASSERT_TRUE(ColumnOnFrameAxis(column, axisId, 2, t1, t2));
    EXPECT_NEAR(t1 - s1, 0.2, 1e-4);
    EXPECT_NEAR(t2 - s2, 0.2, 1e-4);
}

// Node kinds above 3 (walls) are found by their element polygon as kind 3
// is, not by the rectangle of the column table's two dimensions: the same
// node read as kind 4 gives the same crossings. With the dimensions made
// 10 cm, a rectangle grown by 10 cm would reach only 0.15 m either side.
TEST_F(DemoFrameDrawing, AWallNodeKindIsFoundByItsPolygonAsAPolygonSectionIs) {
    Open({"--frame-diagrams", "--polygon-columns"});
    const int column = Model.ColumnTotal;
    const int node = model::MemberInStorey(Model.ColumnTable[column].Number, Model.ColumnDivisor);
    model::NodeEntry& n = Model.NodeTable[node];
    ASSERT_EQ(n.Kind, 3);
    Model.ColumnTable[column].SizeX = 10;
    Model.ColumnTable[column].SizeY = 10;
    const int axisId = n.YAxisId;
    double s1 = 0, s2 = 0;
    ASSERT_TRUE(ColumnOnFrameAxis(column, axisId, 2, s1, s2));
    ASSERT_GT(std::fabs(s2 - s1), 0.3 + 1e-3);
    for (const std::int32_t kind : {4, 5}) {
        n.Kind = kind;
        double t1 = 0, t2 = 0;
        ASSERT_TRUE(ColumnOnFrameAxis(column, axisId, 2, t1, t2)) << kind;
        EXPECT_NEAR(t1, s1, 1e-9) << kind;
        EXPECT_NEAR(t2, s2, 1e-9) << kind;
    }
}

}  // namespace

namespace {

// A wall panel whose line the beam table flags shows, in case 0, its bottom
// and top joint numbers at the bottom corner of an end without a column:
// the bottom number at (x of that end + s/2, y of the panel's bottom there
// - s/2), the top number a line (1.2 s) above it. Take the start column off
// a panel beam's record: the bottom corner there is the start crossing S1 at
// the panel's base storey level (the base lies below the beam's underside).
// With both end columns, or the flag cleared, no such numbers.
TEST_F(DemoFrameCapacities, APanelWithoutAnEndColumnShowsItsJointNumbersAtThatBottomCorner) {
    OpenCapacities();
    int panelBeam = 0;
    for (int b = 1; b <= Model.BeamCount && panelBeam == 0; ++b) {
        BR r;
        rt::Get(model::BeamFileNo, b, r);
        if (r.Get(BR::PanelRecord) >= 1 && r.Get(BR::StartColumn) >= 1 && r.Get(BR::EndColumn) >= 1) panelBeam = b;
    }
    ASSERT_GT(panelBeam, 0);
    BR beam;
    rt::Get(model::BeamFileNo, panelBeam, beam);
    const int panel = beam.Get(BR::PanelRecord);
    VM w;
    rt::Get(model::PanelFileNo, panel, w);
    w.Set(VM::BottomJoint, std::int16_t{702});
    w.Set(VM::TopJoint, std::int16_t{701});
    rt::Put(model::PanelFileNo, panel, w);
    const int line = w.Get(VM::PanelLink);
    ASSERT_GE(line, 1);
    ASSERT_NE(Model.BeamTable[line].V15, 0);  // the demo flags its panel lines
    const model::BeamEntry& e = Model.BeamTable[panelBeam];
    const double beamTop = Model.StoreyTable[Storey(e)].Level + e.StartLevel / 100.0;
    const double base = w.Get(VM::BottomStorey) >= 1 ? Model.StoreyTable[w.Get(VM::BottomStorey)].Level : 0.0;
    ASSERT_LT(base, beamTop - e.Depth / 100.0);
    std::int32_t direction = e.LineAxis <= 2000 ? 1 : 2, axis = e.LineAxis - (direction == 1 ? 1000 : 2000);
    MainState.CombinationCode = 0;
    auto count = [](const std::string& t) {
        int n = 0;
        for (int i = 1; i <= Sheets.DiagramLabelCount; ++i) n += Trimmed(Sheets.DiagramLabels[i].LabelText) == t;
        return n;
    };
    // Both ends on columns: none.
    ShowFrameWindow(direction, axis, 0);
    EXPECT_EQ(count("702"), 0);
    EXPECT_EQ(count("701"), 0);
    // The start end without its column.
    beam.Set(BR::StartColumn, std::int16_t{0});
    rt::Put(model::BeamFileNo, panelBeam, beam);
    ShowFrameWindow(direction, axis, 0);
    const FrameView& k = FrameWindow.Kept;
    ASSERT_GT(k.Scale, 15);
    const FrameBeam* fb = nullptr;
    for (const FrameBeam& b : FrameDrawing.Beams)
        if (b.Row == panelBeam) fb = &b;
    ASSERT_NE(fb, nullptr);
    const double s = std::clamp(k.Scale / 6, 7.0, 72.0);
    const double x = k.OffsetX + k.Scale * fb->S1 + s / 2;
    const double y = k.OffsetY + k.Scale * (k.Height - base) - s / 2;
    ASSERT_EQ(count("702"), 1);
    ASSERT_EQ(count("701"), 1);
    const DiagramLabel* bottom = LabelNamed("702");
    const DiagramLabel* top = LabelNamed("701");
    EXPECT_NEAR(bottom->LabelX, x, 1.0);
    EXPECT_NEAR(bottom->LabelY, y, 1.0);
    EXPECT_NEAR(top->LabelX, x, 1.0);
    EXPECT_NEAR(top->LabelY, y - 1.2 * s, 1.0);
    EXPECT_EQ(bottom->LabelColour, 14);
    EXPECT_EQ(top->LabelColour, 14);
    // The panel line not flagged: none.
    Model.BeamTable[line].V15 = 0;
    ShowFrameWindow(direction, axis, 0);
    EXPECT_EQ(count("702"), 0);
    EXPECT_EQ(count("701"), 0);
}

// A panel's middle line and case-0 labels stand on the panel's own rectangle:
// its ends' columns' levels. Start column top = beam top + 0.4, end column
// top = beam top, both bottoms = beam top - 2.5: middle top = beam top + 0.2,
// middle bottom = beam top - 2.5; the top label at py(middle top) + s, the
// bottom label at py(middle bottom) - s/2, both at x middle + s/2.
TEST_F(DemoFrameCapacities, APanelsMiddleLineAndLabelsTakeItsRectanglesLevels) {
    OpenCapacities();
    int panelBeam = 0;
    for (int b = 1; b <= Model.BeamCount && panelBeam == 0; ++b) {
        BR r;
        rt::Get(model::BeamFileNo, b, r);
        if (r.Get(BR::PanelRecord) >= 1 && r.Get(BR::StartColumn) >= 1 && r.Get(BR::EndColumn) >= 1 &&
            Model.BeamTable[b].StartLevel == Model.BeamTable[b].EndLevel)
            panelBeam = b;
    }
    ASSERT_GT(panelBeam, 0);
    BR beam;
    rt::Get(model::BeamFileNo, panelBeam, beam);
    const int panel = beam.Get(BR::PanelRecord);
    VM w;
    rt::Get(model::PanelFileNo, panel, w);
    w.Set(VM::WallFirstJoint, 4321.0f);
    w.Set(VM::WallSecondJoint, 8765.5f);
    rt::Put(model::PanelFileNo, panel, w);
    const model::BeamEntry& e = Model.BeamTable[panelBeam];
    ASSERT_LT(e.Depth, 250);
    const double beamTop = Model.StoreyTable[Storey(e)].Level + e.StartLevel / 100.0;
    model::ColumnEntry& start = Model.ColumnTable[beam.Get(BR::StartColumn)];
    model::ColumnEntry& end = Model.ColumnTable[beam.Get(BR::EndColumn)];
    start.V22 = static_cast<float>(beamTop + 0.4);
    end.V22 = static_cast<float>(beamTop);
    start.V23 = end.V23 = static_cast<float>(beamTop - 2.5);
    std::int32_t direction = e.LineAxis <= 2000 ? 1 : 2, axis = e.LineAxis - (direction == 1 ? 1000 : 2000);
    MainState.CombinationCode = 0;
    ShowFrameWindow(direction, axis, 0);
    const FrameView& k = FrameWindow.Kept;
    ASSERT_GT(k.Scale, 15);
    const FrameBeam* fb = nullptr;
    for (const FrameBeam& b : FrameDrawing.Beams)
        if (b.Row == panelBeam) fb = &b;
    ASSERT_NE(fb, nullptr);
    const double s = std::clamp(k.Scale / 6, 7.0, 72.0);
    auto px = [&](double x) { return k.OffsetX + k.Scale * x; };
    auto py = [&](double z) { return k.OffsetY + k.Scale * (k.Height - z); };
    const DiagramLabel* top = LabelNamed("4321");
    const DiagramLabel* bottom = LabelNamed("8765.5");
    ASSERT_NE(top, nullptr);
    ASSERT_NE(bottom, nullptr);
    EXPECT_NEAR(top->LabelY, py(beamTop + 0.2) + s, 1.0);
    EXPECT_NEAR(bottom->LabelY, py(beamTop - 2.5) - s / 2, 1.0);
    EXPECT_NEAR(top->LabelX, (px(fb->S1) + px(fb->S2)) / 2 + s / 2, 1.0);
}

}  // namespace
