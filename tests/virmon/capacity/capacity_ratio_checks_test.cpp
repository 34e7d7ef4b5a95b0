// The closing part of the capacity ratio run on the demo's masonry
// building, read through the real readers: the masonry part writes the wall
// assessment when the walls gave piers, else the rigidity-centre report.

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/language_state.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "tests/virmon/masonry/masonry_demo.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/capacity_ratio_checks.h"
#include "virmon/masonry/assessment_report.h"
#include "virmon/masonry/piers.h"
#include "virmon/masonry/rigidity_centre_report.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {
namespace {

// The demo's existing masonry building: every wall of masonry, cut into
// piers by its openings. Without masonry line members (their material
// cleared after loading) the preparation leaves no pier.
TEST(CapacityRatioChecks, TheMasonryPartTakesTheWallAssessmentWhenTheWallsGavePiers) {
    for (const bool piers : {true, false}) {
        testing_support::TempFolder dir;
        model::SeismicResults = model::SeismicResultsState{};
        ASSERT_TRUE(OpenMasonryDemo(dir, "masonry", {"--storeys", "2", "--bays-x", "2", "--bays-y", "1", "--masonry-walls",
                                                     "masonry,existing"}));
        common::Language.EnglishFlag = 1;
        ASSERT_TRUE(model::BuildingClass.MasonryClass & 2);
        if (!piers)
            for (std::int32_t m = 1; m <= model::Model.BeamTotal; ++m) model::Model.BeamTable[m].MaterialNumber = 0;
        CapacityRun = CapacityRunState{};
        CapacityRun.In.ExistingBuildingOption = 0;  // the masonry part alone
        MasonryAssessment = MasonryAssessmentState{};
        MasonryReport = MasonryReportState{};
        ReportLineList out;
        ReportCapacityChecks(out, 1);
        EXPECT_EQ(MasonryPiers.MasonryWallCount > 0, piers);
        EXPECT_EQ(MasonryAssessment.Runs, piers ? 1 : 0) << piers;
        EXPECT_EQ(MasonryReport.Runs, piers ? 0 : 1) << piers;
        ASSERT_GE(out.lines.size(), 4u);
        EXPECT_EQ(out.lines[0].first, "MASONRY BUILDING PERFORMANCE ANALYSIS");
        EXPECT_EQ(out.lines[0].second, 12);
        // The assessment's pier table (its header names the wall in a wider
        // cell than the rigidity report's) reaches the run's lines.
        bool assessmentTable = false;
        for (const auto& l : out.lines) assessmentTable = assessmentTable || l.first.rfind("\xA1    WALL    \xA1", 0) == 0;
        EXPECT_EQ(assessmentTable, piers);
        rt::Files.CloseAll();
    }
    common::Language = common::LanguageState{};
    MasonryPiers = MasonryPierState{};
    CapacityRun = CapacityRunState{};
}

}  // namespace
}  // namespace virmon
