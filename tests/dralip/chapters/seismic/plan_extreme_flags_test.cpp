// Which columns take part in the plan extremes of the structural-system
// checks: a column whose flags have bit 0 set takes none, nor does a column
// above the first storey on no joint and no member below, unless it stands
// on the foundation within 3 m of the base storey's level. A front left
// column left out moves each extreme of its row to the next column on that
// side.

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "dralip/chapters/seismic/seismic_report.h"
#include "dralip/chapters/seismic/storey_point_displacement.h"
#include "dralip/chapters/seismic/structural_system_checks.h"
#include "dralip/chapters/seismic/system_check_run.h"
#include "model/geometry/model_fields.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/rt/filetable.h"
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


class UnsupportedColumnTest : public PlanExtremeFlagsTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = PlanExtremeFlagsTest::Spec();
        s.unsupportedColumn = true;
        return s;
    }
};

// The demo's front left column of storey 2 (record 13, column 201 at x = 0,
// y = 0 on row 2) is stored on no joint and no member below. The columns of
// a storey stand 4 to a line, x = 0, 5, 10, 15 m, on the lines y = 0, 4,
// 8 m; the base storey's level is 0.
// - Left out, the least y of row 2 goes to the next column on the front
//   line, 14 (x = 5, y = 0), and the least x to the next on the left line,
//   17 (x = 0, y = 4); both extremes stay 0 m. The greatest y (21, at
//   x = 0, y = 8) and the greatest x (16, x = 15, y = 0) do not change.
// - Taking part, column 13 holds both least values, visited first.
// - It takes part when either field names something, or when it stands on
//   the foundation (bottom storey 0) with |Lc − 0| ≤ 3: Lc = 2 and 3 do,
//   3.5 does not, nor does Lc = 0 with a bottom storey of 1.
// - Column 1 of storey 1 (offsets 2 and 8 both 0 in every demo) takes part
//   on row 1 whatever its bottom storey and Lc: the rule is for st > 1.
TEST_F(UnsupportedColumnTest, AColumnOnNothingBelowIsLeftOutUnlessItStandsOnTheFoundation) {
    using VM = model::VerticalMemberRecord;
    SetCode(5, 5, 1);
    ASSERT_EQ(model::Model.ColumnTable[13].Number, 201);
    ASSERT_FLOAT_EQ(model::Model.StoreyTable[0].Level, 0.0f);
    VM stored, first;
    rt::Get(model::ColumnFileNo, 13, stored);
    rt::Get(model::ColumnFileNo, 1, first);
    ASSERT_EQ(stored.Get(VM::BottomJoint), 0);
    ASSERT_EQ(stored.Get(VM::MemberBelow), 0);
    ASSERT_GT(stored.Get(VM::BottomStorey), 0);
    ASSERT_EQ(first.Get(VM::BottomJoint), 0);
    ASSERT_EQ(first.Get(VM::MemberBelow), 0);
    const float storedLc = model::sheetfields::ColumnBaseLevel(13), firstLc = model::sheetfields::ColumnBaseLevel(1);
    struct Case {
        const char* what;
        long record;
        std::int16_t joint, below, bottomStorey;
        float lc;
        double leastY, leastX;  // members of row `record`'s storey
    };
    const std::int16_t sb = stored.Get(VM::BottomStorey);
    const Case cases[] = {
        {"as stored", 13, 0, 0, sb, storedLc, 14, 17},
        {"a joint below", 13, 1, 0, sb, storedLc, 13, 13},
        {"a member below", 13, 0, 1, sb, storedLc, 13, 13},
        {"on the foundation, Lc 2", 13, 0, 0, 0, 2.0f, 13, 13},
        {"on the foundation, Lc 3", 13, 0, 0, 0, 3.0f, 13, 13},
        {"on the foundation, Lc 3.5", 13, 0, 0, 0, 3.5f, 14, 17},
        {"Lc 0 on storey 1", 13, 0, 0, 1, 0.0f, 14, 17},
        {"storey 1", 1, 0, 0, 1, 10.0f, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VM rec = c.record == 13 ? stored : first;
        rec.Set(VM::BottomJoint, c.joint);
        rec.Set(VM::MemberBelow, c.below);
        rec.Set(VM::BottomStorey, c.bottomStorey);
        rt::Put(model::ColumnFileNo, c.record, rec);
        model::sheetfields::ColumnBaseLevel(static_cast<std::int32_t>(c.record)) = c.lc;
        PrintText([] { seismic::StructuralSystemChecks(0); });
        rt::Put(model::ColumnFileNo, c.record, c.record == 13 ? stored : first);
        model::sheetfields::ColumnBaseLevel(static_cast<std::int32_t>(c.record)) = c.record == 13 ? storedLc : firstLc;
        const std::size_t row = c.record == 13 ? 2 : 1;
        const double base = c.record == 13 ? 12 : 0;
        EXPECT_EQ(seismic::DriftPoints.MembersX[row][1], c.leastY);
        EXPECT_EQ(seismic::DriftPoints.MembersY[row][1], c.leastX);
        EXPECT_EQ(seismic::DriftPoints.MembersX[row][2], base + 9);
        EXPECT_EQ(seismic::DriftPoints.MembersY[row][2], base + 4);
        EXPECT_DOUBLE_EQ(seismic::DriftPoints.X[row][1], 0);
        EXPECT_DOUBLE_EQ(seismic::DriftPoints.Y[row][1], 0);
    }
}

}  // namespace
}  // namespace dralip::test
