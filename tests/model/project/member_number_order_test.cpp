// The member orders of the performance tables on screen and of the printed
// chapters' number order.

#include "model/project/member_number_order.h"

#include <gtest/gtest.h>

#include "model/project/project_model.h"

namespace model {
namespace {

TEST(MemberNumberOrder, ColumnsByNumberWithTiesByIndex) {
    ResetProjectModel();
    const std::int32_t numbers[] = {205, 101, 150, 101};
    Model.ColumnTotal = 4;
    for (std::int32_t c = 1; c <= 4; ++c) Model.ColumnTable[c].Number = numbers[c - 1];
    EXPECT_EQ(ColumnsByNumber(), (std::vector<std::int32_t>{2, 4, 3, 1}));
    Model.ColumnTotal = 0;
    EXPECT_TRUE(ColumnsByNumber().empty());
    EXPECT_TRUE(PanelsByBeamNumber(0).empty());
    ResetProjectModel();
}

}  // namespace
}  // namespace model
