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
// not by the words beside it (744/746, 705..711, written here too by
// --hinge-steps) nor by the linked beam at 754.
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
}

// The damage level of a step: the largest damage word (beams 744/746,
// columns 705..711) of the ends whose own hinge ratio falls in the step's
// range (lower = C2[i-1]/F + 0.001 < ratio <= C2[i]/F + 0.001, 0.2 for the
// last step), then never below the step before. --hinge-steps writes 2 x
// storey at the beams' first ends, 1 at the columns' x bottoms and 2 at
// their y bottoms.
TEST_F(PushoverHingeCountsTest, StepDamageLevelsFromTheEndsDamageWords) {
    Open({"--hinge-results", "--hinge-steps"});
    const SeismicResultsState& s = SeismicResults;
    ASSERT_GT(s.PushoverX.Count, 2);
    namespace H = HingeResults;
    using VM = VerticalMemberRecord;
    std::vector<double> wantX(static_cast<std::size_t>(s.PushoverX.Count + 1)),
        wantY(static_cast<std::size_t>(s.PushoverY.Count + 1));
    const auto raise = [](const PushoverList& list, double total, std::vector<double>& want, double ratio, double damage) {
        for (int i = 1; i <= list.Count; ++i) {
            const double lower = list.Steps[i - 1].C2 / total + 0.001;
            const double upper = i == list.Count ? 0.2 : list.Steps[i].C2 / total + 0.001;
            if (lower < ratio && ratio <= upper) want[static_cast<std::size_t>(i)] = std::max(want[static_cast<std::size_t>(i)], damage);
        }
    };
    for (int k = 1; k <= Model.BeamCount; ++k) {
        BeamRecord r;
        rt::Get(BeamFileNo, k, r);
        const double p1 = r.Get(H::BeamLoadParameter1) / 100.0, p2 = r.Get(H::BeamLoadParameter2) / 100.0;
        if (p1 <= 0 && p2 <= 0) continue;
        const BeamEntry& e = Model.BeamTable[k];
        const bool x = std::fabs(common::AxisCrossX(e.LineAxis, e.StartAxis) - common::AxisCrossX(e.LineAxis, e.EndAxis)) >
                       std::fabs(common::AxisCrossY(e.LineAxis, e.StartAxis) - common::AxisCrossY(e.LineAxis, e.EndAxis));
        const PushoverList& list = x ? s.PushoverX : s.PushoverY;
        const double total = x ? s.DesignForceSumX : s.DesignForceSumY;
        raise(list, total, x ? wantX : wantY, p1, r.Get(BeamRecord::HingeStepA));
        raise(list, total, x ? wantX : wantY, p2, r.Get(BeamRecord::HingeStepB));
    }
    for (int c = 1; c <= Model.ColumnTotal; ++c) {
        VerticalMemberRecord r;
        rt::Get(ColumnFileNo, c, r);
        const double xt = r.Get(H::ColumnLoadParameterXTop) / 100.0, xb = r.Get(H::ColumnLoadParameterXBottom) / 100.0;
        const double yt = r.Get(H::ColumnLoadParameterYTop) / 100.0, yb = r.Get(H::ColumnLoadParameterYBottom) / 100.0;
        if (xt > 0 || xb > 0) {
            raise(s.PushoverX, s.DesignForceSumX, wantX, xt, r.Get(VM::HingeStep(1)));
            raise(s.PushoverX, s.DesignForceSumX, wantX, xb, r.Get(VM::HingeStep(3)));
        }
        if (yt > 0 || yb > 0) {
            raise(s.PushoverY, s.DesignForceSumY, wantY, yt, r.Get(VM::HingeStep(2)));
            raise(s.PushoverY, s.DesignForceSumY, wantY, yb, r.Get(VM::HingeStep(4)));
        }
    }
    for (std::size_t i = 2; i < wantX.size(); ++i) wantX[i] = std::max(wantX[i], wantX[i - 1]);
    for (std::size_t i = 2; i < wantY.size(); ++i) wantY[i] = std::max(wantY[i], wantY[i - 1]);
    // The words are there: some step takes a level above 0 in each direction.
    ASSERT_GT(wantX.back(), 0);
    ASSERT_GT(wantY.back(), 0);
    for (int i = 1; i <= s.PushoverX.Count; ++i) EXPECT_EQ(s.PushoverX.Steps[i].DamageLevel, wantX[static_cast<std::size_t>(i)]) << i;
    for (int i = 1; i <= s.PushoverY.Count; ++i) EXPECT_EQ(s.PushoverY.Steps[i].DamageLevel, wantY[static_cast<std::size_t>(i)]) << i;
}

// Without hinge results the records' hinge words are 0: no step counts one.
TEST_F(PushoverHingeCountsTest, NoHingeResultsCountNoHinges) {
    Open({"--hinge-steps"});
    EXPECT_EQ(Sum(SeismicResults.PushoverX, true) + Sum(SeismicResults.PushoverY, true), 0);
    EXPECT_EQ(Sum(SeismicResults.PushoverX, false) + Sum(SeismicResults.PushoverY, false), 0);
}

}  // namespace
}  // namespace model
