// The report window: its choices by project, the spectrum file reading, the
// spectrum and pushover plots by pixel probes, and the window itself.

#include "virmon/report/report_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/helpers/language_state.h"
#include "model/project/project_model.h"
#include "model/project/project_save.h"
#include "model/project/working_folder.h"
#include "platform/gui/dialogs.h"
#include "model/results/seismic_results.h"
#include "platform/gui/colors.h"
#include "support/temp_folder.h"
#include "virmon/report/design_spectrum_plot.h"
#include "virmon/report/pushover_plot.h"
#include "virmon/mainwindow/zov_main.h"
#include "support/environment.h"

namespace {

using common::Language;

// Writes the picture as a PNG when ZOV_TEST_PICTURES names a folder (for a look by eye).
void Keep(const gui::Picture& p, const std::string& name) {
    if (const char* dir = std::getenv("ZOV_TEST_PICTURES")) p.SavePicture(std::string(dir) + "/" + name + ".png");
}

TEST(ReportWindowChoices, CapacityBasisEntriesAndChoice) {
    Language = common::LanguageState{};
    // An existing building with existing bars: three entries, the third chosen unless the purpose is 2.
    virmon::CapacityBasisChoice c = virmon::CapacityBasisOf(true, false, false, true, 0);
    ASSERT_EQ(c.Entries.size(), 3u);
    EXPECT_EQ(c.Basis, 2);
    EXPECT_EQ(virmon::CapacityBasisOf(true, false, false, true, 2).Basis, 0);
    // A new building: one entry; the nonlinear existing mode with a pushover takes the existing bars.
    EXPECT_EQ(virmon::CapacityBasisOf(false, false, false, false, 0).Entries.size(), 1u);
    c = virmon::CapacityBasisOf(false, true, true, false, 0);
    ASSERT_EQ(c.Entries.size(), 2u);
    EXPECT_EQ(c.Basis, 1);
    EXPECT_EQ(c.Entries[1], "Mevcut Donatıya göre Kapasite (NONLINEER ANALIZ)");
}

TEST(ReportWindowChoices, PerformanceCaptionAndGroundMotionHandOver) {
    Language = common::LanguageState{};
    Language.EnglishFlag = 1;
    EXPECT_EQ(virmon::PerformanceButtonCaption(6), "TBDY2018-BUILDING SEISMIC PERFORMANCE REPORT");
    EXPECT_EQ(virmon::PerformanceButtonCaption(5), "TDY2007-BUILDING SEISMIC PERFORMANCE REPORT");
    Language.EnglishFlag = 0;
    const double sds[5] = {0, 1.2, 0.8, 0.5, 0.3}, sd1[5] = {0, 0.6, 0.4, 0.25, 0.1};
    EXPECT_EQ(virmon::GroundMotionHandOver(0.6, 1.5, sds, sd1), "DD2 0.8 0.4");
    EXPECT_EQ(virmon::GroundMotionHandOver(0.8, 1.4, sds, sd1), "DD2 0.8 0.4");
    EXPECT_EQ(virmon::GroundMotionHandOver(0.8, 1.5, sds, sd1), "DD1 1.2 0.6 DD3 0.5 0.25");
}

TEST(SpectrumFile, ConversionsByKindAndChoice) {
    testing_support::TempFolder dir;
    const std::string path = dir.File("U.SPC");
    struct Case {
        const char* text;
        double choice;
        float sa2;
    };
    for (const Case c : {Case{"0,2\n50,0.25\n100,0.5\n", 1, 12.566f},    // velocities to accelerations
                         Case{"1,2\n2,0.1\n4.5,0.5\n", 1, 4.5f},         // accelerations stay
                         Case{"1,2\n2,0.1\n12.566,0.5\n", 0, 100.0f},    // to pseudo-velocities, 3 decimals
                         Case{"0,2\n50,0.25\n100,0.5\n", 0, 100.0f}}) {
        testing_support::WriteFile(path, c.text);
        virmon::SpectrumCurve curve;
        ASSERT_TRUE(virmon::ReadUserSpectrumFile(path, c.choice, curve));
        EXPECT_FLOAT_EQ(curve.Sa[2], c.sa2) << c.text;
        EXPECT_FLOAT_EQ(curve.T[2], 0.5f);
    }
    virmon::SpectrumCurve curve;
    // A velocity at period 0 divides by nothing: the point reads 0.
    testing_support::WriteFile(path, "0,2\n5,0\n100,0.5\n");
    ASSERT_TRUE(virmon::ReadUserSpectrumFile(path, 1, curve));
    EXPECT_EQ(curve.Sa[1], 0.0f);
    EXPECT_FALSE(virmon::ReadUserSpectrumFile(dir.File("NONE.SPC"), 1, curve));
}

class PlotTest : public testing::Test {
protected:
    void SetUp() override {
        Language = common::LanguageState{};
        p.SetScaleMode(gui::vbPixels);
        p.SetBackColor(0x00E0E0E0);
        curve.T[1] = 0;
        curve.Sa[1] = 1.0f;
        const float t[] = {0.15f, 0.4f, 0.8f, 1.2f, 2.0f, 3.0f};
        for (int i = 0; i < 6; ++i) {
            curve.T[i + 2] = t[i];
            curve.Sa[i + 2] = t[i] <= 0.4f ? 2.5f : 2.5f * static_cast<float>(std::pow(0.4 / t[i], 0.8));
        }
        v.Ao = 0.4;
        v.TA = 0.15;
        v.TB = 0.4;
        v.T1 = 0.8;
    }
    gui::Picture p{400, 250};
    virmon::SpectrumCurve curve;
    virmon::SpectrumPlotValues v;
};

TEST_F(PlotTest, SpectrumAreaPeriodMarkAndTexts) {
    virmon::DrawDesignSpectrum(p, curve, v);
    Keep(p, "spectrum");
    // Inside the filled area under the plateau, and the axis at the bottom.
    const double xs = (400 - 10) / 3.0;
    EXPECT_EQ(p.GetPixel(static_cast<int>(5 + 0.3 * xs), 200), 0x00B7DBFF);
    EXPECT_EQ(p.GetPixel(200, 240), gui::QBColor(0));
    // Wide enough: the period text is printed (some ink left of the mark's text place).
    int ink = 0;
    for (int y = 222; y < 238; ++y)
        for (int x = static_cast<int>(5 + 0.8 * xs) + 5; x < static_cast<int>(5 + 0.8 * xs) + 60; ++x)
            if (p.GetPixel(x, y) != 0x00B7DBFF && p.GetPixel(x, y) != 0x00E0E0E0) ++ink;
    EXPECT_GT(ink, 5);
}

TEST_F(PlotTest, ThumbnailAndDegenerateCurves) {
    gui::Picture thumb(113, 79);
    thumb.SetScaleMode(gui::vbPixels);
    thumb.SetBackColor(0x00E0E0E0);
    v.SeismicCode = 6;  // comparison curve with SDS 0: the drawing's own 0.5 / 0.2
    virmon::DrawDesignSpectrum(thumb, curve, v);
    Keep(thumb, "spectrum_thumb");
    EXPECT_EQ(thumb.GetPixel(20, 60), 0x00B7DBFF);
    // A point 2 with period 0 draws nothing after the clearing.
    curve.T[2] = 0;
    virmon::DrawDesignSpectrum(thumb, curve, v);
    for (int x = 0; x < 113; x += 7)
        for (int y = 0; y < 79; y += 5) ASSERT_EQ(thumb.GetPixel(x, y), 0x00E0E0E0);
    // Logarithmic axes over a one-period range: nothing divides by zero.
    curve.T[2] = 0.5f;
    curve.T[3] = 0;
    v.Choice = 0;
    v.T1 = 0;
    virmon::DrawDesignSpectrum(thumb, curve, v);
}

// Choice 0 draws on logarithmic axes. Periods 0.15..3 and values 0.4987..2.5:
// xs = 390 / (ln 3 - ln 0.15) = 130.19, ys = 240 / (ln 2.5 - ln 0.4987 + 0.001)
// = 148.79; the points T 0.4, Sa 2.5 and T 0.8, Sa 1.4359 lie at (132.7, 5)
// and (222.9, 87.5), so at x 150 (left of the period mark) the curve is at
// y 20.8 and (150, 60) is filled; on linear axes the curve there is down at
// y 137 and (150, 60) is background.
TEST_F(PlotTest, ChoiceZeroDrawsOnLogarithmicAxes) {
    v.Choice = 0;
    virmon::DrawDesignSpectrum(p, curve, v);
    // the fill's top edge follows the curve: background above y 20.8, filled below
    EXPECT_EQ(p.GetPixel(150, 16), 0x00E0E0E0);
    EXPECT_EQ(p.GetPixel(150, 26), 0x00B7DBFF);
    EXPECT_EQ(p.GetPixel(150, 60), 0x00B7DBFF);
    v.Choice = 2;
    virmon::DrawDesignSpectrum(p, curve, v);
    EXPECT_EQ(p.GetPixel(150, 60), 0x00E0E0E0);
}

TEST(PushoverPlot, DemandAndCapacityAreasAndEmptyCases) {
    model::PushoverList list;
    const double uv[][2] = {{0.01, 0.2}, {0.02, 0.4}, {0.05, 0.42}, {0.10, 0.44}};
    for (const auto& s : uv) {
        model::PushoverStep& step = list.Steps[++list.Count];
        step.C3 = s[0];
        step.C2 = s[1];
    }
    virmon::PushoverPlotInputs in;
    in.List = &list;
    in.Capacity = engineering::CapacitySpectrumOf({0, 1}, {0, 1});
    in.MarkedStep = 3;
    in.Demand.S = [](double t) { return t <= 0.6 ? 2.5 : 2.5 * std::pow(0.6 / t, 0.8); };
    in.Demand.A = 0.4;
    in.Demand.TA = 0.15;
    in.Demand.TB = 0.6;
    gui::Picture p(620, 470);
    p.SetScaleMode(gui::vbPixels);
    p.SetBackColor(gui::RGB(255, 255, 255));
    virmon::DrawPushoverPerformance(p, 1, 1, in);
    Keep(p, "pushover");
    int demand = 0, capacity = 0;
    for (int y = 0; y < 470; y += 3)
        for (int x = 0; x < 620; x += 3) {
            const gui::Color c = p.GetPixel(x, y);
            if (c == gui::RGB(224, 224, 255)) ++demand;
            if (c == gui::RGB(255, 208, 208)) ++capacity;
        }
    EXPECT_GT(demand, 100);
    EXPECT_GT(capacity, 100);
    EXPECT_EQ(p.GetPixel(8, 200), gui::RGB(0, 0, 128));  // the Sa axis
    // One step: the picture stays cleared.
    list.Count = 1;
    virmon::DrawPushoverPerformance(p, 1, 1, in);
    EXPECT_EQ(p.GetPixel(8, 200), gui::RGB(255, 255, 255));
}

TEST(ReportWindowForm, LoadsWithoutSeismicInputAndClosesOnRightButton) {
    testing_support::TempFolder settings;
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", settings.File("").c_str());
    model::ResetProjectModel();
    model::SeismicResults = model::SeismicResultsState{};
    virmon::ShowReportWindow({"SUMMARY LINE"});
    virmon::ReportWindow* w = virmon::OpenReportWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Visible());
    EXPECT_FALSE(w->SPC.Visible());  // Ao is 0: no spectrum
    EXPECT_GE(w->Combo1.ListCount(), 1);
    // The redistribution panel: closed strip; without seismic input its
    // boxes keep their designed captions (no counts) and the limits their
    // first values.
    EXPECT_EQ(w->Check1[1].Caption(), "Güçlü kolon kontrolunu sağlamayan kolonlara bağlı kirişler");
    EXPECT_EQ(w->ZOVfrm1.Height(), 20);
    EXPECT_EQ(w->Stirrups.Diameter, 12);
    EXPECT_EQ(w->Stirrups.Spacing, 15);
    w->Text1.SetText("Ø8");  // below 10: the limit is 10, the box keeps what was typed
    EXPECT_EQ(w->Stirrups.Diameter, 10);
    EXPECT_EQ(w->Text1.Text(), "Ø8");
    // A left press on the panel's caption bar opens it (300 x 211 pixels).
    EXPECT_TRUE(w->ZOVfrm1.CaptionShown());
    w->ZOVfrm1.MouseDownAt(1, 0, 30, 8);
    EXPECT_EQ(w->ZOVfrm1.Width(), 300);
    EXPECT_EQ(w->ZOVfrm1.Height(), 211);
    EXPECT_FALSE(w->CommandYD1.Visible());  // no beam holds a panel code
    // Nothing to change: the window closes and the viewer goes on.
    w->RedistributionClick();
    EXPECT_EQ(virmon::OpenReportWindow(), nullptr);
    virmon::ShowReportWindow({});
    w = virmon::OpenReportWindow();
    ASSERT_NE(w, nullptr);
    int button = 2, shift = 0;
    float x = 0, y = 0;
    w->SCR.OnMouseUp(button, shift, x, y);
    EXPECT_EQ(virmon::OpenReportWindow(), nullptr);  // unloaded by the right button
    virmon::ShowReportWindow({});                    // and loaded again
    EXPECT_NE(virmon::OpenReportWindow(), nullptr);
    virmon::CloseReportWindow();
    EXPECT_EQ(virmon::OpenReportWindow(), nullptr);
}

// Undoing the redistribution needs the re-analysis: without the analysis
// program the end codes stay as they were and nothing is to be saved.
TEST(ReportWindowForm, WithoutTheAnalysisProgramTheEndCodesStay) {
    testing_support::TempFolder settings;
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", settings.File("").c_str());
    model::ResetProjectModel();
    model::SaveState = model::ProjectSaveState{};
    model::SeismicResults = model::SeismicResultsState{};
    model::Paths = model::ProjectPaths{};
    model::Paths.ProgramFolder = settings.File("");  // no VESKA1 there
    model::Model.BeamCount = model::Model.BeamTotal = 2;
    model::Model.BeamTable[1].V10 = -1090;
    model::Model.BeamTable[2].V11 = -2;
    model::Model.BeamTable[2].V10 = -1;
    gui::DialogResponder answers;
    answers.AnswerMsgBox(gui::vbOK);
    virmon::ShowReportWindow({});
    virmon::ReportWindow* w = virmon::OpenReportWindow();
    ASSERT_NE(w, nullptr);
    w->UndoRedistributionClick();
    EXPECT_EQ(virmon::OpenReportWindow(), nullptr);
    EXPECT_EQ(model::Model.BeamTable[1].V10, -1090);
    EXPECT_EQ(model::Model.BeamTable[2].V10, -1);
    EXPECT_EQ(model::Model.BeamTable[2].V11, -2);
    EXPECT_EQ(model::SaveState.ProjectModified, 0);
    virmon::CloseReportWindow();
    model::ResetProjectModel();
}

// The seismic report button of the main window shows pressed while the
// report window stands, and is released when it closes.
TEST(ReportWindowForm, TheMainWindowsReportButtonShowsPressedWhileTheWindowStands) {
    testing_support::TempFolder settings;
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", settings.File("").c_str());
    model::ResetProjectModel();
    model::SeismicResults = model::SeismicResultsState{};
    virmon::ZovMain main;
    ASSERT_TRUE(main.Command.Exists(14));
    virmon::ShowReportWindow({"SUMMARY LINE"});
    ASSERT_NE(virmon::OpenReportWindow(), nullptr);
    EXPECT_TRUE(main.ButtonPressed(14));
    EXPECT_EQ(main.Command[14].BackColor(), gui::RGB(255, 192, 128));
    virmon::CloseReportWindow();
    EXPECT_FALSE(main.ButtonPressed(14));
    // Released, it takes back the face of the frame buttons.
    EXPECT_EQ(main.Command[14].BackColor(), 0xFFCAA2);
    // A button the main window does not have is neither made nor marked.
    static_cast<common::MainWindowPort&>(main).SetButtonPressed(999, true);
    EXPECT_FALSE(main.ButtonPressed(999));
    EXPECT_FALSE(main.Command.Exists(999));
}

}  // namespace
