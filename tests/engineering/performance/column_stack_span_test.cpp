// The shear span of a wall-marked column at the foot of a stack, worked by
// hand on stacks held in memory: columns 1 to 4 stand on each other, the
// storey of column c has its top at 3·c m.

#include <gtest/gtest.h>

#include <map>

#include "engineering/performance/column_stack_span.h"

namespace engineering {
namespace {

using VM = model::VerticalMemberRecord;

struct Stack {
    std::map<std::int32_t, VM> records;
    int reads = 0;
    void Column(std::int32_t c, std::int32_t above, std::int16_t mark) {
        VM r;
        r.Set(VM::MemberAbove, static_cast<std::int16_t>(above));
        r.Set(VM::WallDirection, mark);
        records[c] = r;
    }
    StackRecordOf Reader() {
        return [this](std::int32_t c) -> std::optional<VM> {
            ++reads;
            const auto it = records.find(c);
            if (it == records.end()) return std::nullopt;
            return it->second;
        };
    }
};

double LevelOf(std::int32_t c) { return 3.0 * c; }

TEST(ColumnStackSpan, TheMarksCarryTheLevelUpTheStack) {
    struct Case {
        const char* what;
        std::int16_t marks[4];
        std::int32_t above[4];
        double bottom, span;
    } cases[] = {
        // 1 and 2 marked, 3 not: 2's mark takes the level of 3 (9 m), the walk
        // stops on 3: (9 − 0)/2.
        {"two marked", {1, 2, 0, 1}, {2, 3, 4, 0}, 0, 4.5},
        // measured from a bottom level of 1.2 m: (9 − 1.2)/2
        {"from 1.2 m", {1, 2, 0, 1}, {2, 3, 4, 0}, 1.2, 3.9},
        // only the foot marked: the level of 2 (6 m), (6 − 0)/2
        {"foot only", {2, 0, 1, 1}, {2, 3, 4, 0}, 0, 3.0},
        // all marked to the top: the level of 4, (12 − 0)/2
        {"all", {1, 1, 1, 1}, {2, 3, 4, 0}, 0, 6.0},
        // nothing above the foot: its own level, 3/2
        {"alone", {1, 1, 1, 1}, {0, 3, 4, 0}, 0, 1.5},
        // 2 names a column the table does not hold: the level of 2, (6 − 0)/2
        {"leaves the table", {1, 1, 1, 1}, {2, 99, 4, 0}, 0, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stack s;
        for (std::int32_t i = 1; i <= 4; ++i) s.Column(i, c.above[i - 1], c.marks[i - 1]);
        EXPECT_DOUBLE_EQ(StackShearSpan(s.records[1], LevelOf(1), c.bottom, s.Reader(), LevelOf), c.span);
    }
}

TEST(ColumnStackSpan, AStackThatLoopsStopsAfterTheLimit) {
    // 1 stands under 2 and 2 under 1, both marked: the walk reads
    // StackWalkLimit records, the last link (from 2 to 1) taking 1's level.
    Stack s;
    s.Column(1, 2, 1);
    s.Column(2, 1, 1);
    EXPECT_DOUBLE_EQ(StackShearSpan(s.records[1], LevelOf(1), 0, s.Reader(), LevelOf), 1.5);
    EXPECT_EQ(s.reads, StackWalkLimit);
}

}  // namespace
}  // namespace engineering
