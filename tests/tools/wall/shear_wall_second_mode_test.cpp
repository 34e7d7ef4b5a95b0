// The second-mode and collapse picture beside the shear wall's seismic
// moment sheet on the demo's six-storey wall stacks, read through the
// viewer's start-up: its texts, the hinge storeys against the stack's
// dynamic values, the two shared formulas, and the looping picture that the
// main window's timer then paints.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "engineering/walls/second_mode_factor.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/draw_recorder.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/commands/run_command.h"
#include "virmon/design/panel_run.h"
#include "virmon/mainwindow/animation_timer.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/wall/shear_wall_second_mode.h"
#include "virmon/wall/shear_wall_seismic.h"

namespace virmon::test {
namespace {

using C = model::VerticalMemberRecord;

class ShearWallSecondModeTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.storeys = 6;
        s.basement = true;
        s.panelWalls = s.panelChecks = true;
        s.analysisMethod = 3;  // the seismic analysis gives the dynamic profile
        return s;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        ShearWallSeismic = ShearWallSeismicState{};
        ShearWallSecondMode = ShearWallSecondModeState{};
    }
    void TearDown() override {
        PanelRun = PanelRunOptions{};
        StartupFixture::TearDown();
    }
    static std::int32_t XWallAt(std::int32_t s) {
        for (std::int32_t n = 1; n <= PanelRecords(); ++n) {
            C r;
            rt::Get(PanelFileNo, n, r);
            const std::int32_t b = r.Get(C::PanelLink);
            if (b >= 1 && Model.BeamTable[b].LineAxis > 2000 && Model.BeamTable[b].Number / Model.BeamDivisor == s)
                return n;
        }
        return 0;
    }
};

TEST_F(ShearWallSecondModeTest, FormulasSharedByPanelsAndColumns) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    // h of 20 m in a 45 m building: 30 / 20; in a 24 m one 16 / 20 is raised to 1.3; a low h gives 2.
    const engineering::SecondModeRules& r = engineering::ViewerSecondModeRules;
    EXPECT_DOUBLE_EQ(engineering::SecondModeBeta(45, 20, r), 1.5);
    EXPECT_DOUBLE_EQ(engineering::SecondModeBeta(24, 20, r), 1.3);
    EXPECT_DOUBLE_EQ(engineering::SecondModeBeta(45, 1, r), 2.0);
    EXPECT_DOUBLE_EQ(engineering::SecondModeBeta(45, 0, r), 1.3);
    // Shears 10, 0, -10 up the storeys, forces 10, 10, -10: the change lies
    // halfway up storey 3 of the demo's levels.
    std::vector<double> v = {0, 10, 0, -10};
    engineering::SecondModeSeries series;
    series.Top = 3;
    series.Holds = [](std::int32_t) { return true; };
    series.Shear = [&](std::int32_t i) { return v[static_cast<std::size_t>(i)]; };
    series.Level = [](std::int32_t i) { return static_cast<double>(Model.StoreyTable[i].Level); };
    const double l2 = Model.StoreyTable[2].Level, l3 = Model.StoreyTable[3].Level;
    EXPECT_DOUBLE_EQ(engineering::SecondModeSignChange(series), l2 + (l3 - l2) * 0.5);
    v = {0, 5, 5, 5};  // forces 0, 0, 5
    EXPECT_DOUBLE_EQ(engineering::SecondModeSignChange(series), 0);
}

TEST_F(ShearWallSecondModeTest, PictureBesideTheSheetAndItsAnimation) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    const std::int32_t n = XWallAt(2);
    ASSERT_GT(n, 0);
    PanelRun.WallDesignShearLinesOption = 1;
    OpenResultSheet(*window, 2, 5);
    // A screen wider than 1200 pixels, whatever the test display is.
    MainState.ScreenWidthPx = 1280;
    gui::DrawRecorder rec;
    window->EKR[2].Surface().AttachRecorder(&rec);
    double ratio = 0, beta = 1.1, aspect = 0;
    std::int32_t cx = 0, cy = 0;
    DrawShearWallSeismicDesign(n, 1, ratio, beta, cx, cy, aspect);
    window->EKR[2].Surface().AttachRecorder(nullptr);
    ASSERT_EQ(ShearWallSecondMode.Draws, 1);
    const std::vector<std::string> texts = rec.Texts();
    const auto has = [&](const std::string& t) {
        for (const std::string& s : texts)
            if (s.find(t) != std::string::npos) return true;
        return false;
    };
    // The title, at (920, 15) whatever the width of the drawing area.
    EXPECT_TRUE(has("SHEAR WALL 2. MODE SHEAR EFFECT Ra=2"));
    for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Text))
        if (r.text == "SHEAR WALL 2. MODE SHEAR EFFECT Ra=2") {
            EXPECT_EQ(r.coords[0], 920);
        }
    EXPECT_TRUE(has("2. PLASTIC HINGES"));
    EXPECT_TRUE(has("1. PLASTIC HINGES"));
    EXPECT_TRUE(has("BUILDING COLLAPSE LOADS"));
    EXPECT_TRUE(has("â=(Mp)t/(Md)t= "));
    EXPECT_TRUE(has("Vlim=ß×è×Vu="));
    // The first hinge at the storey of the largest dynamic shear, the
    // second at that of the smallest dynamic moment.
    const auto& T = ShearWallSeismic.Storeys;
    const int vc = ShearWallSeismic.GoverningX ? 8 : 9, mc = ShearWallSeismic.GoverningX ? 6 : 7;
    for (std::int32_t s = ShearWallSeismic.LowestStorey; s <= ShearWallSeismic.HighestStorey; ++s) {
        if (T[s][0] == 0) continue;
        EXPECT_LE(T[s][vc], T[ShearWallSecondMode.FirstHingeStorey][vc]) << s;
        EXPECT_GE(T[s][mc], T[ShearWallSecondMode.SecondHingeStorey][mc]) << s;
    }
    // The extra width follows the drawing area.
    const double area = SheetHost.DrawAreaWidth;
    const double W = 1340 < area - 200 ? 200 : (1340 < area - 10 ? area - 1340 - 10 : 0);
    EXPECT_DOUBLE_EQ(ShearWallSecondMode.ExtraWidth, W);
    // On a screen wider than 1200 pixels the looping picture starts, and each
    // tick paints the next frame.
    {
        EXPECT_TRUE(ShearWallSecondMode.Animated);
        EXPECT_EQ(MainState.AnimationKind, 4);
        EXPECT_EQ(MainEvents.AnimationStep, -1);
        gui::DrawRecorder ticks;
        SheetHost.ResultPictureIndex = 2;
        window->EKR[2].Surface().AttachRecorder(&ticks);
        for (int i = 0; i < 9; ++i) AnimationTick(*window, 400);
        window->EKR[2].Surface().AttachRecorder(nullptr);
        EXPECT_EQ(ticks.Count(gui::DrawKind::Blit), 9u);
        EXPECT_EQ(MainEvents.AnimationStep, 0);  // frames 0..7, then 0 again
    }
    // On a screen 1200 pixels wide no animation starts.
    MainState.ScreenWidthPx = 1200;
    MainState.AnimationKind = 0;
    DrawShearWallSeismicDesign(n, 1, ratio, beta, cx, cy, aspect);
    EXPECT_FALSE(ShearWallSecondMode.Animated);
    EXPECT_NE(MainState.AnimationKind, 4);
    // Mode 2 (an existing-building run) computes without drawing the picture.
    const std::int32_t draws = ShearWallSecondMode.Draws;
    DrawShearWallSeismicDesign(n, 2, ratio, beta, cx, cy, aspect);
    EXPECT_EQ(ShearWallSecondMode.Draws, draws);
}

// The numbers of a drawn line, in order ("ß=12.0/8.5=1.41" -> 12, 8.5, 1.41).
std::vector<double> Numbers(const std::string& t) {
    std::vector<double> xs;
    for (std::size_t k = 0; k < t.size();) {
        const char c = t[k];
        if ((c >= '0' && c <= '9') || (c == '-' && k + 1 < t.size() && t[k + 1] >= '0' && t[k + 1] <= '9')) {
            char* end = nullptr;
            xs.push_back(std::strtod(t.c_str() + k, &end));
            k = static_cast<std::size_t>(end - t.c_str());
        } else {
            ++k;
        }
    }
    return xs;
}

// The factor lines of the picture against each other and the sheet:
//   ß = (2/3 x H) / heff, H the level of the building's top storey, clipped
//       to 1.3 .. 2.0, and 1.3 when heff is 0 (the demo's largest dynamic
//       shear at storey 1 without a sign change: heff = (0 + 0) / 2);
//   the ratio line is the sheet's Mp/Md;
//   Ve = ß x ratio x |Vd|, Vd the sheet's line 1 (gravity plus seismic);
//   the collapse block shows the limit of the direction (0.5 stored here)
//   and Vlim = limit x ß x Vd.
TEST_F(ShearWallSecondModeTest, TheFactorLinesWorkedFromTheSheetsValues) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    const std::int32_t n = XWallAt(2);
    ASSERT_GT(n, 0);
    PanelRun.WallDesignShearLinesOption = 1;
    ResultFiles.PackedFactorB = 0.5f;
    ResultFiles.PackedFactorA = 0.5f;
    OpenResultSheet(*window, 2, 5);
    gui::DrawRecorder rec;
    window->EKR[2].Surface().AttachRecorder(&rec);
    double ratio = 0, beta = 1.1, aspect = 0;
    std::int32_t cx = 0, cy = 0;
    DrawShearWallSeismicDesign(n, 1, ratio, beta, cx, cy, aspect);
    window->EKR[2].Surface().AttachRecorder(nullptr);
    ASSERT_EQ(ShearWallSecondMode.Draws, 1);
    const std::vector<std::string> texts = rec.Texts();
    const auto line = [&](const std::string& head) {
        for (const std::string& t : texts)
            if (t.rfind(head, 0) == 0) return t;
        return std::string();
    };
    const std::vector<double> b = Numbers(line("ß="));
    ASSERT_EQ(b.size(), 3u) << line("ß=");
    // Six storeys of 3 m: H = 18, 2/3 x 18 = 12.0.
    EXPECT_NEAR(b[0], 2.0 / 3 * Model.StoreyTable[Model.StoreyCount].Level, 0.01);
    EXPECT_NEAR(b[0], 12.0, 0.01);
    EXPECT_NEAR(b[2], b[1] > 0 ? std::clamp(b[0] / b[1], 1.3, 2.0) : 1.3, 0.01);
    const std::vector<double> r = Numbers(line("â=(Mp)t/(Md)t= "));
    ASSERT_FALSE(r.empty());
    const std::vector<double> vd = Numbers(line("V(G+Q+E,"));
    ASSERT_FALSE(vd.empty());
    const double Vd = vd.back();
    std::vector<double> veLine;
    for (const std::string& t : texts)
        if (t.rfind("Ve=", 0) == 0 && Numbers(t).size() == 4) veLine = Numbers(t);
    ASSERT_EQ(veLine.size(), 4u);
    EXPECT_NEAR(veLine[0], b[2], 0.01);
    EXPECT_NEAR(veLine[1], r.back(), 0.01);
    EXPECT_NEAR(veLine[2], Vd, 0.01);
    EXPECT_NEAR(veLine[3], b[2] * veLine[1] * Vd, 0.05 * std::max(1.0, veLine[1]));
    EXPECT_FALSE(line("=0.5").empty());
    const std::vector<double> lim = Numbers(line("Vlim=ß×è×Vu="));
    ASSERT_EQ(lim.size(), 1u);
    EXPECT_NEAR(lim[0], 0.5 * b[2] * Vd, 0.05);
}

}  // namespace
}  // namespace virmon::test
