// The second-mode and collapse picture beside the shear wall's seismic
// moment sheet on the demo's six-storey wall stacks, read through the
// viewer's start-up: its texts, the hinge storeys against the stack's
// dynamic values, the two shared formulas, and the looping picture that the
// main window's timer then paints.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/number_text_state.h"
#include "engineering/walls/second_mode_factor.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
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

// A hand-made stack drawn by the picture alone: storeys 1..3 at levels
// 0 / 2 / 4.5 / 5 (storey 0 to 3), no storey below of their own (column 5
// = 0), storey above in column 10 (2, 3, none), governing X: moments
// (column 6) 50, -20, 30, shears (column 8) 40, 80, 20, unit factors 1.
//   ms = 400 x 0.8 / 2 / 50 = 3.2, vs = 400 / 2 / 80 = 2.5,
//   ys = 635 / (5 - 0) = 127, y0 = 690 - 20 + 0 = 670;
//   y(h) = 670 - Int(127h): y(0) = 670, y(2) = 416, y(4.5) = 670 - 571 =
//   99, y(5) = 35;
//   XM(m) = 1115 + Int(3.2m): XM(50) = 1275, XM(-20) = 1051, XM(30) = 1211;
//   XV(v) = 1115 + Int(2.5v): XV(40) = 1215, XV(80) = 1315, XV(20) = 1165.
// Moment band of K: (XM(K), y(below)), (1115, y(below)), (1115, y(K)),
// (XM(above), y(K)), the top storey closing on 0; shear bar of K from 1115
// to XV(K), drawn with the mask pen (9). Axis box (1115, 35)-(1116, 670) in
// QBColor 7.
// Hinges: smallest moment -20 and largest shear 80 both at storey 2:
//   P2 = (XM(-20), y(2)) = (1051, 416), y2 = y(4.5) - 20 = 79;
//   arrow (900, 69) -> (1049, 416); "2. PLASTIC HINGES" at (900, 79 - 7);
//   "M" at (1051 - 15, 416 - 6 - 7) = (1036, 403); "V" at (1075, 31 - 7);
//   y1 = y(2) = 416: "1. PLASTIC HINGES" at (900, 409), arrow
//   (1085, 416) -> (1111, 416).
// Values (small writer, top 7 above its point): the shear of storey 2
// "80.0" at (1315 + 5, 99 + 7 - 7) = (1320, 99); the moment of storey 1
// "50.0" at (1275 + 5, 670 - 4 - 7) = (1280, 659).
// Extra width from the drawing area A: W = 200 when 1340 < A - 200, else
// A - 1350 when 1340 < A - 10, else 0: A = 1600 -> 200, 1400 -> 50,
// 1345 -> 0. "BUILDING COLLAPSE LOADS" at (1340 + W - 130, 237 - 7) and the
// "ß=" line (courier, top 8 above) at (1170 + W, 185 - 8).
TEST_F(ShearWallSecondModeTest, TheBandsHingesLabelsAndExtraWidthOfAHandMadeStack) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    const float levels[] = {0, 2, 4.5f, 5};
    for (int s = 0; s <= 3; ++s) Model.StoreyTable[s].Level = levels[s];
    common::NumberText.MomentUnitFactor = 1;
    model::Options.ForceUnitFactor = 1;
    std::array<std::array<double, 11>, WallStoreyRows + 1> T{};
    const double moment[] = {0, 50, -20, 30}, shear[] = {0, 40, 80, 20}, above[] = {0, 2, 3, 0};
    for (int s = 1; s <= 3; ++s) {
        T[s][0] = 1;
        T[s][6] = moment[s];
        T[s][8] = shear[s];
        T[s][10] = above[s];
    }
    ShearWallSecondModeInput in;
    in.Storeys = &T;
    in.Lowest = 1;
    in.Highest = 3;
    in.GovernX = true;
    in.H = 18;
    in.Heff = 6;
    in.Beta = 2;
    in.Mode = 2;  // no looping picture
    gui::Picture* p = CurrentResultPicture();
    ASSERT_NE(p, nullptr);
    const auto rgb = [](gui::Color c) { return static_cast<unsigned>(c) & 0xFFFFFFu; };
    const std::vector<std::vector<double>> bands = {
        {1275, 670, 1115, 670, 1115, 416, 1051, 416},
        {1051, 416, 1115, 416, 1115, 99, 1211, 99},
        {1211, 99, 1115, 99, 1115, 35, 1115, 35},
    };
    const std::vector<std::vector<double>> bars = {
        {1215, 670, 1115, 670, 1115, 416, 1215, 416},
        {1315, 416, 1115, 416, 1115, 99, 1315, 99},
        {1165, 99, 1115, 99, 1115, 35, 1165, 35},
    };
    const struct {
        double area, W;
    } widths[] = {{1600, 200}, {1400, 50}, {1345, 0}};
    const float savedArea = static_cast<float>(SheetHost.DrawAreaWidth);
    for (const auto& w : widths) {
        SheetHost.DrawAreaWidth = static_cast<decltype(SheetHost.DrawAreaWidth)>(w.area);
        gui::DrawRecorder rec;
        p->AttachRecorder(&rec);
        DrawShearWallSecondModePicture(in);
        p->AttachRecorder(nullptr);
        EXPECT_DOUBLE_EQ(ShearWallSecondMode.ExtraWidth, w.W) << w.area;
        std::vector<gui::DrawRecord> moments, shears;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Polygon)) {
            if (rgb(r.colour) == rgb(gui::RGB(255, 128, 0))) moments.push_back(r);
            if (rgb(r.colour) == rgb(gui::RGB(0, 0, 255))) shears.push_back(r);
        }
        ASSERT_EQ(moments.size(), 3u) << rec.Dump();
        ASSERT_EQ(shears.size(), 3u) << rec.Dump();
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(moments[k].coords, bands[k]) << "moment band of storey " << k + 1;
            EXPECT_EQ(shears[k].coords, bars[k]) << "shear bar of storey " << k + 1;
            EXPECT_EQ(shears[k].rop, 9) << "the mask pen";
            EXPECT_EQ(moments[k].rop, 13) << "the copy pen";
        }
        bool axis = false;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::FilledBox))
            axis = axis || (r.coords == std::vector<double>{1115, 35, 1116, 670} && rgb(r.colour) == rgb(gui::QBColor(7)));
        EXPECT_TRUE(axis) << rec.Dump();
        const auto line = [&](std::vector<double> at) {
            for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Line))
                if (r.coords == at && rgb(r.colour) == rgb(gui::QBColor(9))) return true;
            return false;
        };
        EXPECT_TRUE(line({900, 69, 1049, 416})) << "the second hinge's arrow\n" << rec.Dump();
        EXPECT_TRUE(line({1085, 416, 1111, 416})) << "the first hinge's arrow\n" << rec.Dump();
        const struct {
            std::string text;
            double x, y;
            int colour;
        } texts[] = {
            {"2. PLASTIC HINGES      ", 900, 72, 1},
            {"M", 1036, 403, 4},
            {"V", 1075, 24, 1},
            {"1. PLASTIC HINGES      ", 900, 409, 1},
            {"80.0", 1320, 99, 1},
            {"50.0", 1280, 659, 4},
            {"BUILDING COLLAPSE LOADS", 1340 + w.W - 130, 230, 1},
            {"ß=12.0/6.0=2.0", 1170 + w.W, 177, 0},
        };
        for (const auto& t : texts) {
            int found = 0;
            for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Text))
                found += r.text == t.text && r.coords[0] == t.x && r.coords[1] == t.y &&
                         rgb(r.colour) == rgb(gui::QBColor(t.colour));
            EXPECT_EQ(found, 1) << t.text << " at (" << t.x << ", " << t.y << "), W " << w.W << "\n" << rec.Dump();
        }
    }
    SheetHost.DrawAreaWidth = static_cast<decltype(SheetHost.DrawAreaWidth)>(savedArea);
}

// The same levels and storeys above, moments 50, -20, -20 and shears 80, 80,
// 20: the scales are as before (Mmax 50, Vmax 80), and the ties tell the
// hinge storeys apart, a later equal value not replacing:
//   S2 = storey 2 (-20 first), S1 = storey 1 (80 first);
//   P2 = (XM(-20), y(level of storey 1)) = (1051, y(2)) = (1051, 416);
//   y2 = y(level of S1) - 20 = y(2) - 20 = 396: arrow (900, 386) ->
//   (1049, 416), "2. PLASTIC HINGES" at (900, 396 - 7) = (900, 389);
//   "M" at (1051 - 15, 416 - 6 - 7) = (1036, 403);
//   y1 = y(level of storey 0) = 670: "1. PLASTIC HINGES" at (900, 663),
//   arrow (1085, 670) -> (1111, 670).
// (A smaller-or-equal rule would give S2 = 3, P2 = (1051, 99); a larger-or-
// equal one S1 = 2, y2 = 79 and y1 = 416.)
TEST_F(ShearWallSecondModeTest, TiesInTheStackKeepTheFirstHingeStoreys) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    const float levels[] = {0, 2, 4.5f, 5};
    for (int s = 0; s <= 3; ++s) Model.StoreyTable[s].Level = levels[s];
    common::NumberText.MomentUnitFactor = 1;
    model::Options.ForceUnitFactor = 1;
    std::array<std::array<double, 11>, WallStoreyRows + 1> T{};
    const double moment[] = {0, 50, -20, -20}, shear[] = {0, 80, 80, 20}, above[] = {0, 2, 3, 0};
    for (int s = 1; s <= 3; ++s) {
        T[s][0] = 1;
        T[s][6] = moment[s];
        T[s][8] = shear[s];
        T[s][10] = above[s];
    }
    ShearWallSecondModeInput in;
    in.Storeys = &T;
    in.Lowest = 1;
    in.Highest = 3;
    in.GovernX = true;
    in.H = 18;
    in.Heff = 6;
    in.Beta = 2;
    in.Mode = 2;  // no looping picture
    gui::Picture* p = CurrentResultPicture();
    ASSERT_NE(p, nullptr);
    const auto rgb = [](gui::Color c) { return static_cast<unsigned>(c) & 0xFFFFFFu; };
    gui::DrawRecorder rec;
    p->AttachRecorder(&rec);
    DrawShearWallSecondModePicture(in);
    p->AttachRecorder(nullptr);
    const auto line = [&](std::vector<double> at) {
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Line))
            if (r.coords == at && rgb(r.colour) == rgb(gui::QBColor(9))) return true;
        return false;
    };
    EXPECT_TRUE(line({900, 386, 1049, 416})) << "the second hinge's arrow\n" << rec.Dump();
    EXPECT_TRUE(line({1085, 670, 1111, 670})) << "the first hinge's arrow\n" << rec.Dump();
    const struct {
        std::string text;
        double x, y;
        int colour;
    } texts[] = {
        {"2. PLASTIC HINGES      ", 900, 389, 1},
        {"M", 1036, 403, 4},
        {"1. PLASTIC HINGES      ", 900, 663, 1},
    };
    for (const auto& t : texts) {
        int found = 0;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Text))
            found += r.text == t.text && r.coords[0] == t.x && r.coords[1] == t.y &&
                     rgb(r.colour) == rgb(gui::QBColor(t.colour));
        EXPECT_EQ(found, 1) << t.text << " at (" << t.x << ", " << t.y << ")\n" << rec.Dump();
    }
}

}  // namespace
}  // namespace virmon::test
