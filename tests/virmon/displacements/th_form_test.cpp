// The time-history curve window: its load-case list, the five curves, the
// step buttons, playback and the cursor read-outs, and its step table sent
// to a spreadsheet file read back by openpyxl.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "common/helpers/language_state.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/gui/dialogs.h"
#include "platform/office/workbook.h"
#include "support/temp_folder.h"
#include "virmon/displacements/animation_control.h"
#include "virmon/displacements/th_form.h"
#include "virmon/displacements/time_history_files.h"
#include "virmon/displacements/frame_drawing.h"
#include "virmon/displacements/frame_window.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "support/environment.h"

namespace {

using namespace virmon;

class THformTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::Model = model::ProjectModel{};
        model::SeismicResults = model::SeismicResultsState{};
        model::Options = model::OptionsState{};
        model::Options.ForceUnitFactor = 1;
        model::Options.ForceUnitText = " (t)";
        common::Language = common::LanguageState{};
        TimeHistory = TimeHistoryState{};
        TimeHistoryCurves = TimeHistoryCurveState{};
        MainState = MainWindowState{};
        MainEvents = MainEventState{};
        FrameWindow = FrameWindowState{};
        model::Paths.ProjectBasePath = dir.File("DEMO");
        // Two cases: case 2 of two entries. One diaphragm; 4 steps at 0.5 s.
        model::ProjectModel& m = model::Model;
        m.TimeHistoryCaseCount = 3;
        m.TimeHistoryCases[1] = {"ONE", 1, 0, 1, 0};
        m.TimeHistoryCases[2] = {"first", 2, 0, 1, 0};
        m.TimeHistoryCases[3] = {"second", 2, 90, 1, 0};
        model::SeismicResults.DiaphragmCount = 1;
        TimeHistoryState& h = TimeHistory;
        h.TimeStep = 0.5;
        h.TimeHistoryCaseCount = 2;
        h.TimeHistoryCase = 1;
        h.GroundMotionStepCount = 4;
        h.TimeHistoryStepCount = 4;
        h.DofCount = 3;
        h.History.assign(5 * 4, 0.0);
        for (int s = 1; s <= 4; ++s) {
            h.D(1, s) = 0.01 * s;
            h.D(2, s) = -0.02 * s;
            h.D(3, s) = 0.001 * s;
        }
        for (GroundMotionSeries* g : {&h.GroundAccelerationX, &h.GroundAccelerationY}) {
            g->ValueCount = 4;
            g->TimeStep = 0.5;
            g->Values = {0, 1.5f, -2.25f, 0.5f, 0};
        }
        h.BaseShearCase = 1;  // built: the window builds nothing
        h.BaseShearX = {0, 10, 20, 30, 40};
        h.BaseShearY = {0, -1, -2, -3, -4};
    }
    void TearDown() override { CloseTimeHistoryWindow(); }

    testing_support::TempFolder dir;
};

TEST_F(THformTest, LoadCaseTexts) {
    EXPECT_EQ(TimeHistoryCaseText(1), "Load Case:1>ONE");
    EXPECT_EQ(TimeHistoryCaseText(2), "Load Case:2>first/second");
    EXPECT_EQ(TimeHistoryCaseText(3), "Load Case:3>");
}

TEST_F(THformTest, TheWindowListsTheCasesAndDrawsTheCurves) {
    THform& f = ShowTimeHistoryWindow(false);
    EXPECT_EQ(MainState.TimeHistoryPlaying, 1);
    EXPECT_EQ(MainState.AnimationKind, 3);
    ASSERT_EQ(f.Combo1.ListCount(), 2);
    EXPECT_EQ(f.Combo1.List(1), "Load Case:2>first/second");
    EXPECT_EQ(f.Combo1.ListIndex(), 0);
    EXPECT_FALSE(f.Check1[0].Visible());
    // Pixels per step over the picture's width less 20.
    const double W = f.SCR.Width(), H = f.SCR.Height();
    ASSERT_GT(W, 100);
    EXPECT_DOUBLE_EQ(TimeHistoryCurves.CurveStepWidth, (W - 20) / 4);
    // The largest translation and rotation of the record.
    EXPECT_DOUBLE_EQ(TimeHistoryCurves.MaxStoreyMotion[0], 0.08);
    EXPECT_DOUBLE_EQ(TimeHistoryCurves.MaxStoreyMotion[1], 0.004);
    // The time axis in palette colour 7; the X displacement curve (band 2)
    // grows downwards from its zero line at the band's top: step 4 touches
    // the band's bottom, in palette colour 4.
    const gui::Picture& p = f.SCR.Surface();
    EXPECT_EQ(p.GetPixel(10, static_cast<int>(H / 2)), gui::RGB(192, 192, 192));
    const double b = (H - 60) / 5, T = 10 + 2 * (b + 10);
    const double x4 = 10 + 4 * TimeHistoryCurves.CurveStepWidth;
    bool found = false;
    for (int dy = -2; dy <= 2 && !found; ++dy)
        for (int dx = -3; dx <= 0 && !found; ++dx)
            found = p.GetPixel(static_cast<int>(x4) + dx, static_cast<int>(T + b) + dy) == gui::RGB(128, 0, 0);
    EXPECT_TRUE(found);
    // The read-outs keep their first texts until a step changes.
    EXPECT_EQ(f.Label1[2].Caption(), "0.0");
}

TEST_F(THformTest, AnAllZeroCurveLiesOnItsZeroLineInTheMiddleOfItsBand) {
    TimeHistory.GroundAccelerationY.Values = {0, 0, 0, 0, 0};
    THform& f = ShowTimeHistoryWindow(false);
    const double H = f.SCR.Height(), b = (H - 60) / 5, T = 10 + 1 * (b + 10);
    const int y = static_cast<int>(T + 0.5 * b + 0.5);
    int curve = 0;
    for (int dy = -1; dy <= 1; ++dy)
        if (f.SCR.Surface().GetPixel(60, y + dy) == gui::RGB(0, 0, 128)) ++curve;
    EXPECT_GE(curve, 1);
}

TEST_F(THformTest, StepButtonsStopAtTheLimitsAndPlaybackWraps) {
    MainState.CombinationCode = 50;
    THform& f = ShowTimeHistoryWindow(true);
    EXPECT_TRUE(f.Check1[0].Visible());
    TimeHistory.TimeHistoryStep = 1;
    // The frame drawing draws the last basic case while the time history is on.
    FrameDrawing.RememberedCase = 1;
    MainState.FrameDrawingOn = 0;
    f.Check1_Click(0);  // below 1: stays, nothing redrawn
    EXPECT_EQ(TimeHistory.TimeHistoryStep, 1);
    EXPECT_EQ(f.Label1[5].Caption(), "0.0");
    EXPECT_EQ(MainState.FrameDrawingOn, 0);
    f.Check1_Click(1);
    ASSERT_EQ(TimeHistory.TimeHistoryStep, 2);
    EXPECT_EQ(f.Label1[5].Caption(), "Time:1.00");
    EXPECT_EQ(f.Label1[0].Caption(), "-2.2500000");
    EXPECT_EQ(f.Label1[2].Caption(), "0.0200000");
    EXPECT_EQ(f.Label1[3].Caption(), "-0.0400000");
    EXPECT_EQ(f.Label1[4].Caption(), "0.0020000");
    EXPECT_EQ(f.Label1[6].Caption(), "Ve=20.0 t");
    EXPECT_EQ(f.Label1[7].Caption(), "Ve=-2.0 t");
    EXPECT_EQ(MainState.FrameDrawingOn, 1);  // the frame drawing redrew its view
    EXPECT_DOUBLE_EQ(f.Line1.X1(), static_cast<int>(2 * TimeHistoryCurves.CurveStepWidth + 10));
    TimeHistory.TimeHistoryStep = 4;
    f.Check1_Click(1);  // past the last step: stays
    EXPECT_EQ(TimeHistory.TimeHistoryStep, 4);
    EXPECT_EQ(f.Label1[5].Caption(), "Time:1.00");
    // Playback wraps from the last step to step 1, only with a frame drawn.
    f.Timer1_Timer();
    EXPECT_EQ(TimeHistory.TimeHistoryStep, 4);
    FrameWindow.Kept.Direction = 1;  // the frame of axis 3 drawn (picked or typed)
    FrameWindow.Kept.Axis = 3;
    f.Timer1_Timer();
    EXPECT_EQ(TimeHistory.TimeHistoryStep, 1);
    EXPECT_EQ(f.Label1[5].Caption(), "Time:0.50");
    // The play button runs the window's own timer while it is set.
    f.Check1[2].SetValue(true);
    f.Check1_Click(2);
    EXPECT_TRUE(f.Timer1.Enabled());
    f.Check1[2].SetValue(false);
    f.Check1_Click(2);
    EXPECT_FALSE(f.Timer1.Enabled());
}

TEST_F(THformTest, TheCursorReadsTheCurvesAndAClickSetsTheStep) {
    MainState.CombinationCode = 50;
    THform& f = ShowTimeHistoryWindow(true);
    MainState.AnimationKind = 0;
    TimeHistory.TimeHistoryStep = 3;
    f.SCR_MouseMove(10);  // time 0 and the values of step 0
    EXPECT_EQ(f.Label1[5].Caption(), "Time:0.00");
    EXPECT_EQ(f.Label1[0].Caption(), "0.0000000");
    EXPECT_EQ(f.Label1[6].Caption(), "Ve=30.0 t");  // the base shear of the current step
    // 2.5 steps: the read-outs of step 2 (halves to even), the time of 2.5 steps.
    const float x = static_cast<float>(10 + 2.5 * TimeHistoryCurves.CurveStepWidth);
    f.SCR_MouseMove(x);
    EXPECT_EQ(f.Label1[5].Caption(), "Time:1.25");
    EXPECT_EQ(f.Label1[2].Caption(), "0.0200000");
    EXPECT_EQ(TimeHistory.TimeHistoryStep, 3);
    f.SCR_MouseDown(1, 10);
    EXPECT_EQ(TimeHistory.TimeHistoryStep, 0);
    f.SCR_MouseDown(2, x);  // the right button does nothing
    EXPECT_EQ(TimeHistory.TimeHistoryStep, 0);
    // While the main animation runs the mouse does nothing.
    MainState.AnimationKind = 3;
    f.SCR_MouseMove(10);
    EXPECT_EQ(f.Label1[5].Caption(), "Time:1.25");
}

TEST_F(THformTest, ClosingTheWindowEndsTheAnimation) {
    ShowTimeHistoryWindow(false);
    CloseTimeHistoryWindow();
    EXPECT_EQ(MainState.TimeHistoryPlaying, 0);
    EXPECT_EQ(MainState.AnimationKind, 0);
    EXPECT_EQ(CurrentTimeHistoryWindow(), nullptr);
}

// Whether the window is open is one value, the main window's
// TimeHistoryPlaying: the curves' own values (step width, largest motions)
// start afresh without the window counting as closed, and leaving the
// displacement view for a case other than the time history (50) closes the
// open window.
TEST_F(THformTest, TheOpenWindowIsKnownByOneValue) {
    ShowTimeHistoryWindow(false);
    ASSERT_EQ(MainState.TimeHistoryPlaying, 1);
    TimeHistoryCurves = TimeHistoryCurveState{};
    MainState.CombinationCode = 1;
    CloseDisplacementView();
    EXPECT_EQ(CurrentTimeHistoryWindow(), nullptr);
    EXPECT_EQ(MainState.TimeHistoryPlaying, 0);
}

TEST_F(THformTest, StepTableCells) {
    office::Workbook book;
    EXPECT_EQ(FillTimeHistorySheet(book, "Load Case:1>ONE"), 6);
    auto text = [&](int r, int c) { return book.CellAt(r, c) ? book.CellAt(r, c)->text : std::string("<empty>"); };
    auto number = [&](int r, int c) {
        const office::Cell* cell = book.CellAt(r, c);
        EXPECT_TRUE(cell != nullptr && cell->isNumber) << r << "," << c;
        return cell ? cell->number : -1e9;
    };
    EXPECT_EQ(text(1, 1), "Load Case:1>ONE");
    const char* heads[8] = {"T sn", "Ivme X", "Ivme Y", "VbX (t)", "VbY (t)", "Dx  m", "Dy  m", "Rz  radyan"};
    for (int c = 0; c < 8; ++c) EXPECT_EQ(text(2, c + 1), heads[c]);
    EXPECT_DOUBLE_EQ(number(4, 1), 1.0);
    EXPECT_DOUBLE_EQ(number(4, 2), -2.25);
    EXPECT_DOUBLE_EQ(number(4, 4), 20);
    EXPECT_DOUBLE_EQ(number(4, 5), -2);
    EXPECT_DOUBLE_EQ(number(6, 6), 0.04);
    EXPECT_DOUBLE_EQ(number(6, 7), -0.08);
    EXPECT_DOUBLE_EQ(number(6, 8), 0.004);
    EXPECT_EQ(book.CellAt(7, 1), nullptr);
    // In English and kN: the heads of the other language and the forces turned.
    common::Language.EnglishFlag = 1;
    model::Options.ForceUnitFactor = 9.81f;
    model::Options.ForceUnitText = "(kN)";
    office::Workbook english;
    FillTimeHistorySheet(english, "x");
    EXPECT_EQ(english.CellAt(2, 2)->text, "Acc. X");
    EXPECT_EQ(english.CellAt(2, 3)->text, "Acc. Y");
    EXPECT_EQ(english.CellAt(2, 4)->text, "VbX(kN)");
    EXPECT_EQ(english.CellAt(2, 8)->text, "Rz  radian");
    EXPECT_EQ(english.CellAt(2, 1)->text, "T sn");
    EXPECT_NEAR(english.CellAt(4, 4)->number, 196.2, 0.01);
}

TEST_F(THformTest, TheExportOpensInOpenpyxl) {
    testing_support::SetEnvironment("ZOV_TEST", "1");
    const std::string file = ExportTimeHistoryToExcel("Load Case:1>ONE");
    ASSERT_EQ(file, dir.File("DEMO_TH.xlsx"));
    const std::string script = dir.File("read.py");
    std::ofstream(script) << "import openpyxl,sys\n"
                             "ws=openpyxl.load_workbook(sys.argv[1]).active\n"
                             "for r in ws.iter_rows(values_only=True): print('|'.join(repr(v) for v in r))\n";
    const std::string out = dir.File("out.txt");
    ASSERT_EQ(std::system(("/usr/bin/python3 " + script + " " + file + " > " + out).c_str()), 0);
    const std::string text = testing_support::ReadFile(out);
    EXPECT_NE(text.find("'Load Case:1>ONE'"), std::string::npos) << text;
    EXPECT_NE(text.find("'T sn'|'Ivme X'|'Ivme Y'|'VbX (t)'|'VbY (t)'|'Dx  m'|'Dy  m'|'Rz  radyan'"), std::string::npos) << text;
    EXPECT_NE(text.find("1|-2.25|-2.25|20|-2|0.02|-0.04|0.002"), std::string::npos) << text;
}

TEST_F(THformTest, AFailedExportIsTold) {
    testing_support::SetEnvironment("ZOV_TEST", "1");
    model::Paths.ProjectBasePath = dir.File("no-such-folder/DEMO");
    gui::DialogResponder answers;
    answers.AnswerMsgBox(gui::vbOK);
    EXPECT_EQ(ExportTimeHistoryToExcel("x"), "");
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_NE(answers.Asked()[0].prompt.find("DEMO_TH.xlsx"), std::string::npos);
}

}  // namespace
