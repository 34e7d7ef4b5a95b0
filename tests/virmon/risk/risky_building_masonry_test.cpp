// The risky-building report of the demo's masonry and mixed buildings (the
// masonry walls variant under the risky-building assessment), read through
// the real readers: the structure type line of the 2019 rules, the masonry
// performance calculation, and which ending each kind of building takes:
// under the 2019 rules a masonry building still ends with the storey risk
// table (no storey of it reaches a verdict, so the building is not risky)
// and a mixed one without it; under the 2013 rules a masonry critical storey
// goes straight to the masonry calculation, with no storey shear check.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/lang_text.h"
#include "model/project/project_model.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/risk/risky_building_report.h"
#include "virmon/risk/risky_demo_project.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {
namespace {

const std::string TypeLine = std::string("STRUCTURE TYPE CLASS") + std::string(35, ' ') + ": ";
const std::string Masonry = "YIGMA YAPILARIN PERFORMANS HESABI";
const std::string RiskTable = "\xA1   Story   \xA1          Story risk status           \xA1";
const std::string Risky = "BUILDING INCLUDING RISKY  \xF1";
const std::string NotRisky = "BUILDING NOT INCLUDING RISKY  \xF2";
const std::string ShearCheck = "STORY SHEAR FORCE LIMIT CHECK";
const std::string EffectTable = " WALL EFFECTIVE CONTROL OF CRITICAL STORY";

struct MasonryCase {
    RiskyReportCase report;
    int result;     // the building result the report leaves; -1: the report sets none
    int type = -1;  // the building type taken instead of the project's; -1 the project's
};

class RiskyMasonryBuilding : public ::testing::TestWithParam<MasonryCase>, public RiskyDemo {
protected:
    void SetUp() override { ASSERT_TRUE(Open(GetParam().report.code, 1, 0, GetParam().report.variant)); }
    void TearDown() override { Close(); }
};

TEST_P(RiskyMasonryBuilding, TakesTheEndingOfItsKind) {
    ReportLineList lines;
    RiskyResults.BuildingRiskResult = -1;
    RiskyReportInputs in = RiskyReportInputsOfProject();
    if (GetParam().type >= 0) in.BuildingTypeClass = GetParam().type;
    WriteRiskyBuildingReport(lines, in, nullptr);
    ExpectLineStarts(lines, GetParam().report);
    EXPECT_EQ(RiskyResults.BuildingRiskResult, GetParam().result);
    EXPECT_EQ(ColumnCapacities.RiskyBuildingRun, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Demo, RiskyMasonryBuilding,
    ::testing::Values(
        // The masonry walls variant: walls and piers of masonry with some
        // concrete, both bits of the type (mixed and masonry) on the 2019
        // rules; it prints the mixed text and ends as a mixed building.
        MasonryCase{{"masonry_walls_2019", "TBDY2018", "--masonry-walls masonry,risky",
                     {TypeLine + "Risky structure detection in karma buildings", Masonry},
                     {RiskTable, Risky, NotRisky}},
                    -1},
        // The same project taken as a masonry building only: the storey
        // risk table follows the masonry calculation, no storey of it
        // reaches a verdict, so every row and the building are not risky.
        MasonryCase{{"masonry_2019", "TBDY2018", "--masonry-walls masonry,risky",
                     {TypeLine + "Risky structure detection in masonry buildings", Masonry, RiskTable, NotRisky,
                      "\xA1     1     \xA1 Story not including Risky \xF2"},
                     {Risky, "\xA1     1     \xA1 Story including"}},
                    1,
                    2},
        MasonryCase{{"mixed_2019", "TBDY2018", "--masonry-walls mixed,risky",
                     {TypeLine + "Risky structure detection in karma buildings", Masonry},
                     {RiskTable, Risky, NotRisky}},
                    -1},
        MasonryCase{{"masonry_2013", "TDY2007", "--masonry-walls masonry,risky",
                     {Masonry, "Critical Story no:"},
                     {TypeLine, ShearCheck, EffectTable, "Wall not found."}},
                    -1}),
    [](const ::testing::TestParamInfo<MasonryCase>& i) { return std::string(i.param.report.name); });

// Each value of the building type and its text; both bits (mixed and
// masonry) print the mixed text.
class RiskyBuildingTypeLine : public ::testing::Test, public RiskyDemo {
protected:
    void SetUp() override { ASSERT_TRUE(Open("TBDY2018", 1, 0, "--masonry-walls mixed,risky")); }
    void TearDown() override { Close(); }
};

TEST_F(RiskyBuildingTypeLine, BothBitsPrintTheMixedText) {
    const struct {
        int type;
        const char* text;
    } cases[] = {{0, "Risky structure detection in reinforced concrete buildings"},
                 {1, "Risky structure detection in karma buildings"},
                 {2, "Risky structure detection in masonry buildings"},
                 {3, "Risky structure detection in karma buildings"}};
    for (const auto& c : cases) {
        RiskyReportInputs in = RiskyReportInputsOfProject();
        in.BuildingTypeClass = c.type;
        RiskyReport = RiskyReportState{};
        RiskyReport.RiskRuleYear = 2019;
        ReportLineList lines;
        WriteRiskBuildingData(lines, in, nullptr);
        ASSERT_FALSE(lines.lines.empty());
        EXPECT_EQ(lines.lines[0].first, TypeLine + c.text) << c.type;
    }
}

}  // namespace
}  // namespace virmon
