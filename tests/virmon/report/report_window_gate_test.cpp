// The performance report's gate on the first storey's seismic values, and
// the buttons of the enlarged pushover picture.

#include <gtest/gtest.h>

#include <cstdlib>

#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "support/temp_folder.h"
#include "virmon/report/report_window.h"

namespace {

TEST(ReportWindowGate, FirstStoreyXAndYValuesGateThePerformanceReport) {
    struct Case {
        double sdsPlusAo, dispX, dispY, periodX, periodY;
        bool open;
    };
    // The mode periods play no part: only the storey 1 row's X (case 9) and
    // Y (case 11) displacements, whose product must not be 0.
    const Case cases[] = {
        {0.8, 0.01, 0.02, 0, 0, true},      // no periods, both values: opens
        {0.8, 0, 0.02, 0.5, 0.4, false},    // periods but no X value
        {0.8, 0.01, 0, 0.5, 0.4, false},    // no Y value
        {0, 0.01, 0.02, 0.5, 0.4, false},   // SDS + Ao is 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dispX + 10 * c.dispY);
        model::SeismicResults = model::SeismicResultsState{};
        model::SeismicResultsState& r = model::SeismicResults;
        // Row 1 is the basement (storey 0), row 2 storey 1.
        r.DiaphragmCount = 2;
        r.DiaphragmStorey[1] = 0;
        r.SeismicDisp[1][1] = 0.5;
        r.SeismicDisp[3][1] = 0.5;
        r.DiaphragmStorey[2] = 1;
        r.SeismicDisp[1][2] = c.dispX;
        r.SeismicDisp[3][2] = c.dispY;
        r.Directions[0].Count = r.Directions[1].Count = 1;
        r.Directions[0].Periods = {0, c.periodX};
        r.Directions[1].Periods = {0, c.periodY};
        EXPECT_EQ(virmon::PerformanceReportGateOpen(c.sdsPlusAo), c.open);
    }
    model::SeismicResults = model::SeismicResultsState{};
}

TEST(ReportWindowGate, EnlargedPushoverShowsItsThreeButtons) {
    testing_support::TempFolder settings;
    setenv("ZOV_SETTINGS_DIR", settings.File("").c_str(), 1);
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
    unsetenv("ZOV_SETTINGS_DIR");
}

}  // namespace
