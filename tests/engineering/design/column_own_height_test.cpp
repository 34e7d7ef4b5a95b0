#include "engineering/design/column_own_height.h"

#include <gtest/gtest.h>

#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"

namespace engineering {
namespace {

// Storeys at 0, 3 and 6 m; members numbered storey x 1000 + position.
// Column 1 of storey 1 stands on a foot 1.2 m below level 0; column 2 of
// storey 2 stands on column 3 of storey 1.
class ColumnOwnHeightTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::Model = model::ProjectModel{};
        model::PreparedMembers = model::PreparedMemberState{};
        model::ProjectModel& m = model::Model;
        m.ColumnDivisor = 1000;
        for (int s = 0; s <= 2; ++s) m.StoreyTable[s].Level = static_cast<float>(3 * s);
        m.ColumnTable[1].Number = 1001;
        m.ColumnTable[2].Number = 2001;
        m.ColumnTable[3].Number = 1001;
        model::PreparedMembers.Columns[2].MemberBelow = 3;
    }
    void TearDown() override {
        model::Model = model::ProjectModel{};
        model::PreparedMembers = model::PreparedMemberState{};
    }
};

TEST_F(ColumnOwnHeightTest, BetweenTheColumnsOwnLevels) {
    model::ProjectModel& m = model::Model;
    struct Case {
        std::int32_t column;
        float top, bottom;  // the table's levels (0 not given)
        double raw, viewer, printer;  // no rule; below 0.2 taken as 1; to the mm, at least 0.5
    };
    const Case cases[] = {
        // On the foot: 3 - (-1.2) = 4.2 m, not the storey's 3 m.
        {1, 3.0f, -1.2f, 4.2, 4.2, 4.2},
        // No top level given: the storey's 3 m stands for it.
        {1, 0.0f, -1.2f, 4.2, 4.2, 4.2},
        // Over a member below whose top is not given: its storey's 3 m.
        {2, 6.0f, 0.0f, 3.0, 3.0, 3.0},
        // A top 0.4 mm above 6 m: 3.0004 raw, 3.000 to the mm.
        {2, 6.0004f, 3.0f, 3.0004, 3.0004, 3.0},
        // 0.1 m: below 0.2 the viewer takes 1 m, the printer 0.5 m.
        {2, 3.1f, 3.0f, 0.1, 1.0, 0.5},
        // Half a millimetre, exact in binary: to the even mm, 2562.5 -> 2562
        // and 3187.5 -> 3188.
        {2, 5.5625f, 3.0f, 2.5625, 2.5625, 2.562},
        {2, 6.1875f, 3.0f, 3.1875, 3.1875, 3.188},
    };
    for (const Case& c : cases) {
        m.ColumnTable[c.column].V22 = c.top;
        m.ColumnTable[c.column].V23 = c.bottom;
        EXPECT_NEAR(ColumnOwnHeight(c.column, {}), c.raw, 1e-5) << c.column << " " << c.top;
        EXPECT_NEAR(ColumnOwnHeight(c.column, {false, 0.2, 1.0}), c.viewer, 1e-5) << c.column << " " << c.top;
        EXPECT_NEAR(ColumnOwnHeight(c.column, {true, 0.5, 0.5}), c.printer, 1e-9) << c.column << " " << c.top;
    }
}

}  // namespace
}  // namespace engineering
