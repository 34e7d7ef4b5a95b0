// The behaviour factors of the structural system before an arrangement
// lowered them are project values (header values 8.6 and 8.7): a demo
// project that holds them gives them to the seismic report and to the
// arrangement dialog, and an arrangement leaves them in the project text the
// viewer writes, for the report after the new analysis.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/project/base_behaviour_factors.h"
#include "model/project/project_model.h"
#include "model/project/project_text.h"
#include "model/project/working_folder.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/seismic/behaviour_arrangement.h"
#include "virmon/seismic/behaviour_factor_window.h"
#include "virmon/seismic/seismic_report.h"

namespace virmon::test {
namespace {

class BaseBehaviourFactors : public StartupFixture, public ::testing::WithParamInterface<const char*> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.headerValues = GetParam();
        return s;
    }
};

TEST_P(BaseBehaviourFactors, TheReportAndTheDialogTakeTheProjectsValues) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const bool given = std::string(GetParam()).empty() == false;
    const double x = given ? 8 : 0, y = given ? 7 : 0;
    const SeismicReportInputs in = SeismicReportInputsOfProject();
    EXPECT_DOUBLE_EQ(in.BaseRx, x);
    EXPECT_DOUBLE_EQ(in.BaseRy, y);
    const ArrangementInputs a = ArrangementInputsOfProject();
    EXPECT_DOUBLE_EQ(a.BaseRx, x);
    EXPECT_DOUBLE_EQ(a.BaseRy, y);
}

TEST_P(BaseBehaviourFactors, AnArrangementLeavesThemInTheProjectText) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ArrangementResult r;
    r.Rx = 6;
    r.Ry = 5;
    r.BaseRx = 8.5;
    r.BaseRy = 7.5;
    r.SystemClass = model::Model.Setting10_7;
    StoreArrangement(r, std::vector<ArrangementTarget>{}, false);
    const std::string path = model::Paths.ProjectPath;
    model::WriteProjectText(path);
    model::ResetProjectModel();
    model::ReadProjectTextFile(path);
    EXPECT_DOUBLE_EQ(model::BaseBehaviourFactorX(model::Model), 8.5);
    EXPECT_DOUBLE_EQ(model::BaseBehaviourFactorY(model::Model), 7.5);
    EXPECT_FLOAT_EQ(model::Model.BehaviourFactorX, 6);
}

INSTANTIATE_TEST_SUITE_P(Values, BaseBehaviourFactors, ::testing::Values("", "8.6=8 8.7=7"));

}  // namespace
}  // namespace virmon::test
