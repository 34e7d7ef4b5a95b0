// The levels a column's line runs between: the column table's own top and
// bottom levels, with the storey levels standing in for the values a row
// leaves unset.

#include <gtest/gtest.h>

#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "virmon/displacements/line_model.h"

namespace {

class LineModelLevels : public testing::Test {
protected:
    void SetUp() override {
        model::Model = model::ProjectModel{};
        model::PreparedMembers.Columns = {};
        model::Model.ColumnDivisor = 1000;
        model::Model.StoreyTable[0].Level = 0;
        model::Model.StoreyTable[1].Level = 3.2f;
        model::Model.StoreyTable[2].Level = 6.4f;
    }
    void TearDown() override { model::Model = model::ProjectModel{}; }
};

// Row 1 a storey-2 column (member 2005). Top: its own level, else that of
// storey 2 (6.4). Foot: its own level when below the top, else (at or above
// the top, or 0 over a column below) the level of storey 1 (3.2); a foot of
// 0 with nothing below stays 0.
TEST_F(LineModelLevels, TheTableLevelsAndTheStoreysInTheirPlace) {
    const struct {
        float top, bottom;
        std::int16_t below;
        double wantTop, wantBottom;
    } cases[] = {
        {6.1f, 3.5f, 1, 6.1f, 3.5f},
        {0, 3.5f, 1, 6.4f, 3.5f},
        {6.1f, 6.1f, 0, 6.1f, 3.2f},
        {6.1f, 7.0f, 0, 6.1f, 3.2f},
        {6.1f, 0, 1, 6.1f, 3.2f},
        {6.1f, 0, 0, 6.1f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.top << " " << c.bottom << " " << c.below);
        model::ColumnEntry& e = model::Model.ColumnTable[1];
        e.Number = 2005;
        e.V22 = c.top;
        e.V23 = c.bottom;
        model::PreparedMembers.Columns[1].MemberBelow = c.below;
        EXPECT_DOUBLE_EQ(virmon::ColumnTopLevel(1), c.wantTop);
        EXPECT_DOUBLE_EQ(virmon::ColumnBottomLevel(1), c.wantBottom);
    }
}

}  // namespace
