// The irregularity advice of the report summary on the demo project of
// three bays each way, whose basement storey is walled all round and whose
// upper storeys have shear walls in their first bays only (more than five
// times less wall in both directions): with the seismic loads taken from
// the foundation the advice points at the basement storey as the seismic
// base.

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/language_state.h"
#include "demo_report_fixture.h"
#include "model/project/project_model.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "support/golden_file.h"
#include "virmon/seismic/seismic_report.h"
#include "virmon/seismic/seismic_values.h"

namespace virmon {
namespace {

using namespace ::model;

class IrregularityAdviceDemo : public ::testing::Test {
protected:
    void SetUp() override {
        common::Language.EnglishFlag = 1;
        ASSERT_TRUE(testing_report::OpenDemoForReport(dir, {"--code", "TDY2007", "--bays-y", "3"}));
        ReportRun = SeismicReportRun{};
        ReportRun.SummaryMode = 1;
    }
    void TearDown() override {
        rt::Files.CloseAll();
        common::Language = common::LanguageState{};
        SeismicValues = SeismicValueState{};
        ReportRun = SeismicReportRun{};
    }
    std::string Advice(const SeismicReportInputs& in) {
        const std::string path = dir.File("A.DRP");
        rt::Open(SummaryFileNumber, path, rt::OpenMode::Output);
        IrregularityAdvice(in, 1.0, 0, 0, 0, 0, 0);
        rt::Close(SummaryFileNumber);
        return testing_support::ReadFile(path);
    }
    testing_support::TempFolder dir;
};

TEST_F(IrregularityAdviceDemo, AStiffBasementIsNamedOnlyWithoutASeismicBase) {
    SeismicReportInputs in = SeismicReportInputsOfProject();
    ASSERT_GT(in.RigidBaseX, 0);
    // The project already takes the basement as the seismic base: no advice.
    EXPECT_EQ(Advice(in), "");
    in.RigidBaseX = in.RigidBaseY = 0;
    EXPECT_EQ(Advice(in), "WARNING: 1 story basement walls are\r\nin both directions. Check effective\r\n " +
                              rt::LTrim(rt::Str(in.StoreyLevel[1])) + "   m seismic height \r\n");
}

}  // namespace
}  // namespace virmon
