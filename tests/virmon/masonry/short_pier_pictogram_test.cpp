// The older rigidity table marks a pier left out by the minimum size check
// by its end pictogram between ">" and "<": the first character, "Ä" and the
// last character of the pictogram of its joined ends.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "engineering/masonry/masonry_wall_values.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "tests/virmon/masonry/masonry_demo.h"
#include "virmon/masonry/assessment_report.h"
#include "virmon/masonry/piers.h"
#include "virmon/masonry/storey_shear_capacity_report.h"
#include "virmon/risk/risky_building_report.h"

namespace virmon {
namespace {

using model::Model;

// Pictograms by the joined ends: 0 "ÄÄÄÄÄ", 1 "ÚÄÄÄÄ", 2 "ÄÄÄÄ¿", 3 "ÚÄÄÄ¿ "
// (a trailing blank). A short pier keeps the first and the last character:
// ">ÄÄÄ<", ">ÚÄÄ<", ">ÄÄ¿<" and, for both ends joined, ">ÚÄ <".
TEST(ShortPierPictogram, TakesTheFirstAndTheLastCharacterOfItsEnds) {
    testing_support::TempFolder dir;
    const struct {
        std::uint8_t ends;
        const char* marked;
    } cases[] = {{0, ">ÄÄÄ<"}, {1, ">ÚÄÄ<"}, {2, ">ÄÄ¿<"}, {3, ">ÚÄ <"}};
    for (const auto& c : cases) {
        model::SeismicResults = model::SeismicResultsState{};
        ASSERT_TRUE(OpenMasonryDemo(dir, "masonry", {"--storeys", "1", "--bays-x", "2", "--bays-y", "1"}));
        MasonryReport = MasonryReportState{};
        MasonryAssessment = MasonryAssessmentState{};
        RiskyResults = RiskyResultState{};
        PrepareMasonryStoreyWalls();
        ASSERT_GT(MasonryPiers.MasonryWallCount, 0);
        ASSERT_LT(common::Materials.SeismicCodeIndex, 6);  // the older table
        const MinimumSegmentLengths l = MinimumSegmentLengthsOf(Model.ZoneCoefficient);
        // The first pier of a wall without continuation, 1 cm short of the
        // corner length.
        std::int32_t w = 0;
        for (std::int32_t k = 1; k <= MasonryPiers.MasonryWallCount && w == 0; ++k)
            if (MasonryPiers.MasonryWallTable[static_cast<std::size_t>(k)].ContinuationLink == 0) w = k;
        ASSERT_GT(w, 0);
        MasonryWallSegment& p = MasonryPiers.MasonryWallTable[static_cast<std::size_t>(w)];
        p.Lw = static_cast<float>(l.Corner - 1);
        p.EndFlags = c.ends;
        int marked = 0, wrong = 0;
        for (const MasonryReportLine& line : MasonryWallAssessmentLines(0)) {
            marked += line.Text.find(c.marked) != std::string::npos;
            wrong += c.ends == 3 && line.Text.find(">ÚÄ¿<") != std::string::npos;
        }
        EXPECT_EQ(MasonryPiers.MasonryWallTable[static_cast<std::size_t>(w)].TooShort, 1) << int(c.ends);
        EXPECT_GE(marked, 1) << int(c.ends);
        EXPECT_EQ(wrong, 0);
        rt::Files.CloseAll();
    }
    MasonryPiers = MasonryPierState{};
    MasonryAssessment = MasonryAssessmentState{};
    common::Language = common::LanguageState{};
}

}  // namespace
}  // namespace virmon
