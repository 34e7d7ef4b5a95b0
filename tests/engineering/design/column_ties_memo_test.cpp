#include "engineering/design/column_ties_memo.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <thread>
#include <vector>

#include "column_bar_group.h"

namespace {

using engineering::TieBars;
using engineering::TieColumn;
using engineering::TieDesign;
using engineering::TieDesignMemo;
using engineering::TieOptions;

struct Call {
    TieDesign t;
    TieColumn c;
    TieBars bars;
    TieOptions o;
};

// A 40 x 60 column with 4 + 2 bars over the given demands.
Call Column(double tieArea, double Vd, double H) {
    Call k;
    engineering::test::FillColumnBars(k.bars.Diameter);
    k.bars.From10 = 2;
    k.bars.From12 = 3;
    k.bars.From14 = 4;
    k.c.SideB = 40;
    k.c.SideH = 60;
    k.c.BarCount1 = 4;
    k.c.BarCount2 = 2;
    k.c.RequiredTies1 = k.c.RequiredTies2 = 3;
    k.c.TieAreaDemand = tieArea;
    k.t.Vd = Vd;
    k.t.H = H;
    k.t.dL = 16;
    k.t.bmin = 40;
    k.t.m = 60;
    return k;
}

// Every field of a design, the numbers by their bits.
std::vector<std::uint64_t> Bits(const TieDesign& t) {
    std::vector<std::uint64_t> v;
    for (const double d : {t.Vd, t.H, t.dL, t.bmin, t.g, t.h, t.sw, t.m, t.TieDiameter, t.MiddleSpacing,
                           t.ConfinedSpacing})
        v.push_back(std::bit_cast<std::uint64_t>(d));
    for (const std::int32_t i : {t.w, t.mode, t.Legs1, t.Legs2, t.ExtraLegsX, t.ExtraLegsY})
        v.push_back(static_cast<std::uint32_t>(i));
    v.push_back(t.ExtraLegsWritten);
    v.push_back(t.Written);
    return v;
}

TieDesign Direct(Call k) {
    engineering::DesignColumnTies(k.t, k.c, k.bars, k.o);
    return k.t;
}

TieDesign ByMemo(TieDesignMemo& memo, Call k) {
    memo.Design(k.t, k.c, k.bars, k.o);
    return k.t;
}

// Calls that differ from the first in one input each: the memo must design
// each of them apart and give each its own results.
std::vector<Call> Calls() {
    std::vector<Call> calls;
    calls.push_back(Column(0.005, 60, 3));
    calls.push_back(Column(0.005, 60, 1.2));  // the design's own input
    calls.push_back(Column(0.01, 60, 3));     // the column's
    calls.push_back(Column(0.005, 60, 3));
    calls.back().o.MinTieDiameter = 14;  // an option past the hashed words
    calls.push_back(Column(0.005, 60, 3));
    calls.back().bars.From14 = 2;  // the bars
    // Without a tie area the leg length comes back as given: 0 and -0 are
    // told apart.
    calls.push_back(Column(0, 0, 3));
    calls.push_back(Column(0, 0, 3));
    calls.back().t.g = -0.0;
    // A result field read back: extra legs noted before.
    calls.push_back(Column(0, 0, 3));
    calls.back().t.ExtraLegsWritten = true;
    calls.back().t.ExtraLegsX = 2;
    calls.push_back(Column(0, 0, 0));  // H 0
    calls.push_back(Column(0, 0, 3));
    calls.back().c.SideH = 0;  // nothing designed
    return calls;
}

TEST(TieDesignMemo, GivesEachCallTheResultsOfItsOwnDesign) {
    const std::vector<Call> calls = Calls();
    TieDesignMemo memo;
    // Twice through: the second time every design is the memo's.
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < calls.size(); ++i)
            EXPECT_EQ(Bits(ByMemo(memo, calls[i])), Bits(Direct(calls[i]))) << "call " << i << " pass " << pass;
    EXPECT_EQ(memo.Size(), calls.size());
    // The calls do differ in their results where the test says so.
    EXPECT_NE(Bits(Direct(calls[0])), Bits(Direct(calls[3])));
    EXPECT_NE(Bits(Direct(calls[5])), Bits(Direct(calls[6])));
    EXPECT_NE(Bits(Direct(calls[5])), Bits(Direct(calls[7])));
}

TEST(TieDesignMemo, AnotherThreadDesignsWithoutTheMemo) {
    TieDesignMemo memo;
    const Call k = Column(0.005, 60, 3);
    TieDesign there;
    std::thread([&] { there = ByMemo(memo, k); }).join();
    EXPECT_EQ(Bits(there), Bits(Direct(k)));
    EXPECT_EQ(memo.Size(), 0u);
    EXPECT_EQ(Bits(ByMemo(memo, k)), Bits(Direct(k)));
    EXPECT_EQ(memo.Size(), 1u);
}

}  // namespace
