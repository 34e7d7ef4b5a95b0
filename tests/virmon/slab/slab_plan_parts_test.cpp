// The slab plan's small parts, hand-worked: the upright line angle, the
// bar line angle, the turned rectangle's visibility, the bar symbol forms
// with and without hooks, and the stages of a lattice-panel slab over a
// 5.2 m span.

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "common/helpers/materials_state.h"
#include "model/project/project_model.h"
#include "model/settings/code_table.h"
#include "platform/gui/colors.h"
#include "platform/gui/draw_recorder.h"
#include "platform/gui/picture.h"
#include "virmon/design/slab_design.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/slab/panel_slab_stages.h"
#include "virmon/slab/slab_bar_symbols.h"
#include "virmon/slab/slab_plan_helpers.h"

namespace {

using virmon::SheetHost;

TEST(SlabPlanAngles, UprightAngleTurnsTextsToReadLeftToRight) {
    struct Case {
        double x1, y1, x2, y2;
        double degrees, working;
        bool swapped;
    } cases[] = {
        // x1 < x2, level: 180 turned to 360, the points exchanged.
        {0, 0, 5, 0, 360, 360, true},
        // dx = 0, dy > 0: 90, kept.
        {0, 0, 0, 5, 90, 90, false},
        // dx = 0, dy < 0: 270 turned to 450; the working angle 450 - 360.
        {0, 5, 0, 0, 450, 90, true},
        // 45 degrees down to the right as seen (dx = -5, dy = -5): 225 turned.
        {0, 0, 5, -5, 405, 45, true},
    };
    for (const Case& c : cases) {
        double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2, rad = 0, deg = 0;
        const float r = virmon::LineAngleUpright(x1, y1, x2, y2, rad, deg);
        EXPECT_NEAR(deg, c.degrees, 1e-4) << c.x2 << "," << c.y2;
        EXPECT_NEAR(r, c.degrees, 1e-3);
        EXPECT_NEAR(rad, c.working * 3.14159 / 180, 1e-6);
        EXPECT_EQ(x1 != c.x1 || y1 != c.y1, c.swapped);
    }
    // The bar line angle takes dx = x2 - x1: a line to the right is 0 and kept.
    double x1 = 0, y1 = 0, x2 = 5, y2 = 0, rad = 0, deg = 0;
    EXPECT_FLOAT_EQ(virmon::BarLineAngle(x1, y1, x2, y2, rad, deg), 0);
    EXPECT_EQ(x1, 0);
    // ... and a line to the left (180) is drawn from its other end.
    x1 = 5, x2 = 0;
    EXPECT_FLOAT_EQ(virmon::BarLineAngle(x1, y1, x2, y2, rad, deg), 360);
    EXPECT_EQ(x1, 0);
}

class BarSymbols : public ::testing::Test {
protected:
    void SetUp() override {
        SheetHost = virmon::SheetHostState{};
        virmon::MainState = virmon::MainWindowState{};
        picture.Resize(600, 400);
        picture.AttachRecorder(&rec);
        SheetHost.ResultPictures[0] = &picture;
        SheetHost.PlanScale = 50;
        SheetHost.PlanOriginX = 1;
        SheetHost.PlanOriginY = 1;
    }
    void TearDown() override { picture.AttachRecorder(nullptr); }
    // Light strokes and labels drawn for one call.
    std::pair<int, int> Draw(int form, int deformed, bool bent, bool adds, int g, int m) {
        rec.Clear();
        virmon::SlabBarSymbolInput in;
        in.Form = form;
        in.Thickness = 0.12;
        in.X1 = 0, in.Y1 = 2, in.X2 = 8, in.Y2 = 2;
        in.Straight = 10, in.StraightSpacing = 15;
        if (bent) in.Bent = 10, in.BentSpacing = 30;
        if (adds) in.StartAdd = 8, in.StartAddSpacing = 20, in.EndAdd = 8, in.EndAddSpacing = 25;
        in.StartSpan = g, in.EndSpan = m;
        in.Deformed = deformed;
        virmon::DrawSlabBarSymbols(in, false);
        int strokes = 0;
        for (const auto& r : rec.OfKind(gui::DrawKind::Line))
            if (r.colour == gui::RGB(239, 228, 176)) ++strokes;
        return {strokes, static_cast<int>(rec.OfKind(gui::DrawKind::Text).size())};
    }
    gui::Picture picture;
    gui::DrawRecorder rec;
};

TEST_F(BarSymbols, FormsHooksAndLabels) {
    struct Case {
        const char* what;
        int form, deformed;
        bool bent, adds;
        int g, m, strokes, labels;
    } cases[] = {
        {"straight bars only (form 2)", 2, 0, true, true, 0, 0, 3, 1},
        {"form 2 of deformed steel: no hooks", 2, 1, true, true, 0, 0, 1, 1},
        // 3 straight, 9 bent (legs down at both ends), 3 + 3 additional.
        {"standard form, no spans beyond", 1, 0, true, true, 0, 0, 18, 4},
        {"form 0 draws like form 1", 0, 0, true, true, 0, 0, 18, 4},
        // Spans beyond: the bent bar runs on with a hook at each end, no legs: 3 + 7 + 3 + 3.
        {"standard form, spans beyond", 1, 0, true, true, 4, 4, 16, 4},
        {"no bent bar without its spacing", 1, 0, false, false, 0, 0, 3, 1},
        {"top-bar form", 3, 0, true, true, 0, 0, 3, 1},
        {"return-leg form, no spans: nothing", 4, 0, true, true, 0, 0, 0, 0},
        {"return-leg form from the start span", 4, 0, true, true, 4, 0, 5, 1},
    };
    for (const Case& c : cases) {
        const auto [strokes, labels] = Draw(c.form, c.deformed, c.bent, c.adds, c.g, c.m);
        EXPECT_EQ(strokes, c.strokes) << c.what;
        EXPECT_EQ(labels, c.labels) << c.what;
    }
    // The label reads diameter sign, diameter, slash, spacing.
    Draw(2, 0, false, false, 0, 0);
    ASSERT_EQ(rec.Texts().size(), 1u);
    EXPECT_EQ(rec.Texts()[0], "\xD8" "10/15");
}

TEST_F(BarSymbols, TurnedRectangleOffTheScreenIsSkipped) {
    virmon::MainState.ScreenWidthPx = 600;
    virmon::MainState.ScreenHeightPx = 400;
    rec.Clear();
    // Wholly beyond the right edge: (20 + ...) x 50 > 600.
    virmon::FillRotatedRect(1, 0, 20, 2, 30, 30, 20, 20, 12);
    EXPECT_TRUE(rec.Records().empty());
    // Partly on the picture: drawn whole.
    virmon::FillRotatedRect(1, 0, 11.9, 2, 30, 30, 20, 20, 12);
    EXPECT_FALSE(rec.Records().empty());
}

TEST(PanelStages, TheWorkedSpanOf52Metres) {
    virmon::SlabDesign = virmon::SlabDesignState{};
    model::Model = model::ProjectModel{};
    model::CodeTables = model::CodeTableState{};
    common::Materials = common::MaterialState{};
    common::Materials.SteelClassStrength[4] = 4200;
    model::Model.FloorSteelClass = 4;
    model::FloorEntry& e = model::Model.FloorTable[1];
    e.Number = 1001;
    e.V2 = 20;
    e.V3 = 0.5f;
    e.V4 = 0.2f;
    e.V5 = 2;
    e.V7 = 10;
    e.V8 = 50;
    e.V13 = 520;
    using F = model::SlabResultRecord;
    using D = model::SlabDesignRecord;
    virmon::SlabDesign.Work.Result.Set(F::SpanY, 5.2f);
    virmon::SlabDesign.Work.Design.Set(D::YMountDiameter, std::int16_t{8});
    const virmon::PanelStageValues v = virmon::PanelSlabStageValues(1);
    // Stage 1: H = 16 cm, Q = 0.125 x 0.5, Ma = Q 5.2² / 40, P = Ma 1e5 / H.
    EXPECT_DOUBLE_EQ(v.H, 16);
    EXPECT_DOUBLE_EQ(v.Q, 0.0625);
    EXPECT_NEAR(v.Ma, 0.0625 * 5.2 * 5.2 / 40, 1e-6);
    EXPECT_NEAR(v.Fb, 264.0625, 1e-3);
    // ø 0.8 cm: Ikr = 0.04, lambda = 0.5 x 11.2 / 0.04 = 140: E at its cap, nu 2.5.
    EXPECT_NEAR(v.Ikr, 0.04, 1e-12);
    EXPECT_NEAR(v.Lambda, 140, 1e-9);
    EXPECT_DOUBLE_EQ(v.E, 2100000);
    EXPECT_DOUBLE_EQ(v.Nu, 2.5);
    const double fyd = 4200 / 1.15, mu = 140.0 * 140 * 2.5 * fyd / (std::numbers::pi * std::numbers::pi * 2100000);
    EXPECT_NEAR(v.Mu, mu, 1e-9);
    EXPECT_NEAR(v.Sigma, mu * 264.0625 / (0.64 / 1.273), 1e-3);
    // Stage 2: three prop spans of 1.733 m; the locked-in moment 0.025 q2 a².
    EXPECT_EQ(v.Spans, 3);
    EXPECT_NEAR(v.a, 5.2 / 3, 1e-6);
    EXPECT_NEAR(v.q2, 0.375, 1e-9);
    EXPECT_NEAR(v.Locked, 0.025 * 0.375 * (5.2 / 3) * (5.2 / 3), 1e-6);
    // Stage 3: q = 1.4 x 0.5 + 1.6 x 0.2.
    EXPECT_NEAR(v.q3, 1.02, 1e-6);
    // lambda below 100: E = 320 l² - l³ - 1000 l, nu = (l - 20) / 82.47 + 1.77.
    virmon::SlabDesign.Work.Design.Set(D::YMountDiameter, std::int16_t{14});
    const virmon::PanelStageValues w = virmon::PanelSlabStageValues(1);
    const double l = 0.5 * 11.2 / (1.4 * 1.4 / 16);
    EXPECT_NEAR(w.E, 320 * l * l - l * l * l - 1000 * l, 1e-6);
    EXPECT_NEAR(w.Nu, (l - 20) / 82.47 + 1.77, 1e-12);
}

}  // namespace
