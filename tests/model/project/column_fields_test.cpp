// The confinement of a column row: a confinement value of 1 or more.

#include <gtest/gtest.h>

#include "model/project/column_fields.h"

namespace {

TEST(ConfinedColumnTest, AValueOfOneOrMoreConfinesTheColumn) {
    model::ResetProjectModel();
    struct Case {
        std::int32_t value;
        bool confined;
    };
    for (const Case c : {Case{0, false}, Case{1, true}, Case{2, true}, Case{-1, false}}) {
        model::Model.ColumnTable[3].V32 = c.value;
        EXPECT_EQ(model::ConfinedColumn(3), c.confined) << c.value;
    }
    EXPECT_FALSE(model::ConfinedColumn(0));
    model::ResetProjectModel();
}

}  // namespace
