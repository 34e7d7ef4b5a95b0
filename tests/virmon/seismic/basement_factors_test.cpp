// The rigid-basement analysis of a TBDY2018 demo whose upper part carries a
// share of the base shear in X and none in Y (zovdemo --basement-shares):
// the Rbot and Dbot section with both forms of the ratio text and the modal
// factors of the analysis, and the basement row of the storey mass table
// with the basement's own R and D.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/number_text.h"
#include "demo_report_fixture.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "virmon/seismic/seismic_report.h"
#include "virmon/seismic/seismic_values.h"

namespace virmon {
namespace {

using testing_report::FindLine;

class BasementFactors : public ::testing::Test {
protected:
    void SetUp() override {
        common::Language.EnglishFlag = 1;
        ASSERT_TRUE(testing_report::OpenDemoForReport(dir, {"--code", "TBDY2018", "--basement-shares", "--analysis", "modal"}));
        in = SeismicReportInputsOfProject();
        text = testing_report::ReportTexts(in);
    }
    void TearDown() override {
        rt::Files.CloseAll();
        common::Language = common::LanguageState{};
        SeismicValues = SeismicValueState{};
    }
    testing_support::TempFolder dir;
    SeismicReportInputs in;
    std::vector<std::string> text;
};

TEST_F(BasementFactors, TheUpperShareGivesTheFactorsAndTheModalAnalysisItsOwn) {
    const int head = FindLine(text, "    TBDY-2018 FINDING OF Rbot and Dbot FACTORS OF STRUCTURES   (TBDY 4.3.6.1)");
    ASSERT_GE(head, 0);
    const auto at = [&](int k) { return text[static_cast<std::size_t>(head + k)]; };
    EXPECT_EQ(at(5), "    X dir.  vxtop=Vtop/Vall=80.000/100.000=0.800,    Y dir.  vytop== 1.5");
    const auto n = [](double v) { return common::FormatNum(v, "####0.000"); };
    // X: vxtop 0.8, vxbot = 0.2 Rx / 1.5; Y: nothing above, vybot = Ry / 1.5.
    const double vxbot = 0.2 * in.Rx / 1.5, vx = 0.8 + vxbot;
    const double vybot = in.Ry / 1.5;
    EXPECT_EQ(at(6), "    vxbot=(1-vxtop)×Ra/1.5=" + n(vxbot) + ",    vybot=(1-vytop)×Ra/1.5=" + n(vybot));
    EXPECT_EQ(at(8), "    DbotX = (0.6 × vxtop × Dtop + vxbot × 1.5) / vx =" + n((0.6 * 0.8 * in.D + 1.5 * vxbot) / vx));
    EXPECT_EQ(at(9), "    DbotY = (0.6 × vytop × Dtop + vybot × 1.5) / vy =1.500");
    EXPECT_EQ(at(10), "    RbotX = Ra / vx =" + n(in.Rx / vx) + ",     RbotY = Ra / vy =1.500");
    ASSERT_EQ(in.AnalysisKind, 1);
    EXPECT_EQ(at(11), "    Modal analysis:   vustx=0, vusty=0 accepting");
    EXPECT_EQ(at(12), "    DbotX = (0.6 × vxtop × Dtop + vxbot × 1.5) / vx =1.600");
    EXPECT_EQ(at(13), "    DbotY = (0.6 × vytop × Dtop + vybot × 1.5) / vy =1.500");
    EXPECT_EQ(at(14), "    RbotX = Ra / vx =2.200,     RbotY = Ra / vy =2.100");
}

TEST_F(BasementFactors, TheBasementRowOfTheMassTableShowsTheBasementsRAndD) {
    const int head = FindLine(text, "    STORY MASS and RIGIDITY CENTER");
    ASSERT_GE(head, 0);
    const model::SeismicResultsState& s = model::SeismicResults;
    // Rows from the top down after five head lines: the last is row 1, the basement.
    const std::string basement = text[static_cast<std::size_t>(head + 5 + s.DiaphragmCount - 1)];
    ASSERT_LT(s.DiaphragmLevel[1], in.RigidBaseX + 0.5);
    EXPECT_NE(basement.find("¡ 2.5/2.4 ¡ 1.8/1.7 ¡"), std::string::npos) << basement;
    const std::string top = text[static_cast<std::size_t>(head + 5)];
    EXPECT_EQ(top.find("2.5/2.4"), std::string::npos) << top;
}

}  // namespace
}  // namespace virmon
