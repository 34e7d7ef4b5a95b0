// The tie step and the tie layout store the cross-tie counts of the
// requirement they asked for the leg counts, where asking it again of the
// record the ask left gives the same. On every demo column (records through
// the real readers), with each tie area demand, the spacings as designed
// and cleared, and both buffers: the leg counts and the record so left are
// those of asking the requirement and then the cross-tie check. Where the
// ask filled in a middle spacing of a record without a confinement spacing,
// the counts of the first ask stored without asking again leave another
// record (the second ask stores the rule's confinement spacing): those
// cases are met, and asked again.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/rt/filetable.h"
#include "tools/design/tie_ask_cases.h"
#include "tools/startup/demo_probe.h"
#include "virmon/columns/tie_requirement.h"
#include "virmon/design/column_run_kept.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

struct Counts {
    int cases = 0, reused = 0, askedAgain = 0, askedAgainDiffers = 0, wrong = 0;
};

Counts CheckEveryColumn(bool keeping) {
    Counts n;
    ForEachTieAsk(keeping, [&](std::int32_t c, const VM& m, const VR& rec, int selector, float ratio, int cleared) {
        ++n.cases;
        // Asked twice, as before.
        VR twice = rec;
        std::int32_t b0 = 0, h0 = 0;
        SetColumnTies(c, b0, h0, m, twice, selector);
        ColumnTieCheck(c, m, twice, selector);
        // The check of the requirement asked.
        VR asked = rec;
        std::int32_t b1 = 0, h1 = 0;
        const std::optional<AskedTieRequirement> a = SetColumnTiesAsked(c, b1, h1, m, asked, selector);
        EXPECT_TRUE(a.has_value()) << "column " << c;
        if (!a) return;
        ColumnTieCheck(c, m, asked, selector, a);
        const bool same = asked == twice && b1 == b0 && h1 == h0;
        EXPECT_TRUE(same) << "column " << c << " ratio " << ratio << " cleared " << cleared << " selector "
                          << selector;
        n.wrong += same ? 0 : 1;
        if (a->sameAskedAgain) {
            ++n.reused;
            return;
        }
        // Where it is asked again: the counts of the first ask stored
        // without asking would not do.
        ++n.askedAgain;
        VR stored = rec;
        std::int32_t b2 = 0, h2 = 0;
        std::optional<AskedTieRequirement> forced = SetColumnTiesAsked(c, b2, h2, m, stored, selector);
        forced->sameAskedAgain = true;
        ColumnTieCheck(c, m, stored, selector, forced);
        n.askedAgainDiffers += stored == twice ? 0 : 1;
    });
    return n;
}

TEST(ColumnTiesAsked, TheCheckOfTheRequirementAskedLeavesWhatAskingAgainLeaves) {
    for (const bool keeping : {false, true}) {
        SCOPED_TRACE(keeping ? "answers kept" : "worked out");
        demo::BuildingSpec spec;
        const std::string text = Probe(spec, [keeping] {
            const Counts n = CheckEveryColumn(keeping);
            return std::to_string(n.cases) + " " + std::to_string(n.reused) + " " + std::to_string(n.askedAgain) + " " +
                   std::to_string(n.askedAgainDiffers) + " " + std::to_string(n.wrong);
        });
        int cases = 0, reused = 0, askedAgain = 0, differs = 0, wrong = 0;
        ASSERT_EQ(std::sscanf(text.c_str(), "%d %d %d %d %d", &cases, &reused, &askedAgain, &differs, &wrong), 5)
            << text;
        EXPECT_GE(cases, 100);
        EXPECT_EQ(wrong, 0);
        // Both ways are taken, and the cases asked again need it.
        EXPECT_GT(reused, cases / 2);
        EXPECT_GT(askedAgain, 0);
        EXPECT_GT(differs, 0);
    }
}

}  // namespace
}  // namespace virmon::test
