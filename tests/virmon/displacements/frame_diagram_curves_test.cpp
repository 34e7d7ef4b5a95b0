// The beam and footing moment curves of the frame diagram beyond the plain
// case: the curve between the support faces (a switch of the settings store),
// the reshaped curve of a gravity case over a support, the band filled under
// a lateral case before the last pass, the footing curve, the value texts and
// the small scale that leaves them out. Points worked by hand from the rules.

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "common/ui/result_surface.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/draw_recorder.h"
#include "platform/gui/picture.h"
#include "platform/rt/settings.h"
#include "support/temp_folder.h"
#include "virmon/displacements/frame_drawing.h"
#include "virmon/displacements/frame_member_drawings.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_state.h"
#include "support/environment.h"

namespace virmon {
namespace {

class FrameDiagramCurves : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
        FrameDrawing = FrameDrawingState{};
        Sheets = SheetState{};
        model::Options.ForceUnitFactor = 1;
        picture.SetBackColor(gui::RGB(0, 0, 0));
        SheetHost.ResultPictures[0] = &picture;
        // One pass; a level base line at y = 300.
        FrameDrawing.Pass = FrameDrawing.PassCount = 1;
        FrameDrawing.BaselineX0 = 0, FrameDrawing.BaselineX1 = 800;
        FrameDrawing.BaselineY1 = FrameDrawing.BaselineY2 = 300;
        FrameDrawing.Choice.Case = 1;
    }
    void TearDown() override {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        SheetHost.ResultPictures[0] = nullptr;
        FrameDrawing = FrameDrawingState{};
        Sheets = SheetState{};
    }
    // The segment from x = 100 to 400, span value at x = 250, reference
    // value 10; P pixels per metre and V value units per metre.
    gui::DrawRecorder Beam(double Mi, double Mj, double span, double P = 20, double V = 10) {
        gui::DrawRecorder rec;
        picture.AttachRecorder(&rec);
        x1 = 100, x2 = 400;
        DrawBeamMomentCurve(10, Mi, Mj, span, x1, x2, 250, P, V, 0);
        picture.AttachRecorder(nullptr);
        return rec;
    }
    testing_support::TempFolder dir;
    gui::Picture picture{800, 600};
    double x1 = 0, x2 = 0;
};

// With the support-face switch stored, the ends move in by half of each
// support's two reaches: 100 + 20 x (0.5 + 0.3) / 2 = 108 and
// 400 - 20 x (0.2 + 0.2) / 2 = 396; L = 288, thirds at 204 and 300.
// Mi 4, Mj -2, u = 0.5: P0.y = -8, P3.y = -4, q = 1 -> 292, 293, 295, 296.
TEST_F(FrameDiagramCurves, TheStoredSwitchRunsTheCurveBetweenTheSupportFaces) {
    FrameDrawing.StartSupportOuter = 0.5, FrameDrawing.StartSupportInner = 0.3;
    FrameDrawing.EndSupportOuter = 0.2, FrameDrawing.EndSupportInner = 0.2;
    {
        const gui::DrawRecorder rec = Beam(4, -2, 0);
        ASSERT_EQ(rec.OfKind(gui::DrawKind::Bezier).size(), 1u);
        EXPECT_EQ(rec.OfKind(gui::DrawKind::Bezier)[0].coords,
                  (std::vector<double>{100, 292, 200, 293, 300, 295, 400, 296}));
        EXPECT_EQ(x1, 100);
        EXPECT_EQ(x2, 400);
    }
    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "FrameSupportFaceDiagrams", "1");
    model::LoadNamedSettingsFromStore();
    const gui::DrawRecorder rec = Beam(4, -2, 0);
    ASSERT_EQ(rec.OfKind(gui::DrawKind::Bezier).size(), 1u);
    EXPECT_EQ(rec.OfKind(gui::DrawKind::Bezier)[0].coords,
              (std::vector<double>{108, 292, 204, 293, 300, 295, 396, 296}));
    // The caller's ends move with it.
    EXPECT_EQ(x1, 108);
    EXPECT_EQ(x2, 396);
}

// A gravity case with both end moments of one sign next to a support.
// span 3, reference 10: r = 0.3, raised to 1; u = 0.5; the end ordinate
// -(-Mj / u) is 4 for Mj = 2 and -4 for Mj = -2.
TEST_F(FrameDiagramCurves, AGravityCaseOverASupportIsReshaped) {
    const struct {
        std::int32_t startSupport, endSupport;
        double Mi, Mj;
        std::vector<double> points;
        const char* why;
    } cases[] = {
        // No support: c1 = c2 = 3 x 2 / 0.5 = 12.
        {0, 0, 4, 2, {100, 292, 200, 312, 300, 312, 400, 304}, "plain"},
        // Start support, both positive: c1 = 0.6 x 2 / 0.5 = 2.4, c2 = 2 / 0.5 = 4.
        {1, 0, 4, 2, {100, 292, 200, 302, 300, 304, 400, 304}, "start support"},
        // End support, both negative: c1 = 4 / 0.5 = 8, c2 = 0.6 x 4 / 0.5 = 4.8.
        {0, 1, -4, -2, {100, 308, 200, 308, 300, 305, 400, 296}, "end support"},
    };
    for (const auto& c : cases) {
        FrameDrawing.StartSupport = c.startSupport;
        FrameDrawing.EndSupport = c.endSupport;
        const gui::DrawRecorder rec = Beam(c.Mi, c.Mj, 3);
        ASSERT_EQ(rec.OfKind(gui::DrawKind::Bezier).size(), 1u) << c.why;
        EXPECT_EQ(rec.OfKind(gui::DrawKind::Bezier)[0].coords, c.points) << c.why;
    }
}

// The first of two passes of a lateral case: the straight line, then the
// band down to the base line filled and outlined in the pass's colour 12.
TEST_F(FrameDiagramCurves, ALateralCaseBeforeTheLastPassIsFilled) {
    FrameDrawing.Choice.Case = 9;
    FrameDrawing.PassCount = 2;
    const gui::DrawRecorder rec = Beam(4, -2, 0);
    const std::vector<gui::DrawRecord> bands = rec.OfKind(gui::DrawKind::Polygon);
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0].coords, (std::vector<double>{100, 300, 100, 292, 400, 296, 400, 300}));
    EXPECT_EQ(bands[0].colour, common::ColorCode(4));  // other pass, black background
    EXPECT_EQ(rec.OfKind(gui::DrawKind::Line).size(), 1u);
    EXPECT_EQ(Sheets.DiagramLabelCount, 0);
}

TEST_F(FrameDiagramCurves, ValueTextsAreCutDownToTheHundredth) {
    EXPECT_EQ(DiagramValueText(12.349), "12.34");
    EXPECT_EQ(DiagramValueText(-12.341), "-12.35");
    // Below 15 pixels per metre no value is written.
    Beam(4, -2, 0, 14, 7);
    EXPECT_EQ(Sheets.DiagramLabelCount, 0);
    Beam(4, -2, 0, 15, 7.5);
    EXPECT_EQ(Sheets.DiagramLabelCount, 2);
}

// A footing member on the line y = 300, P 20 and scale 10: u = 0.5.
// Mi 4, Mj -2, span 3: e0 = 8, e1 = (3 - 2) / 0.5 = 2, e2 = (3 - 1) / 0.5 = 4,
// e3 = 4. Past case 8 the inner points take the end ordinates; from case
// 18 on it is a straight line.
TEST_F(FrameDiagramCurves, TheFootingCurveAboveTheMemberLine) {
    const struct {
        std::int32_t c;
        std::vector<double> curve;
        const char* why;
    } cases[] = {
        {1, {100, 292, 200, 298, 300, 296, 400, 296}, "gravity"},
        {9, {100, 292, 200, 292, 300, 296, 400, 296}, "lateral"},
        {18, {}, "straight"},
    };
    for (const auto& c : cases) {
        FrameDrawing.Choice.Case = c.c;
        Sheets = SheetState{};
        gui::DrawRecorder rec;
        picture.AttachRecorder(&rec);
        DrawFoundationMomentCurve(0, 4, -2, 3, 100, 400, 300, 20, 10);
        picture.AttachRecorder(nullptr);
        const std::vector<gui::DrawRecord> curves = rec.OfKind(gui::DrawKind::Bezier);
        const std::vector<gui::DrawRecord> lines = rec.OfKind(gui::DrawKind::Line);
        if (c.curve.empty()) {
            EXPECT_TRUE(curves.empty()) << c.why;
            ASSERT_EQ(lines.size(), 3u) << c.why;
            EXPECT_EQ(lines[0].coords, (std::vector<double>{100, 292, 400, 296})) << c.why;
        } else {
            ASSERT_EQ(curves.size(), 1u) << c.why;
            EXPECT_EQ(curves[0].coords, c.curve) << c.why;
            EXPECT_EQ(curves[0].colour, common::ColorCode(10)) << c.why;  // last pass, black background
            ASSERT_EQ(lines.size(), 2u) << c.why;
        }
        // The closing verticals and the two end texts in the last pass.
        EXPECT_EQ(lines[lines.size() - 2].coords, (std::vector<double>{100, 292, 100, 300})) << c.why;
        EXPECT_EQ(lines[lines.size() - 1].coords, (std::vector<double>{400, 296, 400, 300})) << c.why;
        EXPECT_EQ(Sheets.DiagramLabelCount, 2) << c.why;
    }
    // No scale, nothing drawn.
    gui::DrawRecorder none;
    picture.AttachRecorder(&none);
    DrawFoundationMomentCurve(0, 4, -2, 3, 100, 400, 300, 20, 0);
    picture.AttachRecorder(nullptr);
    EXPECT_TRUE(none.Records().empty());
}

}  // namespace
}  // namespace virmon
