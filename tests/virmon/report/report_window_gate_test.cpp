// The performance report's gate on the first storey's seismic values, and
// the buttons of the enlarged pushover picture.

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>

#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "support/temp_folder.h"
#include "virmon/report/design_spectrum_plot.h"
#include "virmon/report/report_window.h"
#include "virmon/mainwindow/main_window_state.h"
#include "support/environment.h"

namespace {

TEST(ReportWindowGate, FirstStoreyXAndYValuesGateThePerformanceReport) {
    struct Case {
        double sdsPlusAo, forceX, forceY, dispX, dispY;
        bool open;
    };
    // Only the design seismic forces in X and Y of the storey 1 row (the
    // third and sixth values of its force line) gate the report, their
    // product must not be 0; the displacements play no part.
    const Case cases[] = {
        {0.8, 12.5, 11.0, 0, 0, true},      // forces, no displacements: opens
        {0.8, 0, 11.0, 0.01, 0.02, false},  // no X force, displacements in both directions
        {0.8, 12.5, 0, 0.01, 0.02, false},  // no Y force
        {0.8, 0, 0, 0.01, 0.02, false},     // a basement without seismic force
        {0, 12.5, 11.0, 0.01, 0.02, false}, // SDS + Ao is 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.forceX + 100 * c.forceY + 1000 * c.sdsPlusAo);
        model::SeismicResults = model::SeismicResultsState{};
        model::SeismicResultsState& r = model::SeismicResults;
        // Row 1 is storey 0, row 2 storey 1: row 1's forces are not read.
        r.DiaphragmCount = 2;
        r.DiaphragmStorey[1] = 0;
        r.DesignForceX[1] = r.DesignForceY[1] = 5;
        r.DiaphragmStorey[2] = 1;
        r.DesignForceX[2] = c.forceX;
        r.DesignForceY[2] = c.forceY;
        // The other values of the force line are not read.
        r.ModalForceX[2] = r.CodeForceX[2] = r.ModalForceY[2] = r.CodeForceY[2] = 7;
        r.SeismicDisp[1][2] = c.dispX;
        r.SeismicDisp[3][2] = c.dispY;
        EXPECT_EQ(virmon::PerformanceReportGateOpen(c.sdsPlusAo), c.open);
    }
    model::SeismicResults = model::SeismicResultsState{};
}

// The gate's SDS is that of the design ground motion, DD-2, whatever level
// the project is assessed at (here DD-3, level 3); with Ao = 0 it alone
// decides SDS + Ao. DD-2 0.9, DD-3 0: 0.9 + 0 is not 0, the report runs and
// the window is left, the member in work given up; DD-2 0, DD-3 0.5: 0 + 0
// is 0, nothing happens and member 7 (a column) stays in work.
TEST(ReportWindowGate, TheGateTakesTheSdsOfTheDesignGroundMotion) {
    testing_support::TempFolder settings;
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", settings.File("").c_str());
    struct Case {
        float dd2, dd3;
        bool runs;
    };
    for (const Case& c : {Case{0.9f, 0, true}, Case{0, 0.5f, false}}) {
        SCOPED_TRACE(c.dd2);
        model::ResetProjectModel();
        model::SeismicResults = model::SeismicResultsState{};
        model::SeismicResultsState& r = model::SeismicResults;
        r.DiaphragmCount = 1;
        r.DiaphragmStorey[1] = 1;
        r.DesignForceX[1] = 12.5;
        r.DesignForceY[1] = 11.0;
        model::Model.ZoneCoefficient = 0;
        model::Model.SpectralAccelerationS = c.dd2;
        model::Model.Setting11_9 = c.dd3;
        model::Model.Setting11_6Tens = 3;
        virmon::ShowReportWindow({"SUMMARY LINE"});
        virmon::ReportWindow* w = virmon::OpenReportWindow();
        ASSERT_NE(w, nullptr);
        virmon::MainState.CurrentMemberKind = 3;
        virmon::MainState.CurrentMemberNumber = 7;
        w->CommandClick(4);
        EXPECT_EQ(virmon::OpenReportWindow() == nullptr, c.runs);
        EXPECT_EQ(virmon::MainState.CurrentMemberNumber, c.runs ? 0 : 7);
        virmon::CloseReportWindow();
    }
    virmon::MainState = virmon::MainWindowState{};
    model::ResetProjectModel();
    model::SeismicResults = model::SeismicResultsState{};
    testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
}

TEST(ReportWindowGate, EnlargedPushoverShowsItsThreeButtons) {
    testing_support::TempFolder settings;
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", settings.File("").c_str());
    model::ResetProjectModel();
    model::SeismicResults = model::SeismicResultsState{};
    virmon::ShowReportWindow({"SUMMARY LINE"});
    virmon::ReportWindow* w = virmon::OpenReportWindow();
    ASSERT_NE(w, nullptr);
    w->PushoverDisplayMode = 1;
    w->DrawPushover();
    EXPECT_TRUE(w->Button1.Visible());
    EXPECT_TRUE(w->GetPaint.Visible());
    EXPECT_TRUE(w->Excell.Visible());
    w->PushoverDisplayMode = 0;
    w->DrawPushover();
    EXPECT_FALSE(w->GetPaint.Visible());
    virmon::CloseReportWindow();
    testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
}

// With seismic input: the spectrum opens enlarged and fixed when the
// spectrum mode value is above 1; the pushover picture opens enlarged only
// with a pushover result and a nonlinear-assessment level above 1; the
// panel gets its counted captions.
TEST(ReportWindowLoad, EnlargedPicturesAtLoadAndThePanelPrepared) {
    struct Case {
        float spectrumMode;
        std::int32_t pushoverLines, level;
        int spectrumEnlarged;
        bool spectrumEnabled;
        std::int16_t pushoverMode;
        bool pushoverShown;
    };
    const Case cases[] = {
        {2, 0, 2, 1, false, 0, false},  // mode 2 (below 5): enlarged, the flag set, disabled
        {0, 3, 2, 0, true, 1, true},    // a pushover result at level 2: enlarged
        {0, 3, 1, 0, true, 0, false},   // level 1: the pushover picture stays hidden
        {0, 0, 3, 0, true, 0, false},   // no pushover result
    };
    testing_support::TempFolder settings;
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", settings.File("").c_str());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spectrumMode + 10 * c.pushoverLines + 100 * c.level);
        model::ResetProjectModel();
        model::SeismicResults = model::SeismicResultsState{};
        model::Model.ZoneCoefficient = 0.4;
        model::Model.AnalysisVariant = c.level;
        model::Options.Value[7][1] = c.spectrumMode;  // the spectrum mode value
        model::SeismicResults.PushoverLineCount = c.pushoverLines;
        virmon::ShowReportWindow({"SUMMARY LINE"});
        virmon::ReportWindow* w = virmon::OpenReportWindow();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->SpectrumEnlarged, c.spectrumEnlarged);
        EXPECT_EQ(w->SPC.Enabled(), c.spectrumEnabled);
        EXPECT_EQ(w->PushoverDisplayMode, c.pushoverMode);
        EXPECT_EQ(w->pushscr.Visible(), c.pushoverShown);
        EXPECT_EQ(w->Check1[1].Caption(), "Güçlü kolon kontrolunu sağlamayan kolonlara bağlı kirişler (0_adet)");
        virmon::CloseReportWindow();
    }
    model::Options.Value[7][1] = 0;
    model::ResetProjectModel();
    model::SeismicResults = model::SeismicResultsState{};
    testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
}

// Storeys with differing seismic factors (option 24.4 at 2) hide the
// performance report button and the capacity-basis list. An existing
// building under TDY2007: the summary leaves the two as the load set them.
TEST(ReportWindowLoad, StoreyVariationHidesThePerformanceReport) {
    testing_support::TempFolder settings;
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", settings.File("").c_str());
    for (const double option : {0.0, 1.0, 2.0}) {
        SCOPED_TRACE(option);
        model::ResetProjectModel();
        model::SeismicResults = model::SeismicResultsState{};
        model::Options.Value[24][4] = option;
        model::Options.Value[22][3] = 5;
        model::Model.OptionBit1 = 1;
        virmon::ShowReportWindow({"SUMMARY LINE"});
        virmon::ReportWindow* w = virmon::OpenReportWindow();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Command[4].Visible(), option != 2);
        EXPECT_EQ(w->Combo1.Visible(), option != 2);
        virmon::CloseReportWindow();
    }
    model::Options.Value[24][4] = 0;
    model::Options.Value[22][3] = 0;
    model::ResetProjectModel();
    testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
}

TEST(SpectrumPlotPeriod, FiniteElementResultsTakeTheirFirstModeOrTheFirstX) {
    struct Case {
        bool fea;
        std::int32_t modes;
        double feaFirst, x, y, t1;
    };
    const Case cases[] = {
        {false, 3, 0.9, 0.5, 0.7, 0.7},   // frame results: the larger of X and Y
        {true, 3, 0.9, 0.5, 0.7, 0.9},    // the first finite-element mode
        {true, 0, 0.9, 0.5, 0.7, 0.5},    // no such modes: the first X period, not Y
        {true, 2, 150, 0.5, 0.7, 0.5},    // above 100: the first X period
        {true, 2, 100, 0.5, 0.7, 100},    // 100 itself stays
    };
    for (const Case& c : cases) {
        virmon::SpectrumPeriods p;
        p.FiniteElement = c.fea;
        p.FeaModeCount = c.modes;
        p.FeaFirst = c.feaFirst;
        p.FirstX = c.x;
        p.FirstY = c.y;
        EXPECT_DOUBLE_EQ(virmon::SpectrumPlotPeriod(p), c.t1) << c.fea << " " << c.modes << " " << c.feaFirst;
    }
}

// Choosing the spectrum at load: TDY75 turns a modal analysis into the
// single-mode method; TBDY2018 without SDS leaves 0.5 and 0.2 in the project.
TEST(ReportWindowLoad, SpectrumChoiceChangesTheProjectValues) {
    testing_support::TempFolder settings;
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", settings.File("").c_str());
    struct Case {
        int code;
        std::int16_t methodBefore, methodAfter;
        float sds, sd1;
    };
    const Case cases[] = {{0, 1, 0, 0, 0}, {0, 0, 0, 0, 0}, {5, 1, 1, 0, 0}, {6, 1, 1, 0.5f, 0.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code * 10 + c.methodBefore);
        model::ResetProjectModel();
        model::SeismicResults = model::SeismicResultsState{};
        model::Model.ZoneCoefficient = 0.4f;
        model::Model.AnalysisMethod = c.methodBefore;
        model::Model.Setting11_6Tens = 2;
        model::Options.Value[22][3] = c.code;
        model::Options.Value[7][2] = 2;  // the spectrum choice
        virmon::ShowReportWindow({"SUMMARY LINE"});
        ASSERT_NE(virmon::OpenReportWindow(), nullptr);
        EXPECT_EQ(model::Model.AnalysisMethod, c.methodAfter);
        EXPECT_FLOAT_EQ(model::Model.SpectralAccelerationS, c.sds);
        EXPECT_FLOAT_EQ(model::Model.SpectralAcceleration1, c.sd1);
        virmon::CloseReportWindow();
    }
    model::Options.Value[22][3] = 0;
    model::Options.Value[7][2] = 0;
    model::ResetProjectModel();
    testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
}

// The spectrum is chosen once, at load; each later draw of the picture
// draws that same spectrum. Thumbnail at load, then SPC clicked twice
// (enlarged, back to the thumbnail): the two thumbnails are alike.
//  - TBDY2018 (code 6) at level 2 without SDS: the table is made from the
//    project's values, so the code table's own 1.0 / 0.4 (Sa(2) = SDS 1.0);
//    the comparison then leaves 0.5 / 0.2 in the project. A table made again
//    from 0.5 / 0.2 would halve the curve, and the dotted 2.5 Ao = 1.0
//    plateau (TA 0.15, TB 0.4) would move against it.
//  - TDY75 (code 0) with a modal analysis: the method becomes single-mode
//    and no spectrum is computed; the picture stays without a curve, also
//    enlarged, though the method is single-mode by then.
TEST(ReportWindowLoad, TheSpectrumIsChosenOnceAndEveryDrawShowsIt) {
    testing_support::TempFolder settings;
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", settings.File("").c_str());
    struct Case {
        int code;
        std::int16_t methodBefore, methodAfter;
        float sa2;  // Sa(2) of the curve kept; 0 without a curve
    };
    const Case cases[] = {{6, 1, 1, 1.0f}, {0, 1, 0, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        model::ResetProjectModel();
        model::SeismicResults = model::SeismicResultsState{};
        model::Model.ZoneCoefficient = 0.4f;
        model::Model.SpectrumPeriodA = 0.15f;
        model::Model.SpectrumPeriodB = 0.4f;
        model::Model.AnalysisMethod = c.methodBefore;
        model::Model.Setting11_6Tens = 2;
        model::Options.Value[22][3] = c.code;
        model::Options.Value[7][1] = 0;  // the spectrum mode value: the thumbnail at load
        model::Options.Value[7][2] = 9;  // the spectrum choice: the TBDY 2018 table
        virmon::ShowReportWindow({"SUMMARY LINE"});
        virmon::ReportWindow* w = virmon::OpenReportWindow();
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->SpectrumEnlarged, 0);
        const QImage atLoad = w->SPC.Surface().Image().copy();
        EXPECT_EQ(model::Model.AnalysisMethod, c.methodAfter);
        EXPECT_FLOAT_EQ(w->SpectrumPoints.Sa[2], c.sa2);
        w->SpcClick();
        EXPECT_EQ(w->SpectrumEnlarged, 1);
        EXPECT_FLOAT_EQ(w->SpectrumPoints.Sa[2], c.sa2);
        w->SpcClick();
        EXPECT_EQ(w->SpectrumEnlarged, 0);
        EXPECT_FLOAT_EQ(w->SpectrumPoints.Sa[2], c.sa2);
        const QImage again = w->SPC.Surface().Image().copy();
        ASSERT_EQ(again.size(), atLoad.size());
        EXPECT_TRUE(again == atLoad);
        if (c.code == 6) {
            EXPECT_FLOAT_EQ(model::Model.SpectralAccelerationS, 0.5f);
            EXPECT_FLOAT_EQ(model::Model.SpectralAcceleration1, 0.2f);
        }
        virmon::CloseReportWindow();
    }
    model::Options.Value[22][3] = 0;
    model::Options.Value[7][2] = 0;
    model::ResetProjectModel();
    model::SeismicResults = model::SeismicResultsState{};
    testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
}

// Without a spectrum file a choice outside 2..12 becomes 2, in the options too:
// the code table is drawn, and on linear axes (a choice of 0 would have given
// logarithmic ones).
// Choice 9 is a code table of its own and stays.
TEST(ReportWindowLoad, WithoutAFileAChoiceOutsideTheCodeTablesBecomesTwo) {
    testing_support::TempFolder settings;
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", settings.File("").c_str());
    struct Case {
        double stored, shown;
    };
    const Case cases[] = {{0, 2}, {1, 2}, {13, 2}, {9, 9}, {2, 2}, {12, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        model::ResetProjectModel();
        model::SeismicResults = model::SeismicResultsState{};
        model::Model.ZoneCoefficient = 0.4f;
        model::Model.SpectrumPeriodA = 0.15f;
        model::Model.SpectrumPeriodB = 0.4f;
        model::Options.Value[22][3] = 5;
        model::Options.Value[7][1] = 0;
        model::Options.Value[7][2] = c.stored;
        virmon::ShowReportWindow({"SUMMARY LINE"});
        virmon::ReportWindow* w = virmon::OpenReportWindow();
        ASSERT_NE(w, nullptr);
        EXPECT_DOUBLE_EQ(w->SpectrumValues.Choice, c.shown);
        // the option itself takes the table's choice
        EXPECT_DOUBLE_EQ(model::Options.Value[7][2], c.shown);
        virmon::CloseReportWindow();
    }
    model::Options.Value[22][3] = 0;
    model::Options.Value[7][2] = 0;
    model::ResetProjectModel();
    model::SeismicResults = model::SeismicResultsState{};
    testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
}

}  // namespace
