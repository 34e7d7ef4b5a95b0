// The surveyed bars of a performance assessment of a building that is no
// existing one: the demo's survey read through the viewer's start-up opening
// of ".MED", then the substitution and the start-up report on it.

#include <gtest/gtest.h>

#include <string>

#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "support/temp_folder.h"
#include "demo_results.h"
#include "virmon/rebar_options/existing_rebar_report.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {
namespace {

using model::BeamRebarRecord;
using model::Model;

class SurveyOnlyAssessmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::ExistingRebar = model::ExistingRebarState{};
        model::WorkBuffers = model::RecordWorkBuffers{};
        testing_support::OpenDemoResults(dir, {"--survey-only", "--nonlinear"});
        model::OpenExistingRebarMedFile(model::Paths.ProjectBasePath);
    }
    void TearDown() override {
        rt::Files.CloseAll();
        model::ExistingRebar = model::ExistingRebarState{};
    }
    // The first beam of the building with a record of its own, no wall panel.
    int FirstSurveyedBeam() const {
        for (int i = 1; i <= Model.BeamCount; ++i)
            if (Model.BeamTable[i].MaterialNumber > 0 && Model.BeamTable[i].V15 == 0 &&
                model::ExistingRebar.BeamLink[static_cast<std::size_t>(i)] > 0)
                return i;
        return 0;
    }
    testing_support::TempFolder dir;
};

TEST_F(SurveyOnlyAssessmentTest, TheSurveyedBarsTakeTheDesignedBarsPlace) {
    // No existing building, a performance assessment, the further option off:
    // the survey flag stays on although the existing-building mode is off.
    ASSERT_EQ(model::RetrofitProject(Model), 0);
    ASSERT_GT(Model.Nonlinear, 0);
    ASSERT_EQ(model::OutsidePerformanceAnalysis(Model), 0);
    ASSERT_EQ(Model.AnalysisVariantFlag, 1.0);
    ASSERT_EQ(model::ResultFiles.ExistingRebarMode, 0);
    const int beam = FirstSurveyedBeam();
    ASSERT_GT(beam, 0);
    // The demo's survey of an existing beam: part 0 is montage 2ø12,
    // straight 3ø12, bent 1ø12 and Data7 = 8, that is (8 div 100) + 1 = 1
    // stirrup set of ø8; part 1 Data7 = 20 the stirrup spacing.
    BeamRebarRecord& b = model::WorkBuffers.BeamRebar[0];
    b.Clear();
    int kind = 0;
    model::UseExistingRebar(kind, beam, 0);
    EXPECT_EQ(b.Get(BeamRebarRecord::TopHangerCount), 2);
    EXPECT_EQ(b.Get(BeamRebarRecord::BottomStraightCount), 3);
    EXPECT_EQ(b.Get(BeamRebarRecord::BottomStraightDiameter), 12);
    EXPECT_EQ(b.Get(BeamRebarRecord::StirrupSets), 1);
    EXPECT_EQ(b.Get(BeamRebarRecord::StirrupDiameter), 8);
    EXPECT_EQ(b.Get(BeamRebarRecord::StirrupSpacing), 20);
    EXPECT_NE(model::ExistingMemberKey(0, beam), 0);
}

TEST_F(SurveyOnlyAssessmentTest, TheReportListsOnlyMembersWhoseRecordsLackBars) {
    // Every surveyed beam that is no wall panel has montage, straight bars and
    // stirrups in its records: none of them is missing ("K" labels). The
    // demo blanks the key of the survey's last record, a column's: that
    // existing column has no link and is the one missing column. The second
    // surveyed beam's straight count is -3: one faulty beam.
    ReportLineList lines;
    const ExistingRebarCounts c = WriteExistingRebarReport(lines, 0);
    EXPECT_EQ(c.MissingColumns, 1);
    EXPECT_EQ(c.FaultyBeams, 1);
    for (const auto& [text, colour] : lines.lines) {
        if (colour == 0) {
            EXPECT_EQ(text.find('K'), std::string::npos) << text;
        }
    }
}

}  // namespace
}  // namespace virmon
