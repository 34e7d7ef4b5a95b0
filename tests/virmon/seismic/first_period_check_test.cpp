// The first natural period check of the seismic report on the demo project
// whose analysis periods exceed the code's empirical ones in X and not in Y
// (zovdemo --long-periods): each rule and each limit text, and the periods
// Tx1, Ty1 it leaves for the later sections.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "demo_report_fixture.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "virmon/seismic/seismic_report.h"
#include "virmon/seismic/seismic_values.h"

namespace virmon {
namespace {

using namespace ::model;

struct PeriodCase {
    const char* name;
    const char* code;  // the demo's seismic code
    float rule;       // period rule number
    float zone;       // zone coefficient
    int structuralSystem;
    std::vector<std::string> lines;  // the section after its heading
    double tx1, ty1;
};

class FirstPeriodCheck : public ::testing::TestWithParam<PeriodCase> {
protected:
    void SetUp() override {
        common::Language.EnglishFlag = 1;
        ASSERT_TRUE(testing_report::OpenDemoForReport(dir, {"--long-periods", "--code", GetParam().code}));
    }
    void TearDown() override {
        rt::Files.CloseAll();
        common::Language = common::LanguageState{};
        SeismicValues = SeismicValueState{};
    }
    testing_support::TempFolder dir;
};

const std::string Heading = "    SEISMIC CODE  1. PERIOD CHECK";

TEST_P(FirstPeriodCheck, WritesItsRuleAndSettlesThePeriods) {
    const PeriodCase& c = GetParam();
    SeismicValues.PeriodRule = c.rule;
    Model.ZoneCoefficient = c.zone;
    Model.Setting10_7 = c.structuralSystem;
    const std::vector<std::string> text = testing_report::ReportTexts(SeismicReportInputsOfProject());
    const auto head = std::find(text.begin(), text.end(), Heading);
    if (c.lines.empty()) {
        EXPECT_EQ(head, text.end());
        return;
    }
    ASSERT_NE(head, text.end());
    ASSERT_GE(text.end() - head, static_cast<long>(c.lines.size()) + 2);
    for (std::size_t k = 0; k < c.lines.size(); ++k) EXPECT_EQ(head[static_cast<long>(k) + 1], c.lines[k]) << k;
    EXPECT_EQ(head[static_cast<long>(c.lines.size()) + 1], "");
    EXPECT_DOUBLE_EQ(ReportRun.Tx1, c.tx1);
    EXPECT_DOUBLE_EQ(ReportRun.Ty1, c.ty1);
}

const std::string WallLine = "    Hn= 14.00m   äAtx=  0.000 >>  Ctx=  0.070     äAty=  0.000 >>  Cty=  0.070";
const std::string Exp = "                3/4";

INSTANTIATE_TEST_SUITE_P(
    Rules, FirstPeriodCheck,
    ::testing::Values(
        // Wall rule of the older codes: 1.0 s decides; X is not above it, Y is.
        PeriodCase{"tdy2007_wall", "TDY2007", 10, 0.4f, 1,
                   {WallLine, Exp, "    T1x=Ctx . Hn =  0.500 s. < 1.0,  Tx=  1.200 s.  ò", Exp,
                    "    T1y=Cty . Hn =  1.100 s. > 1.0,  Ty=  0.900 s. < 1.3 x   1.100 s. >> Ty1=  0.900 s.  ò"},
                   0, 0.9},
        // UBC97 takes the wall rule whatever the rule number; a zone of exactly
        // 0.15 takes 1.3, above it 1.4. X is limited, Y is not.
        PeriodCase{"ubc97_zone_015", "UBC97", 30, 0.15f, 1,
                   {WallLine, Exp, "    T1x=Ctx . Hn =  0.500 s., Tx=  1.200 s. > 1.3 x 0.5 s. >> Tx1=0.65 s.  ò", Exp,
                    "    T1y=Cty . Hn =  1.100 s., Ty=  0.900 s. < 1.3 x 1.1 s. >> Ty1=0.9 s.  ò"},
                   0.65, 0.9},
        PeriodCase{"ubc97_zone_016", "UBC97", 10, 0.16f, 1,
                   {WallLine, Exp, "    T1x=Ctx . Hn =  0.500 s., Tx=  1.200 s. > 1.4 x 0.5 s. >> Tx1=0.7 s.  ò", Exp,
                    "    T1y=Cty . Hn =  1.100 s., Ty=  0.900 s. < 1.4 x 1.1 s. >> Ty1=0.9 s.  ò"},
                   0.7, 0.9},
        // The new codes add the second Hn line, except for a wall system
        // under TBDY2018, which gets the wall heading instead.
        PeriodCase{"tbdy2018_wall_system", "TBDY2018", 10, 0.4f, 2,
                   {"    Earthquake Effects of all structures carried by shear walls    Ct=0.1 / (At)½", WallLine, Exp,
                    "    T1x=Ctx . Hn =  0.500 s., Tx=  1.200 s. > 1.4 x 0.5 s. >> Tx1=0.7 s.  ò", Exp,
                    "    T1y=Cty . Hn =  1.100 s., Ty=  0.900 s. < 1.4 x 1.1 s. >> Ty1=0.9 s.  ò"},
                   0.7, 0.9},
        PeriodCase{"tbdy2018_frame", "TBDY2018", 10, 0.4f, 1,
                   {WallLine, "    Hn=14.0m      Ctx=0.07   Cty=0.07", Exp,
                    "    T1x=Ctx . Hn =  0.500 s., Tx=  1.200 s. > 1.4 x 0.5 s. >> Tx1=0.7 s.  ò", Exp,
                    "    T1y=Cty . Hn =  1.100 s., Ty=  0.900 s. < 1.4 x 1.1 s. >> Ty1=0.9 s.  ò"},
                   0.7, 0.9},
        // Height rule: TBDY2018 from rule 20 on with 1.25; the text reads
        // " s. < " whichever way the comparison goes.
        PeriodCase{"tbdy2018_height", "TBDY2018", 25, 0.4f, 1,
                   {"    Hn= 14.00m", "                0.75",
                    "    T1x=0.07 . Hn =  0.500 s., Tx=  1.200 s. < 1.25 x 0.5 s. >> Tx1=0.625 s.  ò",
                    "                0.75",
                    "    T1y=0.07 . Hn =  1.100 s., Ty=  0.900 s. < 1.25 x 1.1 s. >> Ty1=0.9 s.  ò"},
                   0.625, 0.9},
        PeriodCase{"tdy2007_height", "TDY2007", 40, 0.4f, 1,
                   {"    Hn= 14.00m", "                0.75",
                    "    T1x=0.07 . Hn =  0.500 s., Tx=  1.200 s. < 1 x 0.5 s. >> Tx1=0.5 s.  ò",
                    "                0.75",
                    "    T1y=0.07 . Hn =  1.100 s., Ty=  0.900 s. < 1 x 1.1 s. >> Ty1=0.9 s.  ò"},
                   0.5, 0.9},
        // Storey-count rule: N = 14 is above 13.
        PeriodCase{"tdy2007_storeys", "TDY2007", 20, 0.4f, 1,
                   {"    N= 14.00 > 13", "    T1x = 0.1 N =  0.500 s. < Tx=  1.200 s. >> Tx1=  0.500 s.  ò",
                    "    T1y = 0.1 N =  1.100 s. > Ty=  0.900 s.  ò"},
                   0.5, 0.9},
        // Not written: a rule number below 10, or TDY75.
        PeriodCase{"rule_below_10", "TDY2007", 5, 0.4f, 1, {}, 0, 0},
        PeriodCase{"tdy75", "TDY75", 10, 0.4f, 1, {}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace virmon
