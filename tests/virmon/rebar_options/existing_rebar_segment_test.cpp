// A surveyed beam of two segments whose survey names only the first: the
// demo project read through the real readers and the start-up opening of
// ".MED"; the second segment takes the first's bars, in the substitution
// and in the start-up report alike. And the assessment's purpose, read from
// the settings store as at start-up, choosing the added storey.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"
#include "support/temp_folder.h"
#include "demo_results.h"
#include "virmon/rebar_options/existing_rebar_report.h"
#include "virmon/rebar_options/rebar_options_services.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/startup/project_values.h"
#include "support/environment.h"

namespace virmon {
namespace {

using model::BeamRebarRecord;
using model::Model;

class UnsurveyedSegmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("store").c_str());
        model::ExistingRebar = model::ExistingRebarState{};
        model::WorkBuffers = model::RecordWorkBuffers{};
        RebarOptions = RebarOptionsState{};
        testing_support::OpenDemoResults(dir, {"--unsurveyed-segment"});
        model::OpenExistingRebarMedFile(model::Paths.ProjectBasePath);
    }
    void TearDown() override {
        rt::Files.CloseAll();
        model::ExistingRebar = model::ExistingRebarState{};
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        RebarOptions = RebarOptionsState{};
        testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
    }
    // The first pair of neighbouring entries with one member number: the
    // second has no records of its own.
    static int SecondSegment() {
        for (int i = 2; i <= Model.BeamCount; ++i)
            if (Model.BeamTable[i].Number > 0 && Model.BeamTable[i].Number == Model.BeamTable[i - 1].Number) return i;
        return 0;
    }
    testing_support::TempFolder dir;
};

// Every later segment of the demo's beam of several segments (the named beam
// of the second storey's back X line) reads the first segment's records.
TEST_F(UnsurveyedSegmentTest, TheLaterSegmentsReadTheFirstSegmentsBars) {
    const int first = SecondSegment() - 1;
    ASSERT_GT(first, 0);
    int later = 0;
    for (int s = first + 1; s <= Model.BeamCount && Model.BeamTable[s].Number == Model.BeamTable[first].Number; ++s) {
        SCOPED_TRACE(s);
        ++later;
        ASSERT_GT(Model.BeamTable[s].MaterialNumber, 0);
        ASSERT_EQ(model::ExistingMemberKey(0, s), 0);  // no record names it
        EXPECT_EQ(model::ExistingRebar.BeamLink[static_cast<std::size_t>(s)],
                  model::ExistingRebar.BeamLink[static_cast<std::size_t>(first)]);
        // The first segment's survey: part 0 montage 2ø12, straight 3ø12, bent
        // 1ø12, Data7 = 8, that is (8 div 100) + 1 = 1 set of ø8; part 1 start
        // top extras 2ø12 and stirrups at 20; part 2 end top extras 2ø12.
        BeamRebarRecord& b = model::WorkBuffers.BeamRebar[0];
        b.Clear();
        int kind = 0;
        model::UseExistingRebar(kind, s, 0);
        EXPECT_EQ(b.Get(BeamRebarRecord::TopHangerCount), 2);
        EXPECT_EQ(b.Get(BeamRebarRecord::TopHangerDiameter), 12);
        EXPECT_EQ(b.Get(BeamRebarRecord::BottomStraightCount), 3);
        EXPECT_EQ(b.Get(BeamRebarRecord::BottomStraightDiameter), 12);
        EXPECT_EQ(b.Get(BeamRebarRecord::BentUpCount), 1);
        EXPECT_EQ(b.Get(BeamRebarRecord::StirrupSets), 1);
        EXPECT_EQ(b.Get(BeamRebarRecord::StirrupDiameter), 8);
        EXPECT_EQ(b.Get(BeamRebarRecord::StirrupSpacing), 20);
        EXPECT_EQ(b.Get(BeamRebarRecord::StartExtraTopCount), 2);
        EXPECT_EQ(b.Get(BeamRebarRecord::EndExtraTopCount), 2);
        EXPECT_EQ(b.Get(BeamRebarRecord::EndExtraTopDiameter), 12);
        // Showing it as an existing member leaves those bars: it has its link.
        model::ClearMissingExistingRebar(0, s, 0);
        EXPECT_EQ(b.Get(BeamRebarRecord::BottomStraightCount), 3);
    }
    EXPECT_GE(later, 1);
}

TEST_F(UnsurveyedSegmentTest, TheReportListsNoBeamForTheUnsurveyedSegment) {
    ASSERT_GT(SecondSegment(), 1);
    // Every surveyed beam has montage, straight bars and stirrups, and the
    // second segment reads the first's: no beam is missing. The demo blanks
    // the key of the survey's last record (a column's): one missing column.
    // The second surveyed beam's straight count is -3: one faulty beam.
    ReportLineList lines;
    const ExistingRebarCounts c = WriteExistingRebarReport(lines, 0);
    // Only the wall panels' lines are missing bars: their survey carries no
    // web bars (part 2 Data5 = 0 and Data6 = 0, the web diameter and count);
    // the masonry wall's line (a material of kind 6, without bars) is not one.
    int panels = 0;
    for (int i = 1; i <= Model.BeamCount; ++i) {
        const model::BeamEntry& e = Model.BeamTable[i];
        if (e.V15 != 0 && Model.MaterialTable[e.MaterialNumber].SteelClass < 6) ++panels;
    }
    EXPECT_EQ(c.MissingBeams, panels);
    EXPECT_EQ(c.MissingColumns, 1);
    EXPECT_EQ(c.FaultyBeams, 1);
    for (const auto& [text, colour] : lines.lines) {
        if (colour == 0) {
            EXPECT_EQ(text.find('K'), std::string::npos) << text;
        }
    }
}

// The demo holds existing members on every storey: no storey holds new
// members only, so d starts at the storey count, which is not below it, and
// d = 0. The assessment's purpose 1 (a storey addition) read from the store
// makes d the storey count; nothing stored leaves the purpose 0 and d 0.
TEST_F(UnsurveyedSegmentTest, TheStoredPurposeOfAStoreyAdditionTakesTheTopStorey) {
    struct Case {
        const char* stored;
        int purpose, addedStorey;
    };
    const Case cases[] = {{nullptr, 0, 0}, {"1", 1, Model.StoreyCount}, {"2", 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "none");
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        if (c.stored) rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "AssessmentPurpose", c.stored);
        model::LoadNamedSettingsFromStore();
        LoadSeismicValues();
        EXPECT_EQ(RebarOptions.AssessmentPurpose, c.purpose);
        RebarOptions.FirstAddedStorey = -1;
        ExistingRebarReport();
        EXPECT_EQ(RebarOptions.FirstAddedStorey, c.addedStorey);
    }
}

}  // namespace
}  // namespace virmon
