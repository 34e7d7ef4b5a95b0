// The governing earthquake and wind slots of a foundation member's end
// loads, as the continuous foundation and single footing sheets pick them:
// the largest |end I| + |end J| among four slots, a later slot only when its
// sum is strictly larger.

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "model/results/records.h"
#include "virmon/foundation/foundation_sheet_text.h"

namespace virmon {
namespace {

using FR = model::FoundationRecord;

// End loads (I, J) of slots from, from + 1, ...
FR Loads(int from, std::initializer_list<std::pair<float, float>> loads) {
    FR r;
    int k = from;
    for (const auto& [i, j] : loads) {
        r.Set(FR::FoundationValue3, k, i);
        r.Set(FR::FoundationValue4, k, j);
        ++k;
    }
    return r;
}

TEST(GoverningLoadSlot, TheLargestSumOfTheTwoEndsAndTheFirstOfEqualOnes) {
    const struct {
        const char* what;
        int from;
        FR record;
        int slot;
    } cases[] = {
        {"every earthquake load 0: slot 9", 9, Loads(9, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}), 9},
        {"equal sums keep slot 9", 9, Loads(9, {{2, -3}, {-4, 1}, {1, 4}, {0, 5}}), 9},
        // 1 + 2 = 3 against |-2| + |-2| = 4: the signs do not cancel.
        {"a negative pair at slot 10", 9, Loads(9, {{1, 2}, {-2, -2}, {1, 1}, {3, 0}}), 10},
        {"the last slot when it alone is larger", 9, Loads(9, {{1, 1}, {1, 1}, {1, 1}, {0, 2.5f}}), 12},
        {"the wind slots from 13", 13, Loads(13, {{0, 0}, {0.5f, 0}, {0, 0.5f}, {0, 0}}), 14},
        {"wind: slot 16 of four", 13, Loads(13, {{1, 0}, {0, 1}, {1, 1}, {2, 1}}), 16},
    };
    for (const auto& c : cases) EXPECT_EQ(foundation_sheet::GoverningLoadSlot(c.record, c.from), c.slot) << c.what;
}

}  // namespace
}  // namespace virmon
