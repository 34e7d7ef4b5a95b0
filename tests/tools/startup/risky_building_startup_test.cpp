// The risky-building report as the start-up runs it on the demo's existing
// building under the 2019 rules: the first start has no stored result, so it
// runs the whole report, whose member checks judge every storey and store
// the building's result in ".SMX" record 1; the next start reads that
// result back, shows it on the plan legend and does not run the report again.
// Under the 2013 rules the start-up leaves the critical-storey box filled,
// and a choice in it runs the report again for that storey.

#include <gtest/gtest.h>

#include "model/project/project_model.h"
#include "model/project/project_save.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "startup_fixture.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_view.h"
#include "virmon/risk/risky_building_report.h"

namespace virmon::test {
namespace {

class RiskyBuildingStartup : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        s.riskyBuilding = s.infillWalls = true;
        s.seismicCode = demo::SeismicCodeByName("TBDY2018");
        return s;
    }
    void TearDown() override {
        RiskyReport = RiskyReportState{};
        RiskyResults = RiskyResultState{};
        StartupFixture::TearDown();
    }
    static int StoredResult() {
        model::VerticalRebarRecord r;
        rt::Get(model::VerticalRebarFileNo, 1, r);
        return r.Get(model::VerticalRebarRecord::RiskReportState);
    }
    gui::DialogResponder responder;
};

TEST_F(RiskyBuildingStartup, AWholeRunStoresTheResultAndTheNextStartReadsItBack) {
    RiskyResults = RiskyResultState{};
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(RiskyResults.Runs, 1);  // no stored result: the start-up ran the report
    const int result = RiskyResults.BuildingRiskResult;
    ASSERT_TRUE(result == 1 || result == 2) << "every storey's members were judged";
    EXPECT_EQ(RiskyReport.PassesWithoutVerdict, 0);
    EXPECT_EQ(StoredResult(), result);
    EXPECT_EQ(PlanView.RiskyBuildingResult, result);

    // The next start.
    window.reset();
    CloseViewerRun();
    ResetStates();
    Startup.ExeFolder = program;
    RiskyResults = RiskyResultState{};
    PlanView.RiskyBuildingResult = 0;
    ASSERT_EQ(Start(), StartOutcome::Started);
    EXPECT_EQ(Startup.RiskReportState, result);
    EXPECT_EQ(PlanView.RiskyBuildingResult, result);
    EXPECT_EQ(RiskyResults.Runs, 0);  // the stored result stands: no second report
}

class RiskyCriticalStoreyBox : public RiskyBuildingStartup {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = RiskyBuildingStartup::Spec();
        s.seismicCode = demo::SeismicCodeByName("TDY2007");
        return s;
    }
};

// The click on storey 2: the project's choice 2 (saved at level 2 with the
// project text), the box showing "Kritik Kat =2", and the report run again
// for storey 2, whose critical-storey line names the chosen storey; the
// report fills the box again, ready for the next choice.
TEST_F(RiskyCriticalStoreyBox, AChoiceInTheBoxRunsTheReportForThatStorey) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    ZovMain& w = *window;
    ASSERT_EQ(w.ComboKat.Tag(), "1");
    ASSERT_GE(w.ComboKat.ListCount(), 3);
    ASSERT_EQ(w.ComboKat.ListIndex(), 0);  // the demo stores no choice: "Auto"
    const int runs = RiskyResults.Runs;
    SaveState.ProjectModified = 0;
    w.ComboKat.SetListIndex(2);  // the click
    EXPECT_EQ(model::Model.Setting7_4, 2);
    EXPECT_EQ(SaveState.ProjectModified, 2);
    EXPECT_EQ(RiskyResults.Runs, runs + 1);
    EXPECT_EQ(RiskyReport.CriticalStorey, 2);
    EXPECT_EQ(w.ComboKat.Text(), "Kritik Kat =2");
    EXPECT_EQ(w.ComboKat.Tag(), "1");
    EXPECT_EQ(w.ComboKat.ListIndex(), 2);
    bool named = false;
    for (std::int32_t i = 0; i < w.ZovList1.ListCount(); ++i) {
        const std::string line = w.ZovList1.List(i);
        if (line.rfind("Kritik Kat no: 2 ", 0) == 0) named = line.find("   (Kritik kat seçilmiştir.)") != std::string::npos;
    }
    EXPECT_TRUE(named);
}

}  // namespace
}  // namespace virmon::test
