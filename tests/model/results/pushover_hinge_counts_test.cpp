// The first-hinge counts of the pushover history, read from the demo's
// member records as the start-up reads them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/number_text_state.h"
#include "model/results/hinge_result_fields.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"

namespace model {
namespace {

class PushoverHingeCountsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SeismicResults = SeismicResultsState{};
        common::NumberText = common::NumberTextState{};
    }
    void TearDown() override { rt::Files.CloseAll(); }
    // The demo with the pushover's hinges, the beam and column files open.
    void Open(std::vector<std::string> extra) {
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, extra));
        ResultFiles = ResultFileState{};
        ASSERT_EQ(OpenBeamAndColumnFiles(Paths.ProjectBasePath), ResultLengthStatus::Ok);
        ReadSeismicResults();
    }
    // The hinges whose force parameter falls in the ranges of the list's
    // steps: above the first step's lower end, at most the last but one
    // step's upper end (the last step ends at 0.2).
    static bool InRanges(const PushoverList& list, double total, double r) {
        return r > 0.001 && r <= list.Steps[list.Count - 1].C2 / total + 0.001;
    }
    static double Sum(const PushoverList& list, bool beams) {
        double n = 0;
        for (int i = 1; i <= list.Count; ++i) n += beams ? list.Steps[i].FirstHingeBeams : list.Steps[i].FirstHingeColumns;
        return n;
    }
    testing_support::TempFolder dir;
};

// A hinge counts by its force parameter (beams 748/750, columns 697..703),
// not by the formation steps beside it (744/746, 705..711, written here too
// by --hinge-steps) nor by the linked beam at 754; the records hold no damage
// level, so no step gets one.
TEST_F(PushoverHingeCountsTest, FirstHingesCountTheRecordsForceParameters) {
    Open({"--hinge-results", "--hinge-steps"});
    const SeismicResultsState& s = SeismicResults;
    ASSERT_GT(s.PushoverX.Count, 2);
    ASSERT_GT(s.DesignForceSumX, 0);
    namespace H = HingeResults;
    double beamsX = 0, beamsY = 0, columnsX = 0, columnsY = 0;
    for (int k = 1; k <= Model.BeamCount; ++k) {
        BeamRecord r;
        rt::Get(BeamFileNo, k, r);
        const double p1 = r.Get(H::BeamLoadParameter1) / 100.0, p2 = r.Get(H::BeamLoadParameter2) / 100.0;
        if (p1 <= 0 && p2 <= 0) continue;
        const double least = p1 > 0 && p2 > 0 ? std::min(p1, p2) : std::max(p1, p2);
        const BeamEntry& e = Model.BeamTable[k];
        const bool x = std::fabs(common::AxisCrossX(e.LineAxis, e.StartAxis) - common::AxisCrossX(e.LineAxis, e.EndAxis)) >
                       std::fabs(common::AxisCrossY(e.LineAxis, e.StartAxis) - common::AxisCrossY(e.LineAxis, e.EndAxis));
        if (x && InRanges(s.PushoverX, s.DesignForceSumX, least)) ++beamsX;
        if (!x && InRanges(s.PushoverY, s.DesignForceSumY, least)) ++beamsY;
    }
    for (int c = 1; c <= Model.ColumnTotal; ++c) {
        VerticalMemberRecord r;
        rt::Get(ColumnFileNo, c, r);
        if (InRanges(s.PushoverX, s.DesignForceSumX, r.Get(H::ColumnLoadParameterXBottom) / 100.0)) ++columnsX;
        if (InRanges(s.PushoverY, s.DesignForceSumY, r.Get(H::ColumnLoadParameterYBottom) / 100.0)) ++columnsY;
    }
    ASSERT_GT(beamsX + beamsY, 0);
    ASSERT_GT(columnsX, 0);
    ASSERT_GT(columnsY, 0);
    EXPECT_EQ(Sum(s.PushoverX, true), beamsX);
    EXPECT_EQ(Sum(s.PushoverY, true), beamsY);
    EXPECT_EQ(Sum(s.PushoverX, false), columnsX);
    EXPECT_EQ(Sum(s.PushoverY, false), columnsY);
    for (int i = 1; i <= s.PushoverX.Count; ++i) EXPECT_EQ(s.PushoverX.Steps[i].DamageLevel, 0) << i;
}

// Without hinge results the records' hinge words are 0: no step counts one.
TEST_F(PushoverHingeCountsTest, NoHingeResultsCountNoHinges) {
    Open({"--hinge-steps"});
    EXPECT_EQ(Sum(SeismicResults.PushoverX, true) + Sum(SeismicResults.PushoverY, true), 0);
    EXPECT_EQ(Sum(SeismicResults.PushoverX, false) + Sum(SeismicResults.PushoverY, false), 0);
}

}  // namespace
}  // namespace model
