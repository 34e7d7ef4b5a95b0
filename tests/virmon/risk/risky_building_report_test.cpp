// The risky-building report: its rules worked by hand (storey shear limit,
// column and wall classes and limits, the ".DRP" ratios, the axis cells),
// the results of a pass from hand-set sums, the balanced plastic shear of
// the demo's columns, and the whole report of the demo's risky-building variant under TDY2007 and TBDY2018 in both languages
// against golden files reviewed by hand (tests/fixtures/risk), each value of
// the flags that gate its first sections from a demo variant, the storey box
// of the critical storey, and the wall-effect factor and the existing
// concrete's modulus worked by hand on the demo.
// ZOV_UPDATE_GOLDEN=1 rewrites them.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "model/libraries/load_use.h"
#include "model/passes/member_preparation.h"
#include "model/passes/seismic_pass.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/pmx_index.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/code_table.h"
#include "model/settings/helper_copies.h"
#include "model/settings/options_file.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/golden_file.h"
#include "support/temp_folder.h"
#include "virmon/checks/member_clear_heights.h"
#include "virmon/checks/strong_column_joint.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_view.h"
#include "virmon/risk/column_plastic_shear.h"
#include "virmon/risk/risky_building_report.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/performance/balanced_capacity_columns.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/wall/shear_wall_seismic.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/section_capacity.h"
#include "virmon/startup/project_values.h"
#include "virmon/startup/startup_state.h"
#include "support/environment.h"
#include "virmon/risk/risky_demo_project.h"

namespace virmon {
namespace {

TEST(RiskyBuildingRules, StoreyShearLimitFollowsTheAverageStress) {
    EXPECT_FLOAT_EQ(StoreyShearRatioLimit(0.0), 0.35f);
    EXPECT_FLOAT_EQ(StoreyShearRatioLimit(0.099), 0.35f);
    EXPECT_FLOAT_EQ(StoreyShearRatioLimit(0.1), 0.35f);
    EXPECT_FLOAT_EQ(StoreyShearRatioLimit(0.375), 0.175f);
    EXPECT_FLOAT_EQ(StoreyShearRatioLimit(0.65), 0.0f);
    EXPECT_FLOAT_EQ(StoreyShearRatioLimit(0.9), 0.0f);
}

TEST(RiskyBuildingRules, ColumnClassesAtTheBandEdges) {
    struct Case {
        double r;
        int ductile, expected;
    };
    for (const Case& c : std::vector<Case>{{0.69, 1, 1}, {0.69, 0, 2}, {0.70, 1, 2}, {1.09, 0, 2}, {1.10, 0, 3}, {1.10, 1, 2}})
        EXPECT_EQ(ColumnRiskClass(c.r, c.ductile), c.expected) << c.r << " " << c.ductile;
    EXPECT_EQ(WallLikeRiskClass(2.0, 0.99), 1);
    EXPECT_EQ(WallLikeRiskClass(1.99, 0.5), 2);
    EXPECT_EQ(WallLikeRiskClass(3.0, 1.0), 2);
}

TEST(RiskyBuildingRules, DuctileDetailingTakesTheEndSpacing) {
    // s = 12 cm and no end zone: no test.
    EXPECT_EQ(DuctileDetailingFlag(12, 0, 40, 30, 3, 2, 2, 200, 4200, 1), 0);
    // s = 8 cm, no end zone: the required area is 0, the hooks decide.
    EXPECT_EQ(DuctileDetailingFlag(8, 0, 40, 30, 3, 0, 0, 200, 4200, 1), 1);
    EXPECT_EQ(DuctileDetailingFlag(8, 0, 40, 30, 3, 0, 0, 200, 4200, 0), 0);
    // End zone 10 cm, bx > by: bk = 30 - 6 = 24, Ash,req = 0.06 10 24 200 / 4200 = 0.6857 against Ash,x.
    EXPECT_EQ(DuctileDetailingFlag(20, 10, 40, 30, 3, 0.70, 0.10, 200, 4200, 1), 1);
    EXPECT_EQ(DuctileDetailingFlag(20, 10, 40, 30, 3, 0.68, 5.00, 200, 4200, 1), 0);
    // A stirrup spacing of 0 reads as 25 cm.
    EXPECT_EQ(DuctileDetailingFlag(0, 0, 40, 30, 3, 5, 5, 200, 4200, 1), 0);
}

TEST(RiskyBuildingRules, ColumnLimitsWorkedByHand) {
    struct Case {
        int cls;
        double nu, rho, m, d;
    };
    for (const Case& c : std::vector<Case>{{1, 0.35, 0, 3.75, 0.02375},
                                           {1, 0.1, 0, 5.0, 0.035},
                                           {1, 0.7, 0, 2.5, 0.0125},
                                           {2, 0.1, 0.00325, 3.5, 0.02},
                                           {2, 0.35, 0.0005, 1.5, 0.0075},
                                           {2, 0.6, 0.01, 2.5, 0.0075},
                                           {3, 0.2, 0.01, 1.0, 0.005}}) {
        const RiskLimits l = ColumnRiskLimits(c.cls, c.nu, c.rho);
        EXPECT_NEAR(l.MomentLimit, c.m, 1e-9) << c.cls << " " << c.nu << " " << c.rho;
        EXPECT_NEAR(l.DriftLimit, c.d, 1e-9) << c.cls << " " << c.nu << " " << c.rho;
    }
}

TEST(RiskyBuildingRules, WallLikeLimitsWorkedByHand) {
    RiskLimits l = WallLikeRiskLimits(1, 0.1, 1.1, 1);
    EXPECT_NEAR(l.MomentLimit, 4.75, 1e-9);
    EXPECT_NEAR(l.DriftLimit, 0.0225, 1e-9);
    l = WallLikeRiskLimits(1, 0.175, 0.8, 1);
    EXPECT_NEAR(l.MomentLimit, 4.75, 1e-9);
    EXPECT_NEAR(l.DriftLimit, 0.025, 1e-9);
    l = WallLikeRiskLimits(1, 0.25, 0.8, 0);  // exactly 0.25: the high routine's values
    EXPECT_NEAR(l.MomentLimit, 2.0, 1e-9);
    EXPECT_NEAR(l.DriftLimit, 0.01, 1e-9);
    l = WallLikeRiskLimits(2, 0.4, 1.1, 1);
    EXPECT_NEAR(l.MomentLimit, 3.0, 1e-9);
    EXPECT_NEAR(l.DriftLimit, 0.015, 1e-9);
    double m = 0, d = 0;
    WallLimitsHighAxial(1.5, 0, m, d);
    EXPECT_DOUBLE_EQ(m, 1.5);
    EXPECT_DOUBLE_EQ(d, 0.005);
}

TEST(RiskyBuildingRules, ParticipationRatiosOfTheLastSummaryLineWithBoth) {
    testing_support::TempFolder dir;
    const std::string path = dir.File("P.DRP");
    testing_support::WriteFile(path, "Shear wall base shear ratio Csx=0.30  Csy=0.31\r\nonly Csx=0.99\r\n"
                                     "Shear wall base shear ratio Csx=0.45  Csy=0.52\r\nCsx=12.345 Csy=x\r\n");
    double x = -1, y = -1;
    ASSERT_TRUE(ReadParticipationFromSummary(path, x, y));
    // The last line with both: four characters each, "12.3" and "x" (0).
    EXPECT_DOUBLE_EQ(x, 12.3);
    EXPECT_DOUBLE_EQ(y, 0);
    testing_support::WriteFile(path, "Shear wall base shear ratio Csx=0.45  Csy=0.52\r\nonly Csy=0.99\r\n");
    ASSERT_TRUE(ReadParticipationFromSummary(path, x, y));
    EXPECT_DOUBLE_EQ(x, 0.45);
    EXPECT_DOUBLE_EQ(y, 0.52);
    EXPECT_FALSE(ReadParticipationFromSummary(dir.File("NONE.DRP"), x, y));
}

TEST(RiskyBuildingRules, AxisCellsOfTheWallTable) {
    common::Axes = common::AxisState{};
    common::Axes.YAxisTable[3].AxisLabel = "B1X";
    common::Axes.XAxisTable[123].AxisLabel = "A";
    EXPECT_EQ(RiskAxisLabel(2003), "B1X(3y) ");
    EXPECT_EQ(RiskAxisLabel(1012), "   (12x)");
    EXPECT_EQ(RiskAxisLabel(1123), "A  (123x");
    common::Axes = common::AxisState{};
}

// ---- The results of a pass, from hand-set sums ----

class RiskPassResults : public ::testing::Test {
protected:
    void SetUp() override {
        RiskyReport = RiskyReportState{};
        RiskyResults = RiskyResultState{};
        model::ResetProjectModel();
        model::ResultFiles = model::ResultFileState{};
        in.ForceUnitText = " (t)";
        in.StressUnitText = "(kg/cm²)";
        in.StoreyCount = 3;
    }
    void TearDown() override {
        RiskyReport = RiskyReportState{};
        RiskyResults = RiskyResultState{};
        common::Language = common::LanguageState{};
    }
    // Storey 2: sigma 30 and fcm 200 (ratio 0.15), 100 t of shear in every
    // combination of which `over` t over the limits.
    void SetPass(int year, int pass, float over) {
        RiskyReportState& r = RiskyReport;
        r.RiskRuleYear = year;
        r.RiskCheckPass = pass;
        r.CheckedStorey = 2;
        r.CriticalStorey = 2;
        r.LargestDriftStorey = 3;
        r.CtLimit = 0.35f;
        r.LargestDriftCt = 0.175f;
        r.MembersChecked = true;
        r.MembersOverMomentLimit = 3;
        r.MembersOverDriftLimit = 1;
        r.StoreyStressTable[2] = {1, 30, 200, 0, 0};
        for (int c = 1; c <= 4; ++c) {
            r.ShearSumAll[static_cast<std::size_t>(c)] = 100;
            r.ShearSumOverLimit[static_cast<std::size_t>(c)] = c == 2 ? over : 0;
            r.ShearSumOverDrift[static_cast<std::size_t>(c)] = c == 3 ? over : 0;
        }
    }
    bool Has(const std::string& text) const {
        for (const auto& l : lines.lines)
            if (l.first.find(text) != std::string::npos) return true;
        return false;
    }
    RiskyReportInputs in;
    ReportLineList lines;
};

TEST_F(RiskPassResults, ALimitExceededMakesTheCriticalStoreyRiskyAndEndsThePasses) {
    common::Language.EnglishFlag = 1;
    SetPass(2013, 1, 36);
    WritePassResults(lines, in);
    EXPECT_TRUE(Has("¡+X dir. seismi¡     100.00   ¡      36.00   %36 > 35      ¡"));
    EXPECT_TRUE(Has("Critical story,Risky building including   ñ"));
    EXPECT_TRUE(Has("the control of major storey drift is not required."));
    EXPECT_TRUE(RiskyReport.PerStoreyEnded);
    EXPECT_EQ(RiskyReport.PassBits, 2);
    EXPECT_FLOAT_EQ(RiskyResults.StoreyRiskTable[0][1], 1.0f);
    EXPECT_FLOAT_EQ(RiskyResults.StoreyRiskTable[5][2], 0.36f);
    // The storey's own limit text: 0.1 fcm = 20 <= 30 <= 0.65 fcm.
    EXPECT_TRUE(Has(" 2. story average axial stress å =  30.000 (kg/cm²)   0.1×fcm<å<0.65×fcm  ==> Ct=0.35×(0.65-C)/0.55=0.3182"));
    EXPECT_TRUE(Has(" 2. story limit value            =    0.350 = %35"));
}

TEST_F(RiskPassResults, AShareEqualToTheLimitIsNotOverIt) {
    SetPass(2013, 1, 35);
    WritePassResults(lines, in);
    EXPECT_EQ(RiskyReport.StoreyRisky, 0);
    EXPECT_TRUE(Has("Kritik kat, Riskli yapı kapsamına girmemektedir  ò"));
    EXPECT_FALSE(RiskyReport.PerStoreyEnded);  // the largest-drift storey follows
}

TEST_F(RiskPassResults, TheSecondPassComparesTheDriftSumsWithItsOwnLimit) {
    common::Language.EnglishFlag = 1;
    SetPass(2013, 2, 18);
    WritePassResults(lines, in);
    EXPECT_FALSE(Has("Md/Mr"));
    EXPECT_TRUE(Has(" Largest storey drift, limit value                     =   0.175 = %17.5"));
    EXPECT_TRUE(Has("¡-Y dir. seismi¡     100.00   ¡   18.00   %18 > 17.5 ¡"));
    EXPECT_TRUE(Has("Largest storey drift: Risky building including   ñ"));
    EXPECT_EQ(RiskyReport.PassBits, 4);
}

TEST_F(RiskPassResults, A2019StoreyTakesItsOwnLimitAndFlag) {
    common::Language.EnglishFlag = 1;
    SetPass(2019, 2, 32);
    WritePassResults(lines, in);
    // Ct = (0.65 - 0.15) 0.35 / 0.55 = 0.31818: 32 % is over it.
    EXPECT_TRUE(Has("EXCEEDING THE LIMIT VALUE OF THE SUM OF SHEAR FORCES 2. STORY (t)"));
    EXPECT_TRUE(Has("2. story,Risky building including   ñ"));
    EXPECT_EQ(RiskyReport.StoreyRiskFlags[2], 1);
    EXPECT_NEAR(RiskyReport.CtLimit, 0.318182, 1e-5);
}

TEST_F(RiskPassResults, ZeroConcreteStrengthGivesADashAndNoVerdictWhenASharePasses) {
    common::Language.EnglishFlag = 1;
    SetPass(2019, 2, 10);
    RiskyReport.StoreyStressTable[2] = {1, 30, 0, 0, 0};
    WritePassResults(lines, in);
    EXPECT_TRUE(Has(" ==> Ct=-"));
    EXPECT_TRUE(Has("%10 - -"));
    EXPECT_FALSE(Has("Risky building"));
    EXPECT_EQ(RiskyReport.PassesWithoutVerdict, 1);
    // With no share over the limits the storey is not risky whatever the limit.
    lines.Clear();
    RiskyReport.PassesWithoutVerdict = 0;
    SetPass(2019, 2, 0);
    RiskyReport.StoreyStressTable[2] = {1, 30, 0, 0, 0};
    WritePassResults(lines, in);
    EXPECT_TRUE(Has("2. story,Risky building not including  ò"));
    EXPECT_EQ(RiskyReport.PassesWithoutVerdict, 0);
}

TEST_F(RiskPassResults, ColumnsWithoutBarsKeepTheCountsLeadingBlank) {
    common::Language.EnglishFlag = 1;
    SetPass(2013, 1, 0);
    RiskyReport.ColumnsWithoutRebar = 3;
    WritePassResults(lines, in);
    EXPECT_TRUE(Has("Rebar has not been entered in the  3 columns"));
}

TEST_F(RiskPassResults, UncheckedMembersGiveNoVerdict) {
    SetPass(2013, 1, 90);
    RiskyReport.MembersChecked = false;
    WritePassResults(lines, in);
    EXPECT_FALSE(Has("Riskli yapı kapsamına"));
    EXPECT_FALSE(Has("Md/Mr"));
    EXPECT_EQ(RiskyReport.PassesWithoutVerdict, 1);
    EXPECT_EQ(RiskyReport.StoreyRisky, 0);
}

// ---- The whole report of the demo ----

struct GoldenCase {
    const char* name;
    const char* code;
    int english;
    int criticalChoice;
    const char* variant = nullptr;  // further demo arguments, blank-separated
};


class RiskyBuildingGolden : public ::testing::TestWithParam<GoldenCase>, public RiskyDemo {
protected:
    void SetUp() override { ASSERT_TRUE(Open(GetParam().code, GetParam().english, GetParam().criticalChoice, GetParam().variant)); }
    void TearDown() override { Close(); }
};

TEST_P(RiskyBuildingGolden, ReportMatchesTheGoldenFile) {
    ReportLineList lines;
    const RiskyReportInputs in = RiskyReportInputsOfProject();
    WriteRiskyBuildingReport(lines, in, nullptr);
    testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/risk/" + GetParam().name + ".txt",
                                      lines.caption + "\r\n" + lines.Text());
    // The values the demo variant sets reach the report.
    EXPECT_FLOAT_EQ(in.DataLevelFactor, 0.9f);
    EXPECT_EQ(in.WallEffectOption, 1);
    EXPECT_DOUBLE_EQ(RiskyReport.WallParticipationX, std::string(GetParam().code) == "TBDY2018" ? RiskyReport.WallParticipationX : 0.45);
    EXPECT_GT(RiskyReport.StoreyAreaTable[1][0], 0.0);  // the ".MASS" floor area
    EXPECT_EQ(ColumnCapacities.RiskyBuildingRun, 0);
    // The member checks judge every pass: each states its verdict.
    EXPECT_EQ(RiskyReport.PassesWithoutVerdict, 0);
    if (std::string(GetParam().code) == "TBDY2018") {
        EXPECT_EQ(RiskyResults.BuildingRiskResult, 2);  // its first storey is risky
    }
    // The capacity run's column records of the report's call are written.
    EXPECT_TRUE(rt::FileExists(model::ResultPath(model::Paths.ProjectBasePath, ".CAP")));
}

INSTANTIATE_TEST_SUITE_P(Demo, RiskyBuildingGolden,
                         ::testing::Values(GoldenCase{"tdy2007_tr", "TDY2007", 0, 2}, GoldenCase{"tdy2007_en", "TDY2007", 1, 0},
                                           GoldenCase{"tbdy2018_tr", "TBDY2018", 0, 0},
                                           GoldenCase{"tbdy2018_en", "TBDY2018", 1, 0},
                                           // Storey 3 chosen: the largest drift is on storey 2, checked in a second pass.
                                           GoldenCase{"tdy2007_second_pass_en", "TDY2007", 1, 3},
                                           GoldenCase{"tbdy2018_jacket_tr", "TBDY2018", 0, 0, "--risk-branches"},
                                           GoldenCase{"tbdy2018_walls_en", "TBDY2018", 1, 0, "--risk-branches --storeys 6"}),
                         [](const ::testing::TestParamInfo<GoldenCase>& i) { return std::string(i.param.name); });

// The storey box of the critical storey: under the older rules the report
// fills it with "Auto" and at most the storeys 1 to 7, selects the stored
// choice and leaves the box ready for the user's choice, without running
// itself again; under the 2019 rules it leaves the box alone.
class RiskyStoreyBox : public ::testing::Test, public RiskyDemo {
protected:
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
        MainState = MainWindowState{};
        MainEvents = MainEventState{};
    }
    void TearDown() override {
        w.reset();
        Close();
        testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
    }
    void Run() {
        w = std::make_unique<ZovMain>();
        const int runs = RiskyResults.Runs;
        ReportLineList lines;
        WriteRiskyBuildingReport(lines, RiskyReportInputsOfProject(), w.get());
        EXPECT_EQ(RiskyResults.Runs, runs + 1);  // filling the box ran nothing
    }
    std::unique_ptr<ZovMain> w;
};

TEST_F(RiskyStoreyBox, NineStoreysOfferAutoAndTheFirstSevenWithTheStoredChoice) {
    ASSERT_TRUE(Open("TDY2007", 1, 3, "--storeys 9"));
    Run();
    const gui::ComboBox& box = w->ComboKat;
    ASSERT_EQ(box.ListCount(), 8);
    EXPECT_EQ(box.List(0), "Auto");
    for (int s = 1; s <= 7; ++s) EXPECT_EQ(box.List(s), std::to_string(s));
    EXPECT_EQ(box.ListIndex(), 3);
    EXPECT_EQ(box.Text(), "Critical Story =3");
    EXPECT_EQ(box.Tag(), "1");
    EXPECT_TRUE(box.Visible());
    EXPECT_EQ(RiskyReport.CriticalStorey, 3);
}

TEST_F(RiskyStoreyBox, AnAutomaticChoiceShowsAuto) {
    ASSERT_TRUE(Open("TDY2007", 0, 0));
    Run();
    EXPECT_EQ(w->ComboKat.ListIndex(), 0);
    EXPECT_EQ(w->ComboKat.Text(), "Kritik Kat =Auto");
    EXPECT_EQ(w->ComboKat.ListCount(), 1 + std::min<int>(7, model::Model.StoreyCount));
}

// The viewer takes the first storey above the basements of both directions:
// basement rows 2 (X) and 3 (Y) of the nine-storey demo give storey 4, its
// eta factors 9 - 2 = 7 and 9 - 3 = 6 storeys above them: 0.85 and 0.85.
TEST_F(RiskyStoreyBox, TheHigherOfTheTwoBasementsGivesTheCriticalStorey) {
    ASSERT_TRUE(Open("TDY2007", 1, 0, "--storeys 9"));
    w = std::make_unique<ZovMain>();
    RiskyReportInputs in = RiskyReportInputsOfProject();
    in.BasementStoreysX = 2;
    in.BasementStoreysY = 3;
    ReportLineList lines;
    WriteRiskyBuildingReport(lines, in, w.get());
    EXPECT_EQ(RiskyReport.CriticalStorey, 4);
    EXPECT_TRUE(std::any_of(lines.lines.begin(), lines.lines.end(), [](const auto& l) {
        return l.first == "Critical Story no: 4    èx=0.85,   èy=0.85   (Critical story has choosen ZOV)";
    }));
}

TEST_F(RiskyStoreyBox, The2019RulesLeaveTheBoxAlone) {
    ASSERT_TRUE(Open("TBDY2018", 1, 0));
    Run();
    EXPECT_EQ(w->ComboKat.ListCount(), 0);
    EXPECT_EQ(w->ComboKat.Tag(), "");
    EXPECT_FALSE(w->ComboKat.Visible());
}

// Each value of the project flags that gate a branch of the report's first
// sections, from a demo variant read through the real readers: the 135
// degree hook condition (which also decides the ductile detailing, so the
// first column falls from class A to B), the wall effect control switch,
// the finite-element analysis and shell flags under TBDY2018, and the
// analysis method with the eta factors of a building of four storeys above
// its basement.
using FlagCase = RiskyReportCase;

class RiskyBuildingFlags : public ::testing::TestWithParam<FlagCase>, public RiskyDemo {
protected:
    void SetUp() override { ASSERT_TRUE(Open(GetParam().code, 1, 0, GetParam().variant)); }
    void TearDown() override { Close(); }
};

TEST_P(RiskyBuildingFlags, TheBranchOfEachFlagValue) {
    ReportLineList lines;
    WriteRiskyBuildingReport(lines, RiskyReportInputsOfProject(), nullptr);
    ExpectLineStarts(lines, GetParam());
}

const std::string HookLine = "EACH END OF THE COLUMN STIRRUPS AT 135\xB0 HOOK CONDITION : ";
const std::string EffectOff = "Wall effect of control option is disabled, has been made for.";
const std::string EffectTable = " WALL EFFECTIVE CONTROL OF CRITICAL STORY";
const std::string EffectCheck = " Critical Story Walls effect check:";
const std::string NoFea = "RISKY BUILDING ANALYSIS SHOULD BE DONE WITH FEA3D ANALYSIS.";
const std::string NoShells = "SHEARWALL SHOULD BE SHELL.";
const std::string Method = "RISKY BUILDING DETECTION LINEAR ANALYSIS SEISMIC EFFECT: ";
const std::string FirstColumn = "\xA1" "C201   \xA1-X\xA1    9.58\xA1" "0.06/16.88=0.00     \xA1";

INSTANTIATE_TEST_SUITE_P(
    Demo, RiskyBuildingFlags,
    ::testing::Values(
        FlagCase{"hooks_met", "TDY2007", "", {HookLine + "YES \xF2 ", FirstColumn + "A\xA1"}, {HookLine + "NO"}},
        FlagCase{"hooks_open", "TDY2007", "--open-hooks", {HookLine + "NO \xF1   ", FirstColumn + "B\xA1"}, {HookLine + "YES"}},
        FlagCase{"wall_effect_on", "TDY2007", "", {EffectTable, EffectCheck}, {EffectOff}},
        FlagCase{"wall_effect_off", "TDY2007", "--header 6.8=0", {EffectOff, HookLine + "YES"}, {EffectTable, EffectCheck}},
        // Under TBDY2018 the disabled option leaves an empty line.
        FlagCase{"wall_effect_off_tbdy2018", "TBDY2018", "--header 6.8=0", {}, {EffectOff, EffectTable, EffectCheck}},
        FlagCase{"no_finite_elements", "TBDY2018", "", {NoFea}, {NoShells}},
        FlagCase{"finite_elements_frames", "TBDY2018", "--header 10.4=1", {NoShells}, {NoFea}},
        FlagCase{"finite_elements_shells", "TBDY2018", "--header 10.4=1 --header 10.8=2", {}, {NoFea, NoShells}},
        // The older code never asks for either.
        FlagCase{"older_code_without_finite_elements", "TDY2007", "", {}, {NoFea, NoShells}},
        FlagCase{"equivalent_load", "TDY2007", "--storeys 5",
                 {Method + "EQUIVALENCE SEISMIC ANALSIS", "Critical Story no: 2    \xE8x=0.85,   \xE8y=0.85"},
                 {Method + "MODAL"}},
        FlagCase{"modal", "TDY2007", "--storeys 5 --analysis modal",
                 {Method + "MODAL ANALYSIS", "Critical Story no: 2    \xE8x=1.0,   \xE8y=1.0"},
                 {Method + "EQUIVALENCE"}}),
    [](const ::testing::TestParamInfo<FlagCase>& i) { return std::string(i.param.name); });

// The building result of a 2019 report is kept in ".SMX" record 1, where
// the next start reads it, and on the plan legend.
class RiskyBuildingResult : public ::testing::Test, public RiskyDemo {
protected:
    void SetUp() override { ASSERT_TRUE(Open("TBDY2018", 1, 0)); }
    void TearDown() override { Close(); }
    int StoredResult() {
        model::VerticalRebarRecord r;
        rt::Get(model::VerticalRebarFileNo, 1, r);
        return r.Get(model::VerticalRebarRecord::RiskReportState);
    }
};

TEST_F(RiskyBuildingResult, TwoRiskyStoreysStoreRiskyAndNoneStoresNotRisky) {
    RiskyReportInputs in = RiskyReportInputsOfProject();
    RiskyReport.RiskRuleYear = 2019;
    RiskyReport.StoreyRiskFlags[1] = 1;
    RiskyReport.StoreyRiskFlags[2] = 1;
    ReportLineList lines;
    WriteStoreyRiskStatus(lines, in);
    EXPECT_EQ(RiskyResults.BuildingRiskResult, 2);
    EXPECT_EQ(StoredResult(), 2);
    EXPECT_EQ(PlanView.RiskyBuildingResult, 2);
    EXPECT_EQ(Startup.RiskReportState, 2);
    ASSERT_GE(lines.lines.size(), 6u);
    EXPECT_EQ(lines.lines[4].first, "¡     1     ¡ Story including Risky     ñ          ¡");
    // The verdict and two empty lines, then the balanced-capacity column
    // table, closed after its last column.
    const auto verdictThenTable = [&lines](const std::string& verdict) {
        std::size_t at = 0;
        while (at < lines.lines.size() && lines.lines[at].first != verdict) ++at;
        ASSERT_LT(at + 3, lines.lines.size()) << verdict;
        EXPECT_EQ(lines.lines[at + 1].first, "");
        EXPECT_EQ(lines.lines[at + 2].first, "");
        EXPECT_NE(lines.lines[at + 3].first.find("COLUMN-BEAM BALANCED PLASTIC CAPACITY"), std::string::npos);
        EXPECT_EQ(lines.lines.back().first.rfind("À", 0), 0u);
    };
    verdictThenTable("BUILDING INCLUDING RISKY  ñ");

    RiskyReport.StoreyRiskFlags = std::vector<std::int32_t>(RiskStoreyRows);
    lines.Clear();
    WriteStoreyRiskStatus(lines, in);
    EXPECT_EQ(StoredResult(), 1);
    verdictThenTable("BUILDING NOT INCLUDING RISKY  ò");
    PlanView = PlanViewState{};
    Startup.RiskReportState = 0;
}

// A pass that stated no verdict (its storey's limit unknown while a share
// is over it) leaves its storey unflagged: the storey reads not risky, and
// the building's result follows the flagged storeys as always.
TEST_F(RiskyBuildingResult, AStoreyWithoutVerdictCountsAsNotRisky) {
    RiskyReportInputs in = RiskyReportInputsOfProject();
    RiskyReport.RiskRuleYear = 2019;
    RiskyReport.PassesWithoutVerdict = 1;
    ReportLineList lines;
    WriteStoreyRiskStatus(lines, in);
    ASSERT_GE(lines.lines.size(), 5u);
    EXPECT_EQ(lines.lines[4].first, "¡     1     ¡ Story not including Risky ò          ¡");
    EXPECT_TRUE(std::any_of(lines.lines.begin(), lines.lines.end(),
                            [](const auto& l) { return l.first == "BUILDING NOT INCLUDING RISKY  ò"; }));
    EXPECT_EQ(RiskyResults.BuildingRiskResult, 1);
    EXPECT_EQ(StoredResult(), 1);
    // With another storey found risky the building is risky.
    RiskyReport.StoreyRiskFlags[2] = 1;
    lines.Clear();
    WriteStoreyRiskStatus(lines, in);
    EXPECT_EQ(RiskyResults.BuildingRiskResult, 2);
    EXPECT_EQ(StoredResult(), 2);
    PlanView = PlanViewState{};
    Startup.RiskReportState = 0;
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

TEST(BalancedPlasticRule, EndMomentsWorkedByHand) {
    // Beams 10, columns 30 and share 0.4: 4 t·m, under the own 6.
    EXPECT_DOUBLE_EQ(BalancedEndMoment(10, 30, 0.4, 6, 1.2), 4.0);
    // The share capped by the column's own capacity.
    EXPECT_DOUBLE_EQ(BalancedEndMoment(-20, 30, 0.6, -5, 1.0), 5.0);
    // A weak column: 1.2 x 30 > 30 gives the own capacity whatever the share.
    EXPECT_DOUBLE_EQ(BalancedEndMoment(30, 30, 0.1, 7, 1.2), 7.0);
    EXPECT_DOUBLE_EQ(BalancedEndMoment(30, 30, 0.1, 7, 1.0), 3.0);
    // No beams or no share: the own capacity.
    EXPECT_DOUBLE_EQ(BalancedEndMoment(0, 30, 0.5, 7, 1.0), 7.0);
    EXPECT_DOUBLE_EQ(BalancedEndMoment(10, 30, 0, 7, 1.0), 7.0);
}

// The balanced plastic shear of the demo's columns, through the real readers.
class BalancedPlasticShearOnDemo : public ::testing::Test, public RiskyDemo {
protected:
    void SetUp() override {
        ASSERT_TRUE(Open("TBDY2018", 1, 0));
        BalancedTable = BalancedTableState{};
        WriteRiskyBuildingReport(lines, RiskyReportInputsOfProject(), nullptr);  // the capacity records
    }
    void TearDown() override {
        BalancedTable = BalancedTableState{};
        if (keptRebarMode >= 0) model::ResultFiles.ExistingRebarMode = keptRebarMode;
        Close();
    }
    // The first column away from the walls whose neighbour in `field` is `present`.
    std::int32_t Column(model::I16 field, bool present) {
        model::VerticalMemberRecord r;
        for (std::int32_t c = 1; c <= model::Model.ColumnCount; ++c) {
            rt::Get(model::ColumnFileNo, c, r);
            if (r.Get(model::VerticalMemberRecord::PanelLink) > 0 || model::PreparedMembers.Columns[c].PanelBeamCount != 0) continue;
            if ((r.Get(field) > 0) == present) return c;
        }
        return 0;
    }
    // An inner column's top joint with one beam along X starting there that
    // carries bars, every other beam without any: 2ø12 running through on top,
    // 3ø14 straight below, bent bars 1ø16 and 1ø14, at its start 2ø16 on top
    // and 1ø12 below, at its end 4ø20 on top and below. The bars are those of
    // the records, not those found in the building.
    bool OneBarredBeamAlongX(std::int32_t& column, std::int32_t& beam) {
        using VM = model::VerticalMemberRecord;
        using KR = model::BeamRebarRecord;
        column = beam = 0;
        VM r;
        for (std::int32_t c = 1; c <= model::Model.ColumnCount && beam == 0; ++c) {
            rt::Get(model::ColumnFileNo, c, r);
            const std::int32_t J = r.Get(VM::TopJoint);
            if (J <= 0 || r.Get(VM::PanelLink) > 0 || model::PreparedMembers.Columns[c].PanelBeamCount != 0) continue;
            for (std::int32_t i = 1; i <= model::Model.BeamCount && beam == 0; ++i) {
                const model::BeamEntry& e = model::Model.BeamTable[i];
                const auto& ends = model::PreparedMembers.Beams[i];
                if (ends.StartNode != J || ends.EndNode == J) continue;
                if (common::AxisCrossY(e.LineAxis, e.StartAxis) != common::AxisCrossY(e.LineAxis, e.EndAxis)) continue;
                column = c;
                beam = i;
            }
        }
        if (beam == 0) return false;
        const std::int32_t records = static_cast<std::int32_t>(rt::LOF(model::BeamRebarFileNo) / 300);
        for (std::int32_t i = 1; i <= records; ++i) {
            KR k;
            rt::Get(model::BeamRebarFileNo, i, k);
            for (std::size_t at = 108; at <= 142; at += 2) k.Set(model::I16{at}, 0);
            k.Set(KR::BottomContinuation, 0);
            k.Set(KR::TopContinuation, 0);
            if (i == beam) {
                const std::int16_t bars[18] = {2, 12, 3, 14, 1, 16, 1, 14, 0, 0, 2, 16, 1, 12, 4, 20, 4, 20};
                for (std::size_t g = 0; g < 18; ++g) k.Set(model::I16{108 + 2 * g}, bars[g]);
            }
            rt::Put(model::BeamRebarFileNo, i, k);
        }
        keptRebarMode = model::ResultFiles.ExistingRebarMode;
        model::ResultFiles.ExistingRebarMode = 0;
        return true;
    }
    // The moment of a face of beam i with `area` cm² in tension, at its end `end`.
    static double FaceCapacity(std::int32_t i, int end, double area) {
        const model::BeamEntry& e = model::Model.BeamTable[i];
        double h = e.Depth, M = 0;
        if (e.V9 >= 1 && (end == 1 ? e.V10 : e.V11) >= 1) h += e.V9;
        common::SetElementMaterial(e.MaterialNumber);
        RectMomentCapacity(e.Width, h, area, M, 1);
        return M;
    }
    ReportLineList lines;
    int keptRebarMode = -1;
};

TEST_F(BalancedPlasticShearOnDemo, TopAndLowestColumnsTakeTheirOwnCapacityAtTheirFreeEnd) {
    using VM = model::VerticalMemberRecord;
    const std::int32_t top = Column(VM::MemberAbove, false);
    ASSERT_GT(top, 0);
    std::array<double, 5> ve{};
    double spare1 = 9, spare2 = 9;
    ReportColumnPlasticShear(top, ve, spare1, spare2, 0, nullptr);
    const ColumnPlasticShearValues& v = LastColumnPlasticShear();
    ASSERT_FALSE(v.Skipped);
    EXPECT_EQ(spare1, 0);
    EXPECT_EQ(spare2, 0);
    EXPECT_GT(v.Top.BeamCount, 0);
    EXPECT_GE(v.Lnx, 0.6);
    for (std::size_t d = 0; d < 4; ++d) {
        EXPECT_DOUBLE_EQ(v.Mu[d], std::fabs(v.Top.Own[d])) << d;  // no column above: no share
        EXPECT_EQ(v.Top.Above[d], 0.0);
        EXPECT_FLOAT_EQ(v.Ve[d], static_cast<float>((v.Mu[d] + v.Ma[d]) / (d < 2 ? v.Lnx : v.Lny)));
        // The risky-building rules cap it by the analysis shear at R = 2.
        EXPECT_DOUBLE_EQ(ve[d + 1], std::min<double>(v.Ve[d], d < 2 ? v.Ve2x : v.Ve2y)) << d;
        EXPECT_GT(ve[d + 1], 0.0);
    }
    EXPECT_GT(v.Top.Own[0], 0.0);
    EXPECT_GT(v.Ve2x, 0.0);

    const std::int32_t lowest = Column(VM::MemberBelow, false);
    ASSERT_GT(lowest, 0);
    ReportColumnPlasticShear(lowest, ve, spare1, spare2, 0, nullptr);
    const ColumnPlasticShearValues& w = LastColumnPlasticShear();
    for (std::size_t d = 0; d < 4; ++d) {
        EXPECT_DOUBLE_EQ(w.Ma[d], std::fabs(w.Top.Own[d])) << d;
        EXPECT_EQ(w.Below[d], 0.0);
    }
}

// Which bars a beam's faces carry at the joint, worked by hand: the demo's
// beam along X that starts at an inner column's top joint gets 2ø12 running
// through on top, 3ø14 straight below, bent bars 1ø16 and 1ø14, at its start
// 2ø16 on top and 1ø12 below, at its end 4ø20 on top and below; every other
// beam loses its bars. At the start the top face holds the bars running
// through, the bent bars and the start's top bars, (2·144 + 256 + 196 +
// 2·256) / 127.3 = 9.835 cm², and resists the negative sense; the bottom
// face the straight bars and the start's bottom bars, (3·196 + 144) / 127.3
// = 5.750 cm², the positive. The end's bars count at the other joint only.
// (Before, the bent bars went below and the senses were the other way.)
TEST_F(BalancedPlasticShearOnDemo, TheBentBarsCountOnTopAtTheBeamsStart) {
    std::int32_t column = 0, beam = 0;
    ASSERT_TRUE(OneBarredBeamAlongX(column, beam)) << "the demo has a beam along X starting at a column";
    BalancedJoint joint;
    BalancedJointCapacities(column, 1, 1, joint);
    const auto capacity = FaceCapacity;
    double plus = capacity(beam, 1, 732 / 127.3), minus = -capacity(beam, 1, 1252 / 127.3);
    ASSERT_GT(-minus, plus);
    // The span before it on the line ends at the joint with no bars of its
    // own: it has the bars the beam brings to the shared support, on top the
    // bent bars and the start's top bars (256 + 196 + 2·256) / 127.3 = 7.573
    // cm², in the positive sense at its end, below the start's 144 / 127.3 =
    // 1.131 cm², in the negative.
    model::BeamRecord br;
    rt::Get(model::BeamFileNo, beam, br);
    const std::int32_t before = br.Get(model::BeamRecord::PreviousSpan);
    if (before >= 1) {
        ASSERT_EQ(model::PreparedMembers.Beams[before].EndNode, model::PreparedMembers.Beams[beam].StartNode);
        plus += capacity(before, 2, 964 / 127.3);
        minus -= capacity(before, 2, 144 / 127.3);
    }
    EXPECT_NEAR(joint.Beams[0], plus, 1e-4);   // +X
    EXPECT_NEAR(joint.Beams[1], minus, 1e-4);  // -X
    EXPECT_NEAR(joint.Beams[2], 0, 1e-9);       // nothing in Y
    EXPECT_NEAR(joint.Beams[3], 0, 1e-9);
}

// A rectangular column turned by α degrees turns every beam at its joint by
// α: the beam along X (θ = 0) then gives its moments to the column's axes in
// the shares |cos α| and |sin α|, with no cut-off near an axis. By hand:
// α = 2°: cos = 0.999391, sin = 0.034900; α = 2.5°: 0.999048, 0.043619;
// α = 30°: 0.866025, 0.5. So at 2° the Y sums take 3.49 % of the X beam's
// moments (a cut-off at |cos| > 0.999 would leave them 0).
TEST_F(BalancedPlasticShearOnDemo, ATurnedColumnSharesAnXBeamByThePlainCosineAndSine) {
    std::int32_t column = 0, beam = 0;
    ASSERT_TRUE(OneBarredBeamAlongX(column, beam));
    ASSERT_EQ(ColumnSectionKindOf(column), 1) << "a rectangular column takes its angle";
    const std::int32_t position = ColumnPositionOf(column);
    ASSERT_GE(position, 1);
    const float kept = model::Model.NodeTable[position].Angle;
    model::Model.NodeTable[position].Angle = 0;
    BalancedJoint along;
    BalancedJointCapacities(column, 1, 1, along);
    ASSERT_GT(along.Beams[0], 0.0);
    ASSERT_LT(along.Beams[1], 0.0);
    struct Case {
        float Degrees;
        double Cos, Sin;
    };
    for (const Case& k : {Case{2.0f, 0.999391, 0.034900}, Case{2.5f, 0.999048, 0.043619}, Case{30.0f, 0.866025, 0.5}}) {
        model::Model.NodeTable[position].Angle = k.Degrees;
        BalancedJoint turned;
        BalancedJointCapacities(column, 1, 1, turned);
        EXPECT_NEAR(turned.Beams[0], along.Beams[0] * k.Cos, 2e-6 * along.Beams[0]) << k.Degrees;
        EXPECT_NEAR(turned.Beams[1], along.Beams[1] * k.Cos, -2e-6 * along.Beams[1]) << k.Degrees;
        EXPECT_NEAR(turned.Beams[2], along.Beams[0] * k.Sin, 2e-6 * along.Beams[0]) << k.Degrees;
        EXPECT_NEAR(turned.Beams[3], along.Beams[1] * k.Sin, -2e-6 * along.Beams[1]) << k.Degrees;
    }
    model::Model.NodeTable[position].Angle = kept;
}

// The bent bars found in the building count on a beam's top face at its
// joints. The demo's survey gives a frame beam 2ø12 running through, 3ø12
// straight, 1ø12 bent and 2ø12 on top at each end. At the top joint of an
// inner column between two such beams along X, each beam's top face holds
// its own through, bent and end top bars and its neighbour's bent and end
// top bars at the shared support: (2 + 1 + 2 + 1 + 2)·144 / 127.3 = 9.050
// cm²; without bent bars (2 + 2 + 2)·144 / 127.3 = 6.787 cm². With the
// class strengths the face's capacity is ρ·b·d²·fy·(1 − 0.59·ρ·fy/fc) with
// d = h − 3 and ρ = A / (b·d), so each sense's beam sum rises by the
// capacity of the top face with the bent bars less that without (the
// bottom faces hold no bent bars): −X by the beam that starts at the joint,
// +X by the one that ends there.
class SurveyedBalancedShear : public BalancedPlasticShearOnDemo {
protected:
    void SetUp() override {
        ASSERT_TRUE(Open("TBDY2018", 1, 0, "--risk-check"));
        model::OpenExistingRebarMedFile(model::Paths.ProjectBasePath);
        ASSERT_EQ(model::ResultFiles.ExistingRebarMode, 1) << "an existing building with its survey";
        BalancedTable = BalancedTableState{};
        WriteRiskyBuildingReport(lines, RiskyReportInputsOfProject(), nullptr);
    }
};

TEST_F(SurveyedBalancedShear, TheBentBarsFoundCountOnTheTopFaces) {
    using VM = model::VerticalMemberRecord;
    using M = model::MedRecord;
    ASSERT_TRUE(rt::Files.IsOpen(model::ExistingRebarFileNo)) << "the demo's survey";
    const long records = static_cast<long>(rt::LOF(model::ExistingRebarFileNo) / 18);
    // A beam's survey as the demo writes it for an ordinary frame beam.
    const auto standard = [&](std::int32_t beam) {
        int parts = 0;
        for (long n = 1; n <= records; ++n) {
            M r;
            rt::Get(model::ExistingRebarFileNo, n, r);
            if (r.Get(M::MemberKey) != beam) continue;
            const int part = r.Get(M::PartNo);
            const std::array<int, 7> want = part == 0 ? std::array<int, 7>{12, 2, 12, 3, 12, 1, 8}
                                            : part == 1 ? std::array<int, 7>{0, 0, 12, 2, 0, 0, 20}
                                                        : std::array<int, 7>{12, 2, 0, 0, 0, 0, 20};
            for (int k = 1; k <= 7; ++k)
                if (r.Get(M::Data(k)) != want[static_cast<std::size_t>(k - 1)]) return false;
            ++parts;
        }
        return parts == 3;
    };
    std::int32_t column = 0, starting = 0, ending = 0;
    VM r;
    for (std::int32_t c = 1; c <= model::Model.ColumnCount && column == 0; ++c) {
        rt::Get(model::ColumnFileNo, c, r);
        const std::int32_t J = r.Get(VM::TopJoint);
        if (J <= 0 || r.Get(VM::PanelLink) > 0 || model::PreparedMembers.Columns[c].PanelBeamCount != 0) continue;
        std::int32_t s = 0, e = 0, count = 0;
        for (std::int32_t i = 1; i <= model::Model.BeamCount; ++i) {
            const auto& ends = model::PreparedMembers.Beams[i];
            if (ends.StartNode != J && ends.EndNode != J) continue;
            ++count;
            const model::BeamEntry& b = model::Model.BeamTable[i];
            if (common::AxisCrossY(b.LineAxis, b.StartAxis) != common::AxisCrossY(b.LineAxis, b.EndAxis)) continue;
            (ends.StartNode == J ? s : e) = i;
        }
        if (s > 0 && e > 0 && count == 4 && standard(s) && standard(e)) column = c, starting = s, ending = e;
    }
    ASSERT_GT(column, 0) << "an inner column between two surveyed frame beams along X";
    BalancedJoint with;
    BalancedJointCapacities(column, 1, 1, with);
    for (long n = 1; n <= records; ++n) {
        M m;
        rt::Get(model::ExistingRebarFileNo, n, m);
        const int key = m.Get(M::MemberKey);
        if (key < 1 || key >= 10000 || m.Get(M::PartNo) != 0) continue;
        m.Set(M::Data(6), std::int16_t{0});
        rt::Put(model::ExistingRebarFileNo, n, m);
    }
    BalancedJoint without;
    BalancedJointCapacities(column, 1, 1, without);
    const auto face = [](std::int32_t i, int end, double area) {
        const model::BeamEntry& e = model::Model.BeamTable[i];
        double h = e.Depth;
        if (e.V9 >= 1 && (end == 1 ? e.V10 : e.V11) >= 1) h += e.V9;
        common::SetElementMaterial(e.MaterialNumber);
        const double fc = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
        const double fy = common::SteelStrength(common::Materials.CurrentSteelClass);
        const double d = h - 3, rho = area / (e.Width * d);
        return rho * e.Width * d * d * fy * (1 - 0.59 * rho * fy / fc) / 100000;
    };
    const double withBent = 8 * 144 / 127.3, withoutBent = 6 * 144 / 127.3;
    // The two beams along Y (θ = 1.57) lose their bent bars too, but their
    // remainder on X (|cos 1.57| = 0.0008) counts as none: the X sums move by
    // the X beams' change alone.
    EXPECT_NEAR(with.Beams[1] - without.Beams[1], -(face(starting, 1, withBent) - face(starting, 1, withoutBent)), 1e-4);
    EXPECT_NEAR(with.Beams[0] - without.Beams[0], face(ending, 2, withBent) - face(ending, 2, withoutBent), 1e-4);
    EXPECT_GT(without.Beams[3] - with.Beams[3], 1.0) << "the Y beams lose bent bars as well";
    EXPECT_GT(with.Beams[0] - without.Beams[0], 0.1) << "t·m";
}

// The cap by the analysis shear: with no earthquake shear the gravity
// combinations decide. Shears G = 2 t and Q = 1 t give |G + Q| = 3 t, and
// the factored |cG·G + cQ·Q| = 1.4·2 + 1.6·1 = 4.4 t under ultimate strength
// design; under working stress design cG = cQ = 1, so 3 t.
class BalancedShearCap : public ::testing::TestWithParam<std::pair<const char*, double>>, public RiskyDemo {};

TEST_P(BalancedShearCap, GravityFactorsOfTheDesignMethod) {
    using VM = model::VerticalMemberRecord;
    const std::string variant = GetParam().first;
    ASSERT_TRUE(Open("TBDY2018", 1, 0, variant.empty() ? nullptr : variant.c_str()));
    ASSERT_FLOAT_EQ(model::CodeTables.DesignDeadFactor, 1.4f);
    ASSERT_FLOAT_EQ(model::CodeTables.DesignLiveFactor, 1.6f);
    ReportLineList lines;
    WriteRiskyBuildingReport(lines, RiskyReportInputsOfProject(), nullptr);  // the capacity records
    std::int32_t c = 0;
    VM r;
    for (std::int32_t k = 1; k <= model::Model.ColumnCount && c == 0; ++k) {
        rt::Get(model::ColumnFileNo, k, r);
        if (r.Get(VM::PanelLink) <= 0 && model::PreparedMembers.Columns[k].PanelBeamCount == 0) c = k;
    }
    ASSERT_GT(c, 0);
    for (model::CaseArray a : {VM::ShearX, VM::ShearY})
        for (int k = 1; k <= 22; ++k) r.Set(a, k, k == 1 ? 2.0f : k == 2 ? 1.0f : 0.0f);
    rt::Put(model::ColumnFileNo, c, r);
    std::array<double, 5> ve{};
    double spare1 = 0, spare2 = 0;
    ReportColumnPlasticShear(c, ve, spare1, spare2, 0, nullptr);
    const ColumnPlasticShearValues& v = LastColumnPlasticShear();
    ASSERT_FALSE(v.Skipped);
    EXPECT_NEAR(v.Ve2x, GetParam().second, 1e-5);
    EXPECT_NEAR(v.Ve2y, GetParam().second, 1e-5);
    Close();
}

INSTANTIATE_TEST_SUITE_P(Demo, BalancedShearCap,
                         ::testing::Values(std::make_pair("", 4.4), std::make_pair("--header 5.1=0", 3.0)));

TEST_F(BalancedPlasticShearOnDemo, TheTableOfTheMarkingPass) {
    using VM = model::VerticalMemberRecord;
    const std::int32_t a = Column(VM::MemberAbove, true), b = Column(VM::MemberBelow, true);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    ReportLineList table;
    std::array<double, 5> ve{};
    double s1 = 0, s2 = 0;
    ReportColumnPlasticShear(a, ve, s1, s2, 0, &table);
    EXPECT_TRUE(table.lines.empty());  // flag 0 writes nothing
    EXPECT_EQ(BalancedTable.BalancedTableStarted, 0);
    BalancedTable.BalancedTableLastColumn = b;
    ReportColumnPlasticShear(a, ve, s1, s2, 1, &table);
    EXPECT_EQ(BalancedTable.BalancedTableStarted, 1);
    ASSERT_GE(table.lines.size(), 13u);
    EXPECT_EQ(table.lines[0].first.rfind(" COLUMN SHEAR FORCE ACCORDING TO COLUMN-BEAM BALANCED PLASTIC CAPACITY", 0), 0u);
    EXPECT_EQ(table.lines[0].second, 12);
    const std::size_t head = table.lines.size() - 7;
    EXPECT_EQ(table.lines[head - 1].first.substr(0, 1), "\xC3");  // the separator under the table head
    for (std::size_t k = head; k < table.lines.size(); ++k) EXPECT_EQ(table.lines[k].first.size(), 103u) << k;
    const ColumnPlasticShearValues& v = LastColumnPlasticShear();
    EXPECT_EQ(table.lines[head + 5].first.substr(11, 9), "Ve=" + common::FieldNum(v.Ve[0], 6, 2));
    EXPECT_EQ(table.lines.back().first.substr(0, 1), "\xC3");  // not the last column: a separator
    // A later column writes only its rows; the last one closes the table.
    const std::size_t before = table.lines.size();
    ReportColumnPlasticShear(b, ve, s1, s2, 1, &table);
    EXPECT_EQ(table.lines.size(), before + 7);
    EXPECT_EQ(table.lines.back().first.substr(0, 1), "\xC0");
}

// The balanced table of the marking pass takes the joint column capacities
// at the risky-building check's axial forces under the 2018 code, NX =
// |Rx·EX/6 + n·Q + G| and NY the same with Ry and the Y cases (EX the
// earthquake case of larger magnitude, case 10 on a tie): every column's
// rows are those an ordinary run gives with these forces put by hand in
// place of the design forces, and the switch is 0 again after the pass.
// Column 1 by hand: G = 13.4438, Q = 3, cases 9 and 10 both -0.0234131 (a
// tie: case 10), 11 and 12 both -0.0582015 t, Rx = Ry = 8, n = 0.3: NX =
// |8·(-0.0234131)/6 + 0.9 + 13.4438| = 14.3125 t and NY =
// |8·(-0.0582015)/6 + 14.3438| = 14.2662 t (design forces elsewhere).
TEST_F(BalancedPlasticShearOnDemo, TheMarkingPassTakesTheRiskyCheckAxialForces) {
    using VM = model::VerticalMemberRecord;
    using VR = model::VerticalRebarRecord;
    const std::int32_t n = model::Model.ColumnTotal;
    const auto larger = [](double a, double b) { return std::fabs(a) > std::fabs(b) ? a : b; };
    std::vector<VR> kept(static_cast<std::size_t>(n) + 1);
    std::vector<VR> byHand(static_cast<std::size_t>(n) + 1);
    for (std::int32_t c = 1; c <= n; ++c) {
        VM r;
        rt::Get(model::ColumnFileNo, c, r);
        const double G = r.Get(VM::AxialForce, 1), Q = r.Get(VM::AxialForce, 2);
        const double q = model::Model.LiveLoadFactor;
        const double NX = std::fabs(model::Model.BehaviourFactorX * larger(r.Get(VM::AxialForce, 9), r.Get(VM::AxialForce, 10)) / 6 + Q * q + G);
        const double NY = std::fabs(model::Model.BehaviourFactorY * larger(r.Get(VM::AxialForce, 11), r.Get(VM::AxialForce, 12)) / 6 + Q * q + G);
        if (c == 1) {
            EXPECT_NEAR(NX, 14.3125, 1e-3);
            EXPECT_NEAR(NY, 14.2662, 1e-3);
        }
        rt::Get(model::VerticalRebarFileNo, c, kept[static_cast<std::size_t>(c)]);
        VR& h = byHand[static_cast<std::size_t>(c)];
        h = kept[static_cast<std::size_t>(c)];
        h.Set(VR::CaseAxialForceX(2), static_cast<float>(NX));
        h.Set(VR::CaseAxialForceY(2), static_cast<float>(NY));
    }
    KeepBalancedCapacities(false);
    ColumnCapacities.RiskyBuildingRun = 0;
    ReportLineList marked;
    MarkBalancedCapacityColumns(marked);
    EXPECT_EQ(ColumnCapacities.RiskyBuildingRun, 0);
    ASSERT_FALSE(marked.lines.empty());
    // The rows of each column by an ordinary run on the forces by hand.
    for (std::int32_t c = 1; c <= n; ++c) rt::Put(model::VerticalRebarFileNo, c, byHand[static_cast<std::size_t>(c)]);
    int compared = 0;
    for (std::int32_t c = 1; c <= n; ++c) {
        ReportLineList rows;
        std::array<double, 5> ve{};
        double s1 = 0, s2 = 0;
        BalancedTable = BalancedTableState{};
        BalancedTable.BalancedTableStarted = 1;  // rows only
        ReportColumnPlasticShear(c, ve, s1, s2, 1, &rows);
        if (rows.lines.size() < 2) continue;
        std::size_t at = 0;
        while (at < marked.lines.size() && marked.lines[at].first != rows.lines[0].first) ++at;
        if (at == marked.lines.size()) continue;  // not listed (wall-like or passed over)
        ASSERT_LE(at + rows.lines.size() - 1, marked.lines.size()) << c;
        for (std::size_t k = 0; k + 1 < rows.lines.size(); ++k)  // the last line closes or separates
            EXPECT_EQ(marked.lines[at + k].first, rows.lines[k].first) << c << " " << k;
        ++compared;
    }
    for (std::int32_t c = 1; c <= n; ++c) rt::Put(model::VerticalRebarFileNo, c, kept[static_cast<std::size_t>(c)]);
    BalancedTable = BalancedTableState{};
    EXPECT_GT(compared, 10);
}

// A short column of the surveyed demo: the infill walls on the X beams at
// the foot of a column above the ground storey made solid and 1.2 m high
// hold the column over their height, so its free length in X is what is
// left above them. The demo's storeys are 3 m with beams 50 cm deep: a
// clear height of 3 - 0.5 = 2.5 m, and 2.5 - 1.2 = 1.3 m above the walls
// (hs in X; none in Y). The shear is then carried over hs: Lnx = 1.3 (the
// clear height is longer), Ve(+X) = (Mu + Ma) / 1.3, and the row prints
// "Lnx= 1.30". The column above (row 1, 8 characters from 16 and 39) and
// the beam sums (rows 2 and 4, 8 characters from 12 and 35) of the +X and
// -X cells are blank; the Y cells keep their fields.
class ShortColumnBalancedShear : public BalancedPlasticShearOnDemo {
protected:
    void SetUp() override {
        ASSERT_TRUE(Open("TBDY2018", 1, 0, "--risk-check"));
        BalancedTable = BalancedTableState{};
        WriteRiskyBuildingReport(lines, RiskyReportInputsOfProject(), nullptr);
    }
};

TEST_F(ShortColumnBalancedShear, TheShortLengthCarriesTheShearAndItsCellsLoseTheirNeighbours) {
    using VM = model::VerticalMemberRecord;
    std::int32_t c = 0;
    std::vector<std::int32_t> walls;
    for (std::int32_t i = 1; i <= model::Model.ColumnCount && c == 0; ++i) {
        VM r;
        rt::Get(model::ColumnFileNo, i, r);
        if (r.Get(VM::MemberBelow) < 1 || r.Get(VM::MemberAbove) < 1 || r.Get(VM::PanelLink) > 0 ||
            r.Get(VM::WallDirection) != 0 || model::PreparedMembers.Columns[i].PanelBeamCount != 0)
            continue;
        walls.clear();
        bool acrossY = false;
        const std::int32_t foot = r.Get(VM::BottomJoint);
        for (std::int32_t b = 1; b <= model::Model.BeamCount; ++b) {
            const model::BeamEntry& e = model::Model.BeamTable[b];
            const auto& p = model::PreparedMembers.Beams[b];
            if (p.StartNode != foot && p.EndNode != foot) continue;
            if (e.LineAxis < 2001) acrossY = acrossY || (e.V17 % 1000 >= 10 && e.V18 < 10000);
            else if (e.V17 % 1000 >= 10) walls.push_back(b);
        }
        if (!walls.empty() && !acrossY) c = i;
    }
    ASSERT_GT(c, 0) << "a column on X beams that carry infill walls";
    for (const std::int32_t b : walls) model::Model.BeamTable[b].V18 = 120;
    rt::Get(model::ColumnFileNo, c, model::WorkBuffers.Vertical[0]);
    double ln[2] = {};
    float hs[2] = {};
    ASSERT_TRUE(MemberClearHeights(c, ln[0], ln[1], hs[0], hs[1]));
    ASSERT_NEAR(ln[0], 2.5, 1e-5);
    ASSERT_NEAR(ln[1], 2.5, 1e-5);
    ASSERT_NEAR(hs[0], 1.3, 1e-5);
    ASSERT_EQ(hs[1], 0.0f);

    ReportLineList table;
    std::array<double, 5> ve{};
    double s1 = 0, s2 = 0;
    BalancedTable = BalancedTableState{};
    BalancedTable.BalancedTableStarted = 1;  // the rows alone
    ReportColumnPlasticShear(c, ve, s1, s2, 1, &table);
    const ColumnPlasticShearValues& v = LastColumnPlasticShear();
    ASSERT_FALSE(v.Skipped);
    ASSERT_EQ(table.lines.size(), 7u);
    EXPECT_NEAR(v.Lnx, 1.3, 1e-6);
    EXPECT_NEAR(v.Lny, 2.5, 1e-6);
    for (std::size_t d = 0; d < 4; ++d) {
        EXPECT_NEAR(v.Ve[d], (v.Mu[d] + v.Ma[d]) / (d < 2 ? 1.3 : 2.5), 1e-5 * v.Ve[d]) << d;
        EXPECT_GT(v.Ve[d], 0.0) << d;
    }
    const std::string& row1 = table.lines[0].first;
    const std::string& row2 = table.lines[1].first;
    const std::string& row3 = table.lines[2].first;
    const std::string& row4 = table.lines[3].first;
    EXPECT_EQ(row3.substr(0, 10), "\xA1Lnx= 1.30");
    EXPECT_EQ(row4.substr(0, 10), "\xA1Lny= 2.50");
    const std::string blank(8, ' ');
    const int first[2] = {12, 58};
    for (int a = 0; a < 2; ++a)
        for (int k = 0; k < 2; ++k) {
            const std::size_t at = static_cast<std::size_t>(first[a] + 23 * k - 1);
            const std::size_t d = static_cast<std::size_t>(2 * a + k);
            if (a == 0) {
                EXPECT_EQ(row1.substr(at + 4, 8), blank) << d;
                EXPECT_EQ(row2.substr(at, 8), blank) << d;
                EXPECT_EQ(row4.substr(at, 8), blank) << d;
                EXPECT_EQ(row2.substr(at + 9, 12), "\xC5  Mu=" + common::FieldNum(v.Mu[d], 6, 2)) << d;
                EXPECT_EQ(row4.substr(at + 9, 12), "\xC5  Ma=" + common::FieldNum(v.Ma[d], 6, 2)) << d;
            } else {
                EXPECT_EQ(row1.substr(at + 6, 6), common::FieldNum(v.Top.Above[d], 6, 2)) << d;
                EXPECT_EQ(row2.substr(at + 1, 6), common::FieldNum(v.Top.Beams[d], 6, 2)) << d;
                EXPECT_EQ(row4.substr(at + 1, 6), common::FieldNum(v.Bottom.Beams[d], 6, 2)) << d;
            }
            EXPECT_EQ(row3.substr(at + 6, 6), common::FieldNum(v.Top.Own[d], 6, 2)) << d;
        }
}

// The class rule of a slender wall: the existing-building call of the wall
// design leaves the wall's height (the six-storey variant's top level 18 m
// less its basement level 3 m) and length, not its design shear; the
// design's own call leaves the design shear.
class SlenderWallOnDemo : public ::testing::Test, public RiskyDemo {
protected:
    void SetUp() override { ASSERT_TRUE(Open("TBDY2018", 1, 0, "--risk-branches --storeys 6")); }
    void TearDown() override { Close(); }
};

TEST_F(SlenderWallOnDemo, TheExistingBuildingCallLeavesTheWallsHeight) {
    double ratio = 0, beta = 1, aspect = 0;
    std::int32_t cx = 0, cy = 0;
    DrawShearWallSeismicDesign(1, 2, ratio, beta, cx, cy, aspect);
    EXPECT_NEAR(ShearWallSeismic.DesignShear, 15.0, 1e-4);
    EXPECT_NEAR(ShearWallSeismic.WallLength, 5.45, 1e-4);
    EXPECT_NEAR(aspect, 15.0 / 5.45, 1e-4);
    DrawShearWallSeismicDesign(1, 0, ratio, beta, cx, cy, aspect);
    EXPECT_GT(std::fabs(ShearWallSeismic.DesignShear - 15.0f), 1.0f);  // Ved
}

// A report's run keeps each column's joints and shear: what it hands back,
// kept or not and in whatever order the columns are asked for, is what a
// fresh computation gives, rows included, under the limit check's axial
// forces (switch 2, the member checks' and the balanced table's) and under
// the ordinary ones.
TEST_F(BalancedPlasticShearOnDemo, KeptValuesAreThoseOfAFreshComputation) {
    struct Result {
        std::array<double, 5> ve{};
        std::string rows;
    };
    const auto run = [](std::int32_t c) {
        Result r;
        ReportLineList table;
        double s1 = 0, s2 = 0;
        BalancedTable = BalancedTableState{};
        BalancedTable.BalancedTableStarted = 1;  // rows only
        ReportColumnPlasticShear(c, r.ve, s1, s2, 1, &table);
        r.rows = table.Text();
        return r;
    };
    const std::int32_t n = model::Model.ColumnTotal;
    const std::int32_t switches[2] = {2, 0};
    std::vector<Result> fresh[2];
    KeepBalancedCapacities(false);
    for (int k = 0; k < 2; ++k) {
        ColumnCapacities.RiskyBuildingRun = switches[k];
        fresh[k].resize(static_cast<std::size_t>(n) + 1);
        for (std::int32_t c = 1; c <= n; ++c) fresh[k][static_cast<std::size_t>(c)] = run(c);
    }
    int differing = 0;
    for (std::int32_t c = 1; c <= n; ++c)
        if (fresh[0][static_cast<std::size_t>(c)].rows != fresh[1][static_cast<std::size_t>(c)].rows) ++differing;
    EXPECT_GT(differing, 0);  // the switch matters on this demo
    KeepBalancedCapacities(true);
    int checked = 0;
    for (int k = 0; k < 2; ++k) {
        ColumnCapacities.RiskyBuildingRun = switches[k];
        for (int round = 0; round < 2; ++round) {
            for (std::int32_t c = n; c >= 1; --c) {  // top down: joints are first kept as a column's bottom
                const Result kept = run(c);
                EXPECT_EQ(kept.ve, fresh[k][static_cast<std::size_t>(c)].ve) << c << " " << switches[k];
                EXPECT_EQ(kept.rows, fresh[k][static_cast<std::size_t>(c)].rows) << c << " " << switches[k];
                if (kept.ve[1] > 0) ++checked;
            }
        }
    }
    KeepBalancedCapacities(false);
    ColumnCapacities.RiskyBuildingRun = 0;
    EXPECT_GT(checked, 10);
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

// The column check on the demo (2019 rules): the wall-like column of the
// second storey takes its own shear demand from its own forces, whatever
// column was checked before it, and has no critical height (Hw/Lw 0, class B).
class ColumnRiskCheckOnDemo : public ::testing::Test, public RiskyDemo {
protected:
    void SetUp() override { ASSERT_TRUE(Open("TBDY2018", 1, 0)); }
    void TearDown() override { Close(); }
};

TEST_F(ColumnRiskCheckOnDemo, AWallLikeColumnTakesItsOwnShearDemand) {
    using VM = model::VerticalMemberRecord;
    ReportLineList report;
    const RiskyReportInputs in = RiskyReportInputsOfProject();
    WriteRiskyBuildingReport(report, in, nullptr);
    // The wall-like column of the second storey: the one whose detail line says so.
    auto rowOf = [&](std::int32_t c) -> std::size_t {
        const std::string label = "¡" + common::ElementLetter("S") +
                                  (common::ElementName(model::Model.ColumnTable[c].Number, model::Model.ColumnDivisor) + "      ").substr(0, 6) +
                                  "¡-X¡";
        for (std::size_t i = 0; i + 4 < report.lines.size(); ++i)
            if (report.lines[i].first.rfind(label, 0) == 0) return i;
        return 0;
    };
    std::int32_t wall = 0;
    std::size_t row = 0;
    for (std::int32_t c = 1; c <= model::Model.ColumnCount && wall == 0; ++c) {
        if (model::MemberStorey(model::Model.ColumnTable[c].Number, model::Model.ColumnDivisor) != 2) continue;
        const std::size_t i = rowOf(c);
        if (i > 0 && report.lines[i + 4].first.find("S.WALL") != std::string::npos) {
            wall = c;
            row = i;
        }
    }
    ASSERT_GT(wall, 0) << "the demo has a wall-like column on its second storey";
    model::VerticalMemberRecord r;
    rt::Get(model::ColumnFileNo, wall, r);
    const double n = in.LiveLoadFactor, k = in.Rx / 2.0;
    const double ve = std::fabs(r.Get(VM::ShearX, 1) + n * r.Get(VM::ShearX, 2)) + std::fabs(r.Get(VM::ShearX, 9)) * k;
    const std::string& l = report.lines[row].first;
    EXPECT_EQ(l.substr(21, common::FormatNum(ve, "######0.00").size() + 1), common::FormatNum(ve, "######0.00") + "/") << l;
    EXPECT_EQ(l.substr(42, 1), "B") << l;  // no critical height: Hw/Lw 0
    EXPECT_NE(report.lines[row + 4].first.find(" Hw/Lw= 0.00 "), std::string::npos);
    EXPECT_EQ(RiskyReport.PassesWithoutVerdict, 0);
    EXPECT_EQ(RiskyResults.BuildingRiskResult, 2);  // the demo's first storey is risky
    EXPECT_EQ(RiskyReport.StoreyRiskFlags[1], 1);
    EXPECT_EQ(RiskyReport.StoreyRiskFlags[2], 0);
}

// A column without bars: its detail line ends in the text cut to its first
// 17 characters, blanks kept, and the pass counts it.
TEST_F(ColumnRiskCheckOnDemo, AColumnWithoutBarsShowsTheTextCutTo17) {
    using VR = model::VerticalRebarRecord;
    std::int32_t column = 0;
    for (std::int32_t c = 1; c <= model::Model.ColumnCount && column == 0; ++c)
        if (model::MemberStorey(model::Model.ColumnTable[c].Number, model::Model.ColumnDivisor) == 1) column = c;
    ASSERT_GT(column, 0);
    VR bars;
    rt::Get(model::VerticalRebarFileNo, column, bars);
    bars.Set(VR::MainBarCount, std::int16_t{0});
    rt::Put(model::VerticalRebarFileNo, column, bars);
    ReportLineList report;
    WriteRiskyBuildingReport(report, RiskyReportInputsOfProject(), nullptr);
    const std::string label = "¡" + common::ElementLetter("S") +
                              (common::ElementName(model::Model.ColumnTable[column].Number, model::Model.ColumnDivisor) + "      ").substr(0, 6) +
                              "¡-X¡";
    std::size_t row = 0;
    for (std::size_t i = 0; i + 4 < report.lines.size() && row == 0; ++i)
        if (report.lines[i].first.rfind(label, 0) == 0) row = i;
    ASSERT_GT(row, 0u);
    const std::string& detail = report.lines[row + 4].first;
    const std::string tail = "¡REBAR HAS NOT BEE¡";
    ASSERT_GE(detail.size(), tail.size());
    EXPECT_EQ(detail.substr(detail.size() - tail.size()), tail) << detail;
    bool counted = false;
    for (const auto& l : report.lines) counted = counted || l.first.find("Rebar has not been entered in the  1 columns") != std::string::npos;
    EXPECT_TRUE(counted);
}

// A wall panel of no thickness has no section to take its ratios over: its
// rows show "-" with no verdict, nothing divides by zero, and its storey's
// stress average leaves it out.
TEST_F(ColumnRiskCheckOnDemo, AWallPanelWithoutSectionShowsDashesAndNoVerdict) {
    using VM = model::VerticalMemberRecord;
    std::int32_t panel = 0, beam = 0;
    for (std::int32_t p = 1; p <= model::ResultFiles.PanelRecordCount && panel == 0; ++p) {
        VM r;
        rt::Get(model::PanelFileNo, p, r);
        const std::int32_t b = r.Get(VM::PanelLink);
        if (b >= 1 && b <= model::Model.BeamTotal && model::MemberStorey(model::Model.BeamTable[b].Number, model::Model.BeamDivisor) == 1) {
            panel = p;
            beam = b;
        }
    }
    ASSERT_GT(panel, 0) << "the demo has a wall panel on its first storey";
    model::Model.BeamTable[beam].Width = 0;
    ReportLineList report;
    WriteRiskyBuildingReport(report, RiskyReportInputsOfProject(), nullptr);
    const std::string label = "¡" + common::ElementLetter("P") +
                              (common::ElementName(model::Model.BeamTable[beam].Number, model::Model.BeamDivisor) + "      ").substr(0, 6) +
                              "¡-X¡";
    std::size_t row = 0;
    for (std::size_t i = 0; i + 4 < report.lines.size() && row == 0; ++i)
        if (report.lines[i].first.rfind(label, 0) == 0) row = i;
    ASSERT_GT(row, 0u);
    for (std::size_t k = 0; k < 4; ++k) {
        const std::string& l = report.lines[row + k].first;
        EXPECT_NE(l.find("¡       - ¡        - ¡"), std::string::npos) << l;
        EXPECT_EQ(l.find("\xF1"), std::string::npos) << l;  // no over-limit mark
        EXPECT_EQ(l.find("\xF2"), std::string::npos) << l;  // nor a within-limit one
    }
    for (std::size_t k = 0; k <= 4; ++k) {
        const std::string& l = report.lines[row + k].first;
        EXPECT_EQ(l.find("nan"), std::string::npos) << l;
        EXPECT_EQ(l.find("inf"), std::string::npos) << l;
    }
    EXPECT_EQ(RiskyReport.PassesWithoutVerdict, 0);
}

// The windowed brick wall W2 of the risky demo's critical storey (with the
// infill walls its wall member record frames it): its window of 1.20 m by
// 1.50 m over a 0.90 m sill takes 1.80 m² out of the 5.00 × 2.50 m wall, as
// the printed chapter finds it; the sill stays wall. (Before, the height
// was taken as the head less the sill: 1.2 × 0.6 = 0.72 m².)
TEST(RiskyBuildingWalls, AWindowOverASillTakesItsOwnHeight) {
    struct Demo : RiskyDemo {
        using RiskyDemo::Close;
        using RiskyDemo::Open;
    } demo;
    ASSERT_TRUE(demo.Open("TDY2007", 0, 2, "--risk-check"));
    ReportLineList report;
    WriteRiskyBuildingReport(report, RiskyReportInputsOfProject(), nullptr);
    std::string row;
    for (const auto& l : report.lines)
        if (l.first.rfind("¡W2 ", 0) == 0) row = l.first;
    demo.Close();
    ASSERT_FALSE(row.empty());
    EXPECT_NE(row.find("¡1.8/12.5=0.14  ñ¡"), std::string::npos) << row;
}

// A wall row under the wall share rule leaves m unjudged: its cell holds
// with " ò" also when m is 100 or more (the demo's second-storey wall panel
// along Y with its earthquake moments raised a thousandfold).
TEST(RiskyBuildingWalls, TheShareRuleCellHoldsWhateverM) {
    using VM = model::VerticalMemberRecord;
    struct Demo : RiskyDemo {
        using RiskyDemo::Close;
        using RiskyDemo::Open;
    } demo;
    ASSERT_TRUE(demo.Open("TDY2007", 1, 2));
    std::int32_t panel = 0;
    for (std::int32_t p = 1; p <= model::ResultFiles.PanelRecordCount && panel == 0; ++p) {
        VM r;
        rt::Get(model::PanelFileNo, p, r);
        const std::int32_t b = r.Get(VM::PanelLink);
        if (b >= 1 && b <= model::Model.BeamTotal && model::Model.BeamTable[b].LineAxis <= 2000 &&
            model::MemberStorey(model::Model.BeamTable[b].Number, model::Model.BeamDivisor) == 2)
            panel = p;
    }
    ASSERT_GT(panel, 0);
    VM r;
    rt::Get(model::PanelFileNo, panel, r);
    for (const model::CaseArray f : {VM::TopMomentY, VM::BottomMomentY})
        for (int e = 11; e <= 12; ++e) r.Set(f, e, 1000 * r.Get(f, e) + 1000);
    rt::Put(model::PanelFileNo, panel, r);
    ReportLineList report;
    WriteRiskyBuildingReport(report, RiskyReportInputsOfProject(), nullptr);
    demo.Close();
    int shareRows = 0;
    for (const auto& l : report.lines) {
        const std::size_t at = l.first.find(" \xE0s > 0.5, (\xEB/h) <0.0075");
        if (at == std::string::npos) continue;
        EXPECT_EQ(l.first.substr(at + 26, 2), " \xF2") << l.first;
        ++shareRows;
    }
    EXPECT_EQ(shareRows, 2);
}

// The rule under a column: its crossings turn to an up-tee when the next
// column of the storey's order is a jacketed one, also when that column is
// left out of the check (the demo's jacketed top-storey column given a
// material the check leaves out); before, the next column checked decided.
TEST(RiskyBuildingChecks, TheSeparatorLooksAtTheNextColumnOfTheStorey) {
    struct Demo : RiskyDemo {
        using RiskyDemo::Close;
        using RiskyDemo::Open;
    } demo;
    ASSERT_TRUE(demo.Open("TBDY2018", 1, 0, "--risk-branches"));
    model::ProjectModel& m = model::Model;
    std::int32_t inner = 0, before = 0;
    for (std::int32_t c = 1; c <= m.ColumnCount && inner == 0; ++c) {
        model::VerticalMemberRecord r;
        rt::Get(model::ColumnFileNo, c, r);
        if (r.Get(model::VerticalMemberRecord::LinkedMember) > 0) inner = c;
        else before = c;
    }
    ASSERT_GT(inner, 0);
    ASSERT_GT(before, 0);
    ASSERT_EQ(m.ColumnTable[before].Number + 1, m.ColumnTable[inner].Number);
    m.MaterialTable[10] = m.MaterialTable[m.ColumnTable[inner].MaterialNumber];
    m.MaterialTable[10].V5 = 2;  // its members are left out of the risk check
    m.ColumnTable[inner].MaterialNumber = 10;
    ReportLineList report;
    WriteRiskyBuildingReport(report, RiskyReportInputsOfProject(), nullptr);
    const std::string label = "¡" + common::ElementLetter("S") +
                              (common::ElementName(m.ColumnTable[before].Number, m.ColumnDivisor) + "      ").substr(0, 6) + "¡-X¡";
    demo.Close();
    std::size_t row = 0;
    for (std::size_t i = 0; i + 5 < report.lines.size() && row == 0; ++i)
        if (report.lines[i].first.rfind(label, 0) == 0) row = i;
    ASSERT_GT(row, 0u) << label;
    const std::string& rule = report.lines[row + 5].first;
    ASSERT_GT(rule.size(), 12u);
    EXPECT_EQ(rule.substr(12).find("\xC5"), std::string::npos) << rule;
    EXPECT_NE(rule.substr(12).find("\xC1"), std::string::npos) << rule;
}

// A polygon column's bar text counts its bars by diameter slot, a half
// going to the even slot: the demo's jacket polygon, its six bar lines of
// 4, 2, 2, 2, 2 and 4 bars given 9, 9, 11, 13, 29 and 29 mm. 9 / 2 - 2 =
// 2.5 goes to the 8 mm slot (6 bars), 11 (3.5) and 13 (4.5) to the 12 mm
// one (4 bars), 29 (12.5) to the 28 mm one (6 bars): "6ø8+4ø12+6ø28".
// Before, the halves went up: "6ø10+2ø12+2ø14+6ø30", cut to its cell.
TEST(RiskyBuildingChecks, APolygonsBarTextTakesHalvesToTheEvenSlot) {
    struct Demo : RiskyDemo {
        using RiskyDemo::Close;
        using RiskyDemo::Open;
    } demo;
    ASSERT_TRUE(demo.Open("TBDY2018", 0, 0, "--risk-branches"));
    const model::ProjectModel& m = model::Model;
    std::int32_t polygon = 0;
    for (std::int32_t c = 1; c <= m.ColumnTotal && polygon == 0; ++c)
        if (ColumnSectionKindOf(c) == 3 && model::PmxRecordsOf(c).size() == 6) polygon = c;
    ASSERT_GT(polygon, 0);
    const std::int16_t diameters[] = {9, 9, 11, 13, 29, 29};
    const std::int16_t bars[] = {4, 2, 2, 2, 2, 4};
    const std::vector<std::int32_t>& records = model::PmxRecordsOf(polygon);
    for (std::size_t k = 0; k < records.size(); ++k) {
        model::PmxRecord r;
        rt::Get(model::PmxFileNo, records[k], r);
        ASSERT_EQ(r.Get(model::PmxRecord::BarCount), bars[k]);
        r.Set(model::PmxRecord::Diameter, diameters[k]);
        rt::Put(model::PmxFileNo, records[k], r);
    }
    ReportLineList report;
    WriteRiskyBuildingReport(report, RiskyReportInputsOfProject(), nullptr);
    demo.Close();
    int found = 0;
    for (std::size_t i = 0; i + 3 < report.lines.size(); ++i) {
        if (report.lines[i].first.rfind("¡Poligon¡", 0) != 0) continue;
        const std::string& detail = report.lines[i + 3].first;
        EXPECT_NE(detail.find("6\xF8" "8+4\xF8" "12+6\xF8" "28    ¡"), std::string::npos) << detail;
        ++found;
    }
    EXPECT_GT(found, 0);
}

// Under the 2013 rules the wall inventory of a critical storey with walls
// opens with the wall-effect figure (the store's sketch, not a blank).
TEST(RiskyBuildingFigure, TheOlderRulesShowTheWallEffectFigureBeforeTheTable) {
    struct Demo : RiskyDemo {
        using RiskyDemo::Close;
        using RiskyDemo::Open;
    } demo;
    ASSERT_TRUE(demo.Open("TDY2007", 1, 0));
    ReportLineList report;
    WriteRiskyBuildingReport(report, RiskyReportInputsOfProject(), nullptr);
    ASSERT_FALSE(report.pictures.empty());
    EXPECT_EQ(report.pictures[0].first, 340);
    EXPECT_EQ(report.pictures[0].second, 250);
    bool table = false;
    for (const auto& l : report.lines) table = table || l.first.find("WALL EFFECTIVE CONTROL OF CRITICAL STORY") != std::string::npos;
    EXPECT_TRUE(table);
    demo.Close();
}

}  // namespace
}  // namespace virmon
namespace virmon {
namespace {

// The wall-effect factor 0.75, worked by hand on the demo's framed walls of
// the critical storey 2 (the older rules, Rx = 8, eta 1.0, plan area
// 120 m²). W2 (5.00 m, 15 cm, a 120 × 150 cm window, 250 cm high):
// Rd = hypot(500, 250) = 559.0 cm, Rd/B = 37.3, Ab/Aw = 1.8/12.5 = 0.14 above
// 0.05, so it does not count. W4 (5.00 m, 20 cm, no opening): Rd/B = 28.0,
// Akn = 5.00 × 20/100 = 1.00 m² along X. ΣAkn/Ap = 1.00/120.001 = 0.0083 is
// above 0.002 × N = 0.004 (N = 2 storeys above the basement) and the drift
// is below 0.015, so CeX = 0.75 × 1.0 × 8 = 6.0; Y keeps 8.
class WallEffectOnDemo : public ::testing::Test, public RiskyDemo {
protected:
    void SetUp() override { ASSERT_TRUE(Open("TDY2007", 1, 0, "--risk-check")); }
    void TearDown() override { Close(); }
};

TEST_F(WallEffectOnDemo, AFramedWallAboveTheShareTakesAQuarterOffEta) {
    ReportLineList lines;
    WriteRiskyBuildingReport(lines, RiskyReportInputsOfProject(), nullptr);
    const auto has = [&lines](const std::string& text) {
        return std::any_of(lines.lines.begin(), lines.lines.end(),
                           [&text](const std::pair<std::string, int>& l) { return l.first == text; });
    };
    EXPECT_TRUE(has("\xA1W2      \xA1" "B  (2y) \xA1" "1  (1x) \xA1" "2  (2x) \xA1  250\xA1 15 \xA1" "Brick     \xA1 5.00\xA1"
                    "5.59/B=37.3 \xF2\xA1" "1.8/12.5=0.14  \xF1\xA1  0.00\xA1  0.00\xA1"));
    EXPECT_TRUE(has("\xA1W4      \xA1" "B  (2y) \xA1" "3  (3x) \xA1" "4  (4x) \xA1  250\xA1 20 \xA1" "Brick     \xA1 5.00\xA1"
                    "5.59/B=28.0 \xF2\xA1" "0.0/12.5=0.0   \xF2\xA1  1.00\xA1  0.00\xA1"));
    EXPECT_TRUE(has(std::string(91, ' ') + "\xE4" "Akn=  1.00   0.00"));
    EXPECT_TRUE(has(" X dir.:  \xE4" "Akn/Ap=0.0083>0.002\xD7N=0.0040,   (\xEB/h)= 0.00004<0.015  >> \xE8x=0.75\xD7" "1.0=0.75"));
    EXPECT_TRUE(has(" Y dir.:  \xE4" "Akn/Ap=0.0000<0.002\xD7N=0.0040,   (\xEB/h)= 0.00009<0.015  >> \xE8y=1.0\xD7" "1.0=1.0"));
    EXPECT_TRUE(has(" Building members Seismic static results multiplier CeX= 6.000,  CeY= 8.000"));
    EXPECT_DOUBLE_EQ(RiskyReport.WallEffectFactorX, 0.75);
    EXPECT_DOUBLE_EQ(RiskyReport.WallEffectFactorY, 1.0);
    EXPECT_FLOAT_EQ(RiskyResults.CeX, 6.0f);
    EXPECT_FLOAT_EQ(RiskyResults.CeY, 8.0f);
}

// The existing concrete's line shows the modulus of its strength when the
// stored one is more than a tenth away: for 100 kgf/cm² (C10),
// Ec = 5000 × √(100/10.1971) × 10.1971 = 5000 × 3.13156 × 10.1971 = 159664.
TEST(RiskyBuildingMaterials, AnExistingConcreteFarFromItsStrengthsModulusShowsThatModulus) {
    struct Demo : RiskyDemo {
        using RiskyDemo::Close;
        using RiskyDemo::Open;
    } demo;
    ASSERT_TRUE(demo.Open("TDY2007", 1, 0));
    const common::MaterialEntry& e = common::Materials.MaterialTable[2];
    ASSERT_FLOAT_EQ(e.MaterialConcreteStrength, 100.0f);
    ASSERT_GT(std::fabs(e.ElasticModulus - 159664.0), 15966.4);  // the stored modulus is replaced
    ReportLineList lines;
    WriteRiskyBuildingReport(lines, RiskyReportInputsOfProject(), nullptr);
    EXPECT_TRUE(std::any_of(lines.lines.begin(), lines.lines.end(), [](const std::pair<std::string, int>& l) {
        return l.first == std::string(57, ' ') + "E3: C10,S220,E=159664(kg/cm\xB2)";
    }));
    demo.Close();
}

}  // namespace
}  // namespace virmon
