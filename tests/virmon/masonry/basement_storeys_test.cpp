// The basement storeys of the viewer's masonry reports, from the analysis
// program's basement-wall mark in the walls' records as the viewer's
// start-up reads them: the demo's masonry building assessed by the
// risky-building rules, without basement walls and with the walls of its two
// lowest storeys marked, and the storey verdict of each.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "model/passes/seismic_pass.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "tests/virmon/masonry/masonry_demo.h"
#include "virmon/masonry/assessment_report.h"
#include "virmon/masonry/piers.h"
#include "virmon/masonry/rigidity_centre_report.h"
#include "virmon/masonry/storey_shear_capacity_report.h"
#include "virmon/plan/plan_view.h"
#include "virmon/risk/risky_building_report.h"

namespace virmon {
namespace {

using model::Model;

struct BasementCase {
    const char* kind;
    std::int32_t basementStorey;
    std::vector<std::string> verdict;  // the closing lines
};

class BasementStoreyTest : public ::testing::TestWithParam<BasementCase> {
protected:
    testing_support::TempFolder dir;
    void SetUp() override {
        model::SeismicResults = model::SeismicResultsState{};
        ASSERT_TRUE(OpenMasonryDemo(dir, GetParam().kind, {"--storeys", "3", "--bays-x", "2", "--bays-y", "1"}));
        // The rest of the start-up's result steps: the block pass writes
        // every member's block number into its record.
        model::DiaphragmBlockPass();
        MasonryReport = MasonryReportState{};
        MasonryAssessment = MasonryAssessmentState{};
        RiskyResults = RiskyResultState{};
        PlanView.BuildingPerformanceText.clear();
        common::Language.EnglishFlag = 1;
        common::Materials.SeismicCodeIndex = 5;
    }
    void TearDown() override {
        rt::Files.CloseAll();
        common::Language = common::LanguageState{};
        MasonryReport = MasonryReportState{};
        MasonryAssessment = MasonryAssessmentState{};
        MasonryPiers = MasonryPierState{};
    }
};

// The walls' project storeys are 0, 1 and 2 on the demo's three storeys. No
// mark: no basement storey (the block number three bytes further on, 1 or
// more on every wall, is no mark). The walls of project storeys 0 and 1
// marked: shares 1, 1 and 0, basement storey 1.
//
// Storey ratios 0.6, 0.5 and 0.1 by the risk rules: without basement the
// largest (storey 1) is critical, above 0.5; with basement storey 1 the
// critical storey is the largest above it, storey 2 at exactly 0.5 (not
// risky), and storey 1's ratio is under ground level.
TEST_P(BasementStoreyTest, BothReportsReadTheMarksAndTheVerdictFollows) {
    const BasementCase& c = GetParam();
    MasonryRigidityCentreLines(0);
    EXPECT_EQ(MasonryReport.MasonryShareStorey, c.basementStorey);
    MasonryReport.MasonryShareStorey = -1;
    PrepareMasonryStoreyWalls();
    MasonryWallAssessmentLines(0);
    EXPECT_EQ(MasonryReport.MasonryShareStorey, c.basementStorey);

    const double failing[] = {0, 60, 50, 10};
    for (std::size_t d = 1; d <= 3; ++d) MasonryReport.StoreyShearSums[d] = {0, 50, 50, 100, 100, failing[d], 0};
    Model.Setting7_4 = 0;
    const MasonryStoreyCapacityResult r = MasonryStoreyShearCapacity(0);
    std::vector<std::string> verdict;
    for (std::size_t i = 0; i < r.Lines.size(); ++i)
        if (r.Lines[i].Text.find("performance:") != std::string::npos)
            for (std::size_t k = i; k < i + c.verdict.size() && k < r.Lines.size(); ++k) verdict.push_back(r.Lines[k].Text);
    EXPECT_EQ(verdict, c.verdict);
}

INSTANTIATE_TEST_SUITE_P(
    Demo, BasementStoreyTest,
    ::testing::Values(BasementCase{"masonry,risky", 0, {"Masonry building performance: Critical story=1,  (%60.0>%50)  Risky building including.   ñ"}},
                      BasementCase{"masonry,risky,basement",
                                   1,
                                   {"Masonry building performance: Critical story=2,  (%50.0<%50)  Risky building not including  ò",
                                    std::string(23, ' ') + "        Story=1,  (%60.0)  under ground level"}}),
    [](const ::testing::TestParamInfo<BasementCase>& info) {
        return std::string(info.param.basementStorey > 0 ? "WithBasementWalls" : "WithoutBasementWalls");
    });

}  // namespace
}  // namespace virmon
