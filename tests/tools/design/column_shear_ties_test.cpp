// The column shear step's tie check of the second reinforcement buffer asks
// the tie requirement once: the leg counts it asked for before were not
// used, and the spacings the requirement fills into the second buffer are
// those it fills in when asked again. On every demo column (records through
// the real readers), with the spacings as designed and cleared, asking the
// requirement first leaves the buffer and the cross-tie counts the check
// alone gives. Of the current record (selector 0) that does not hold: a
// middle spacing filled in by the first ask lets the second store the
// rule's confinement spacing, which the cleared cases show. The bar check
// fills in the spacings without the leg counts it does not use: the same
// record as asking for them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "tools/design/tie_ask_cases.h"
#include "tools/startup/demo_probe.h"
#include "engineering/design/column_shear.h"
#include "virmon/columns/tie_requirement.h"
#include "virmon/design/column_run.h"
#include "virmon/design/column_run_kept.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

struct Counts {
    int cases = 0, sameOfSecond = 0, sameOfCurrent = 0, filledIn = 0;
};

Counts AskTwiceOnEveryColumn(bool keeping) {
    Counts n;
    ForEachTieAsk(keeping, [&](std::int32_t c, const VM& m, const VR& rec, int selector, float ratio, int cleared) {
        // The spacings alone are what the leg counts' ask stores.
        {
            VR asked = rec, filled = rec;
            std::int32_t b = 0, h = 0;
            SetColumnTies(c, b, h, m, asked, selector);
            FillInTieSpacings(c, m, filled, selector);
            EXPECT_TRUE(asked == filled) << "column " << c << " cleared " << cleared;
            n.filledIn += asked == rec ? 0 : 1;
        }
        VR once = rec, twice = rec;
        ColumnTieCheck(c, m, once, selector);
        std::int32_t legsB = 0, legsH = 0;
        SetColumnTies(c, legsB, legsH, m, twice, selector);
        ColumnTieCheck(c, m, twice, selector);
        const bool same = once == twice;
        if (selector == 1) {
            ++n.cases;
            n.sameOfSecond += same ? 1 : 0;
            EXPECT_TRUE(same) << "column " << c << " ratio " << ratio << " cleared " << cleared;
        } else {
            n.sameOfCurrent += same ? 1 : 0;
        }
    });
    return n;
}

TEST(SameTiesAskedTwice, TheSecondBuffersCheckGivesWhatTheRequirementAndTheCheckGive) {
    for (const bool keeping : {false, true}) {
        SCOPED_TRACE(keeping ? "answers kept" : "worked out");
        demo::BuildingSpec spec;
        const std::string text = Probe(spec, [keeping] {
            const Counts n = AskTwiceOnEveryColumn(keeping);
            return std::to_string(n.cases) + " " + std::to_string(n.sameOfSecond) + " " + std::to_string(n.sameOfCurrent) +
                   " " + std::to_string(n.filledIn);
        });
        int cases = 0, second = 0, current = 0, filledIn = 0;
        ASSERT_EQ(std::sscanf(text.c_str(), "%d %d %d %d", &cases, &second, &current, &filledIn), 4) << text;
        EXPECT_GE(cases, 100);
        EXPECT_EQ(second, cases);
        // The cases reach the fill-in that makes the current record's
        // second ask differ.
        EXPECT_LT(current, cases);
        EXPECT_GT(filledIn, 0);
    }
}

}  // namespace
}  // namespace virmon::test

namespace virmon::test {
namespace {

// The kept shear demands tell inputs apart by their bytes: the inputs' hash
// only sorts out most unequal ones. The gravity and live shears in X (the
// first eight bytes of the inputs) swapped with those in Y (bytes 88-95)
// fold to the same hash, and the record so changed gets its own demand.
// By hand, with no load combinations and the factors 1.4 / 1.6: the first
// record Vdx = max(10 + 5, 14 + 8) = 22, Vdy = max(2 + 0, 2.8) = 2.8; the
// second the other way round.
TEST(KeptShearDemand, InputsOfTheSameHashAreToldApartByTheirBytes) {
    using C = model::VerticalMemberRecord;
    const ColumnRunOptions saved = ColumnRun;
    ColumnRun.Envelope.Combinations.clear();
    // The gravity envelope's factors are those of the checks without bars.
    ColumnRun.NonRcDeadFactor = 1.4;
    ColumnRun.NonRcLiveFactor = 1.6;
    C col;
    col.Set(C::ShearX, 1, 10.0f);
    col.Set(C::ShearX, 2, 5.0f);
    col.Set(C::ShearY, 1, 2.0f);
    col.Set(C::StrongColumnCheck1, 1.0f);
    col.Set(C::StrongColumnCheck2, 1.0f);
    C swapped = col;
    swapped.Set(C::ShearX, 1, 2.0f);
    swapped.Set(C::ShearX, 2, 0.0f);
    swapped.Set(C::ShearY, 1, 10.0f);
    swapped.Set(C::ShearY, 2, 5.0f);
    // The premise: the two inputs hash alike.
    constexpr std::size_t Bytes = 2 * 22 * 4;
    static_assert(C::ShearY.offset == C::ShearX.offset + 22 * 4);
    KeptInputs<Bytes> a, b;
    a.Put(col.data() + C::ShearX.offset, Bytes);
    b.Put(swapped.data() + C::ShearX.offset, Bytes);
    a.Seal();
    b.Seal();
    ASSERT_EQ(a.hash, b.hash);
    {
        const KeptColumnAnswers kept;
        const engineering::ShearDemand first = ColumnShearDemandOf(7, col);
        EXPECT_NEAR(first.Vdx, 22.0, 1e-9);
        EXPECT_NEAR(first.Vdy, 2.8, 1e-9);
        const engineering::ShearDemand second = ColumnShearDemandOf(7, swapped);
        EXPECT_NEAR(second.Vdx, 2.8, 1e-9);
        EXPECT_NEAR(second.Vdy, 22.0, 1e-9);
    }
    ColumnRun = saved;
}

}  // namespace
}  // namespace virmon::test
