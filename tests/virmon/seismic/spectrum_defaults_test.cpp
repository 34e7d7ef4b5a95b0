// The code spectrum table of the seismic report keeps the corner periods
// and defaults it sets in the project model for the rest of the run, on
// demo projects: TDY's corners from an empty TB, UBC97's corners from Cv
// and Ca, EUROCODE's behaviour factor when the project gives none.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "demo_report_fixture.h"
#include "model/project/project_model.h"
#include "platform/rt/filetable.h"
#include "virmon/seismic/seismic_report.h"
#include "virmon/seismic/seismic_values.h"

namespace virmon {
namespace {

using namespace ::model;

class SpectrumDefaults : public ::testing::Test {
protected:
    void SetUp() override { common::Language.EnglishFlag = 1; }
    void TearDown() override {
        rt::Files.CloseAll();
        common::Language = common::LanguageState{};
        SeismicValues = SeismicValueState{};
    }
    testing_support::TempFolder dir;
};

TEST_F(SpectrumDefaults, TheTableKeepsItsCornersAndDefaultsInTheModel) {
    {
        ASSERT_TRUE(testing_report::OpenDemoForReport(dir, {"--code", "TDY2007"}));
        Model.SpectrumPeriodA = 0;
        Model.SpectrumPeriodB = 0;
        testing_report::ReportTexts(SeismicReportInputsOfProject());
        EXPECT_FLOAT_EQ(Model.SpectrumPeriodA, 0.15f);
        EXPECT_DOUBLE_EQ(Model.SpectrumPeriodB, 0.4f);
        rt::Files.CloseAll();
    }
    {
        ASSERT_TRUE(testing_report::OpenDemoForReport(dir, {"--code", "UBC97"}));
        ASSERT_GT(Model.ZoneCoefficientCa, 0);
        const double cv = Model.ZoneCoefficient, ca = Model.ZoneCoefficientCa;
        testing_report::ReportTexts(SeismicReportInputsOfProject());
        const float tb = static_cast<float>(cv / (2.5 * ca));
        EXPECT_DOUBLE_EQ(Model.SpectrumPeriodB, tb);
        EXPECT_FLOAT_EQ(Model.SpectrumPeriodA, 0.2f * tb);
        rt::Files.CloseAll();
    }
    {
        ASSERT_TRUE(testing_report::OpenDemoForReport(dir, {"--code", "EUROCODE"}));
        Model.BehaviourFactorX = 0;
        testing_report::ReportTexts(SeismicReportInputsOfProject());
        EXPECT_FLOAT_EQ(Model.BehaviourFactorX, 5.0f);
    }
}

}  // namespace
}  // namespace virmon
