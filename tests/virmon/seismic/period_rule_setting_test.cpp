// The first period check of the viewer's seismic report on the demo with the
// long periods (TX 1.2 s, TY 0.9 s, T1x 0.5 s, T1y 1.1 s, Hn 14 m) under
// TDY2007: the empirical period rule comes from the named setting
// "EmpiricalPeriodRule" (10 when nothing is stored), which an engineer may
// store in the settings store; each of its ranges selects its rule. And a
// finite-element project with a ".TP2" file takes that file's values and
// the first block's periods.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "demo_report_fixture.h"
#include "model/project/working_folder.h"
#include "model/results/block_seismic_loads.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "support/temp_folder.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_report.h"
#include "virmon/seismic/seismic_values.h"
#include "support/environment.h"

namespace virmon {
namespace {

using testing_report::FindLine;

class PeriodRuleSetting : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", store.File("store").c_str());
        common::Language.EnglishFlag = 1;
        ReportRun = SeismicReportRun{};
    }
    void TearDown() override {
        rt::Files.CloseAll();
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        LoadSeismicValues();
        ReportRun = SeismicReportRun{};
        model::FeaBlocks = model::FeaBlockState{};
        common::Language = common::LanguageState{};
        testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
    }
    testing_support::TempFolder store;
};

TEST_F(PeriodRuleSetting, EachRangeOfTheStoredRuleTakesItsRule) {
    const struct {
        const char* stored;  // nullptr: no key
        const char* rule;    // the rule's first line, nullptr: no section
        double tx1, ty1;
    } cases[] = {
        // Wall rule: no factor under TDY2007; T1x = 0.5 at most 1.0 leaves
        // Tx1 as it was (0); T1y = 1.1 above 1.0: 1.3 x 1.1 = 1.43 is not
        // below TY = 0.9, so Ty1 = 0.9.
        {nullptr, "    Hn= 14.00m   \xE4" "Atx=", 0, 0.9},
        {"19", "    Hn= 14.00m   \xE4" "Atx=", 0, 0.9},
        // Storey-count rule (20 to below 40): N = 14 > 13; T1x 0.5 < TX 1.2
        // gives Tx1 = 0.5; T1y 1.1 > TY 0.9 gives Ty1 = 0.9.
        {"20", "    N= 14.00 > 13", 0.5, 0.9},
        {"39", "    N= 14.00 > 13", 0.5, 0.9},
        // Height rule (40 and above), factor 1 outside TBDY2018: Tx1 = 0.5,
        // Ty1 = TY = 0.9 as 1.1 is not below 0.9.
        {"40", "    Hn= 14.00m", 0.5, 0.9},
        // Below 10: no section.
        {"9", nullptr, 0, 0},
    };
    for (const auto& c : cases) {
        const std::string what = c.stored ? c.stored : "default";
        SCOPED_TRACE(what);
        if (c.stored) rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "EmpiricalPeriodRule", c.stored);
        else rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection, "EmpiricalPeriodRule");
        model::LoadNamedSettingsFromStore();
        testing_support::TempFolder dir;
        ASSERT_TRUE(testing_report::OpenDemoForReport(dir, {"--code", "TDY2007", "--long-periods"}));
        const SeismicReportInputs in = SeismicReportInputsOfProject();
        ASSERT_NE(in.SeismicCodeValue, 3);
        ASSERT_NE(in.SeismicCodeValue, 6);
        ReportRun = SeismicReportRun{};
        const std::vector<std::string> text = testing_report::ReportTexts(in);
        const int head = FindLine(text, "    SEISMIC CODE  1. PERIOD CHECK");
        if (c.rule == nullptr) {
            EXPECT_LT(head, 0);
            rt::Files.CloseAll();
            continue;
        }
        ASSERT_GE(head, 0);
        const std::string first = text[static_cast<std::size_t>(head) + 1];
        EXPECT_EQ(first.rfind(c.rule, 0), 0u) << first;
        if (std::string(c.rule) == "    Hn= 14.00m") {
            EXPECT_EQ(first, c.rule);
            EXPECT_EQ(text[static_cast<std::size_t>(head) + 2], "                0.75");
        }
        EXPECT_NEAR(ReportRun.Tx1, c.tx1, 1e-9);
        EXPECT_NEAR(ReportRun.Ty1, c.ty1, 1e-9);
        rt::Files.CloseAll();
    }
}

// Finite-element results with a ".TP2" beside the ".TP1": the check reads
// ".TP2" (T1x 0.5, T1y 0.6, areas 1.5 and 2.5, Ct 0.05 and 0.06, Hn 20 m)
// and TX, TY are the first block's 0.8 and 0.9 s. TBDY2018, wall rule:
// 1.4 x 0.5 = 0.7 < 0.8 gives Tx1 = 0.7; 1.4 x 0.6 = 0.84 < 0.9 gives
// Ty1 = 0.84.
TEST_F(PeriodRuleSetting, FiniteElementResultsReadTheSecondPeriodFile) {
    testing_support::TempFolder dir;
    ASSERT_TRUE(testing_report::OpenDemoForReport(dir, {"--code", "TBDY2018", "--fea-blocks", "--fea-option"}));
    testing_support::WriteFile(model::Paths.ProjectBasePath + ".TP2", "0.3,0.4,0.5,0.6\r\n1.5,2.5,0.05,0.06,20\r\n\r\n\r\n0\r\n");
    model::FeaBlocks.FeaBlockPeriod[1][1] = 0.8f;
    model::FeaBlocks.FeaBlockPeriod[1][2] = 0.9f;
    SeismicReportInputs in = SeismicReportInputsOfProject();
    ASSERT_EQ(in.FiniteElementMode, 1);
    ASSERT_EQ(in.NewCodeFlag, 1);
    in.StructuralSystem = 1;  // not a wall system
    in.PeriodRule = 10;
    ReportLineList out;
    ReportSpectrum(out, in);
    ReportLineList check;
    ReportFirstPeriod(check, in);
    std::vector<std::string> text;
    for (const auto& line : check.lines) text.push_back(line.first);
    ASSERT_GE(text.size(), 7u);
    EXPECT_EQ(text[1], "    Hn= 20.00m   \xE4" "Atx=  1.500 >>  Ctx=  0.050     \xE4" "Aty=  2.500 >>  Cty=  0.060");
    EXPECT_EQ(text[2], "    Hn=20.0m      Ctx=0.05   Cty=0.06");
    EXPECT_NE(text[4].find("    T1x=Ctx . Hn =  0.500 s., Tx=  0.800 s. > 1.4 x 0.5 s. >> Tx1=0.7 s. "), std::string::npos) << text[4];
    EXPECT_NE(text[6].find("    T1y=Cty . Hn =  0.600 s., Ty=  0.900 s. > 1.4 x 0.6 s. >> Ty1=0.84 s. "), std::string::npos) << text[6];
    EXPECT_NEAR(ReportRun.Tx1, 0.7, 1e-6);
    EXPECT_NEAR(ReportRun.Ty1, 0.84, 1e-6);
}

}  // namespace
}  // namespace virmon
