// The confinement of a column row (a value of 1 or more) and its flag word
// (any value but 0).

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

// The flag word the printed beam bars test: any value but 0, a word with its
// top bit set (negative) too.
TEST(ColumnFlagWordTest, AnyWordButZeroIsSet) {
    model::ResetProjectModel();
    struct Case {
        std::int32_t value;
        bool set;
    };
    for (const Case c : {Case{0, false}, Case{1, true}, Case{2, true}, Case{-1, true}, Case{-32768, true}}) {
        model::Model.ColumnTable[3].V32 = static_cast<std::int16_t>(c.value);
        EXPECT_EQ(model::ColumnFlagWordSet(3), c.set) << c.value;
    }
    EXPECT_FALSE(model::ColumnFlagWordSet(0));
    model::ResetProjectModel();
}

}  // namespace
