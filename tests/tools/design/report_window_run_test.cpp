// The design run started from the report window (its re-design marker set)
// on the demo with wall panels: the column pass runs, but the panel design
// and the joint shear check of a whole-building run do not.

#include "model/project/project_model.h"
#include "platform/gui/dialogs.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/check_pass_times.h"
#include "virmon/design/design_services.h"
#include "virmon/design/panel_run.h"

namespace virmon::test {
namespace {

class ReportWindowRun : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.panelWalls = true;
        return s;
    }
    void TearDown() override {
        DesignRuns.ReportRedesignMarker = 0;
        StartupFixture::TearDown();
    }
    gui::DialogResponder responder;
};

TEST_F(ReportWindowRun, SkipsThePanelsAndTheJointCheck) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    // High ductility and a ground acceleration above 0.01: the joint check belongs to the run.
    ASSERT_EQ(model::Model.HighDuctility, 1.0f);
    ASSERT_GT(DesignSettings.GroundAccelerationCoefficient, 0.01);
    // The whole-building column run: panels designed, joints checked.
    DesignRuns.RedesignMask = 4;
    DesignRuns.ReportRedesignMarker = 0;
    PanelRunWork = PanelRunState{};
    double joint = CheckTimes.JointShear;
    DesignBuilding(0);
    ASSERT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    EXPECT_GT(PanelRunWork.DesignedPanels, 0);
    EXPECT_GT(CheckTimes.JointShear, joint);
    // From the report window, with column 1 marked: neither.
    DesignRuns.ReportRedesignMarker = 1;
    DesignRuns.ColumnRedesignMark[1] = 1;
    PanelRunWork = PanelRunState{};
    joint = CheckTimes.JointShear;
    DesignBuilding(0);
    ASSERT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    EXPECT_EQ(PanelRunWork.DesignedPanels, 0);
    EXPECT_EQ(CheckTimes.JointShear, joint);
    DesignRuns.ColumnRedesignMark[1] = 0;
}

}  // namespace
}  // namespace virmon::test
