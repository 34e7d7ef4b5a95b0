// The behaviour-factor note under the weak-storey table, worked by hand:
// behaviour factors already reduced below the system's (single values with
// their own shortest digits) and the 1.25·nci·R rule with Rx and Ry apart.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "dralip/chapters/seismic/seismic_report.h"

namespace dralip::test {
namespace {

struct English {
    English() { common::Language.EnglishFlag = 1; }
    ~English() { common::Language = common::LanguageState{}; }
};

using Lines = std::vector<std::string>;

TEST(WeakStoreyNote, ReducedFactorsAndTheRuleByHand) {
    const English english;
    seismic::ReportValues v;
    const struct {
        float rx, ry, systemRx, systemRy;
        double m;
        int retrofit;
        Lines lines;
    } cases[] = {
        // R = Ry = 5.6 below the system's 7: one line, 5.6 as its single.
        {5.6f, 5.6f, 7, 7, 0.7, 0, {"    nci < .8 Irregular; R= 7 > R= 5.6 to be solved   ò"}},
        // Rx 5.6 below 7 and Ry 4.8 below 6: a line each.
        {5.6f, 4.8f, 7, 6, 0.7, 0,
         {"    nci < .8 Irregular; Rx= 7 > Rx= 5.6 to be solved   ò", "    nci < .8 Irregular; Ry= 6 > Ry= 4.8 to be solved   ò"}},
        // Not reduced, Rx 8 and Ry 6: 125·0.7·8 = 700 → 7; 125·0.7·6 = 525 → 5.25.
        {8, 6, 8, 6, 0.7, 0,
         {"    nci < .8 Irregular; R=1.25 x nci x Rx= 7 to be solve  ñ", "    nci < .8 Irregular; R=1.25 x nci x Ry= 5.25 to be solve  ñ"}},
        // Only Rx reduced: the rule, not the reduced lines; 125·0.75·5.6 = 525 → 5.25, 125·0.75·6 = 562.5 → 562 → 5.62.
        {5.6f, 6, 7, 6, 0.75, 0,
         {"    nci < .8 Irregular; R=1.25 x nci x Rx= 5.25 to be solve  ñ", "    nci < .8 Irregular; R=1.25 x nci x Ry= 5.62 to be solve  ñ"}},
        // A retrofit project gets no note.
        {5.6f, 5.6f, 7, 7, 0.7, 1, {}},
    };
    for (const auto& c : cases) {
        v.Rx = c.rx, v.Ry = c.ry, v.Retrofit = c.retrofit;
        EXPECT_EQ(seismic::WeakStoreyNote(v, c.m, c.systemRx, c.systemRy, 0), c.lines) << c.rx << "/" << c.ry << " m " << c.m;
    }
}

}  // namespace
}  // namespace dralip::test
