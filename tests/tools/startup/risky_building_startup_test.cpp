// The risky-building report as the start-up runs it on the demo's existing
// building under the 2019 rules: the first start has no stored result, so it
// runs the whole report, whose member checks judge every storey and store
// the building's result in ".SMX" record 1; the next start reads that
// result back, shows it on the plan legend and does not run the report again.

#include <gtest/gtest.h>

#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "startup_fixture.h"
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

}  // namespace
}  // namespace virmon::test
