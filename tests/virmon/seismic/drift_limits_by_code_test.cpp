// The drift limits of the irregularity checks by seismic code, on demo
// projects: the limit line each code writes under the sub-heading and the
// limits handed to the storey drift table (TDY97's 0.0035, IRAN2018's two
// period ranges, the empty line of TDY2007).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/number_text.h"
#include "demo_report_fixture.h"
#include "platform/rt/filetable.h"
#include "virmon/seismic/seismic_report.h"
#include "virmon/seismic/seismic_values.h"

namespace virmon {
namespace {

using testing_report::FindLine;

class DriftLimitsByCode : public ::testing::Test {
protected:
    void SetUp() override { common::Language.EnglishFlag = 1; }
    void TearDown() override {
        rt::Files.CloseAll();
        common::Language = common::LanguageState{};
        SeismicValues = SeismicValueState{};
    }
    // The limit line: two lines after the sub-heading.
    std::string LimitLine(std::vector<std::string> extra) {
        EXPECT_TRUE(testing_report::OpenDemoForReport(dir, std::move(extra)));
        in = SeismicReportInputsOfProject();
        const std::vector<std::string> text = testing_report::ReportTexts(in);
        const int sub = FindLine(text, "    A1,B2  TYPE IRREGULARITIES");
        EXPECT_GE(sub, 0);
        rt::Files.CloseAll();
        return sub >= 0 ? text[static_cast<std::size_t>(sub) + 2] : std::string();
    }
    testing_support::TempFolder dir;
    SeismicReportInputs in;
};

TEST_F(DriftLimitsByCode, Tdy97ShowsTwoPercentOverRAndUsesTheSmaller) {
    const std::string line = LimitLine({"--code", "TDY97"});
    EXPECT_EQ(line, "    max(di/hi)=0.0035, 0.02/R =" + common::FormatNum(0.02 / in.Rx, "##.####"));
    EXPECT_FLOAT_EQ(ReportRun.Limits.LimitX, std::min(0.0035f, static_cast<float>(0.02 / in.Rx)));
    EXPECT_FLOAT_EQ(ReportRun.Limits.StabilityLimit, 0.12f);
    EXPECT_DOUBLE_EQ(ReportRun.Limits.FactorX, 1.0);
}

TEST_F(DriftLimitsByCode, Iran2018TakesItsLimitFromTheShorterPeriod) {
    // The demo's periods are short; its long-period variant has 1.2 s and 0.9 s.
    EXPECT_EQ(LimitLine({"--code", "IRAN2018"}).rfind("    ôm=0.7·R·ôw Ë 0.02·h T=", 0), 0u);
    EXPECT_EQ(ReportRun.Limits.LimitX, 0.02f);
    EXPECT_EQ(LimitLine({"--code", "IRAN2018", "--long-periods"}), "    ôm=0.7·R·ôw Ë 0.025·h T=0.9>0.7s");
    EXPECT_EQ(ReportRun.Limits.LimitY, 0.025f);
    EXPECT_FLOAT_EQ(ReportRun.Limits.StabilityLimit, std::min(1.25f / in.Rx, 0.25f));
}

TEST_F(DriftLimitsByCode, Tdy2007WritesAnEmptyLimitLine) {
    EXPECT_EQ(LimitLine({"--code", "TDY2007"}), "");
    EXPECT_FLOAT_EQ(ReportRun.Limits.LimitX, 0.02f);
    EXPECT_DOUBLE_EQ(ReportRun.Limits.FactorX, in.Rx);
}

}  // namespace
}  // namespace virmon
