// The linear performance report on a demo existing building: the member
// capacities computed, the balanced-capacity chapter printed to the text
// file in both languages and checked against golden files reviewed by hand,
// its joint lines left for the joint check, and the table chapters that are
// not built yet named as left out.

#include "../../chapters/golden_files.h"
#include "../../chapters/slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "dralip/engine/stand_in_chapters.h"
#include "dralip/performance/linear/balanced_moment_performance.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/performance/linear/linear_performance_report.h"
#include "dralip/performance/linear/member_capacities.h"
#include "model/project/project_model.h"
#include "model/project/retrofit_project.h"

namespace dralip::test {
namespace {

using namespace dralip::linear;

class LinearPerformanceReportOnDemo : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        s.capacityRun = true;
        return s;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        RegisterMemberCapacityChapter();
        RegisterLinearPerformanceChapters();
        RegisterStandInChapters();
    }
};

TEST_F(LinearPerformanceReportOnDemo, BalancedCapacityChapterInBothLanguages) {
    ASSERT_TRUE(ChapterRegistered("PrintLinearPerformance"));
    ASSERT_TRUE(ChapterRegistered("BuildingMomentCapacityPerformance"));
    for (const bool english : {false, true}) {
        common::Language.EnglishFlag = english ? 1 : 0;
        ClearStandInChapterCalls();
        const std::string text = PrintText([] { RunChapter("PrintLinearPerformance"); });
        const std::string path = dir.File(english ? "en.PRN" : "tr.PRN");
        testing_support::WriteFile(path, text);
        ExpectGoldenFile(path, "linear_performance", english ? "balanced_capacity_en.PRN" : "balanced_capacity_tr.PRN");
        EXPECT_TRUE(BalancedMoments.Printed);
        EXPECT_GT(BalancedMoments.ColumnJointCount, 0);
        // One line per joint with a column, then the summary.
        EXPECT_EQ(BalancedMoments.JointLines.size(), static_cast<std::size_t>(BalancedMoments.ColumnJointCount) + 1);
        EXPECT_GT(BalancedMoments.Px, 0);
        EXPECT_GT(BalancedMoments.Py, 0);
        EXPECT_TRUE(StandInChapterCalled("PrintLinearPerformanceRatios"));
    }
}

TEST_F(LinearPerformanceReportOnDemo, ExistingBarsModeWithoutRetrofitPrintsNothing) {
    ComputeMemberCapacities(1);
    BalancedMoments.Printed = false;
    const std::string text = PrintText([] { PrintBalancedMomentPerformance(1, 0); });
    if (model::RetrofitProject(model::Model) == 0) {
        EXPECT_TRUE(text.empty());
    }
}

}  // namespace
}  // namespace dralip::test
