// A column whose flags have bit 0 set takes no part in the plan extremes of
// the structural-system checks: the demo's front left column left out moves
// each extreme of its row to the next column on that side.

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "dralip/chapters/seismic/seismic_report.h"
#include "dralip/chapters/seismic/storey_point_displacement.h"
#include "dralip/chapters/seismic/structural_system_checks.h"
#include "dralip/chapters/seismic/system_check_run.h"
#include "model/geometry/model_fields.h"
#include "model/project/project_model.h"
#include "seismic_fixture.h"

namespace dralip::test {
namespace {

class PlanExtremeFlagsTest : public SeismicFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.structuralWalls = true;
        return s;
    }
    void SetUp() override {
        SeismicFixture::SetUp();
        if (HasFatalFailure()) return;
        seismic::ReportInputs = seismic::SeismicReportInputs{};
        seismic::SystemTables = seismic::StructuralSystemTables{};
        common::Language.EnglishFlag = 1;
    }
    void TearDown() override {
        seismic::ReportInputs = seismic::SeismicReportInputs{};
        seismic::SystemTables = seismic::StructuralSystemTables{};
        SeismicFixture::TearDown();
    }
};

TEST_F(PlanExtremeFlagsTest, AFlaggedColumnIsLeftOutOfThePlanExtremes) {
    SetCode(5, 5, 1);
    // 12 column positions per storey, row by row from the front left corner;
    // only bit 0 of the flags counts.
    for (long s = 1; s <= 3; ++s) model::sheetfields::ColumnFlags(static_cast<std::int32_t>((s - 1) * 12 + 1)) = s == 2 ? 2 : 5;
    PrintText([] { seismic::StructuralSystemChecks(0); });
    for (long s = 1; s <= 3; ++s) {
        const double first = (s - 1) * 12;
        const auto& membersX = seismic::DriftPoints.MembersX[static_cast<std::size_t>(s)];
        const auto& membersY = seismic::DriftPoints.MembersY[static_cast<std::size_t>(s)];
        if (s == 2) {
            EXPECT_EQ(membersX[1], first + 1) << s;
            EXPECT_EQ(membersY[1], first + 1) << s;
            continue;
        }
        // The front line's next column holds the least y, the left line's next the least x.
        EXPECT_EQ(membersX[1], first + 2) << s;
        EXPECT_EQ(membersY[1], first + 5) << s;
        EXPECT_EQ(membersX[2], first + 9) << s;
        EXPECT_EQ(membersY[2], first + 4) << s;
        EXPECT_DOUBLE_EQ(seismic::DriftPoints.X[static_cast<std::size_t>(s)][1], 0) << s;
        EXPECT_DOUBLE_EQ(seismic::DriftPoints.Y[static_cast<std::size_t>(s)][1], 0) << s;
    }
}

}  // namespace
}  // namespace dralip::test
