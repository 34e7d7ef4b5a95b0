#pragma once
// The column bar table (group 3) the editor tests use: 8 to 32 mm.

#include "common/helpers/rebar_rules_state.h"

namespace virmon::testing_fixture {

inline void SetColumnBarTable() {
    common::RebarRules = common::RebarRuleState{};
    const float bars[] = {8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32};
    for (int i = 0; i < 11; ++i) common::RebarRules.BarTable[3][i + 1] = bars[i];
    common::RebarRules.BarGroupCount[3] = 11;
}

}  // namespace virmon::testing_fixture
