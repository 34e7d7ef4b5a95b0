// The beam routines of the design run: wide-neighbour bar shares, the
// stirrup check, the coupling-beam diagonal bars, run and bar lengths.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "beam_check_fixture.h"
#include "virmon/beam/beam_run_lengths.h"
#include "virmon/beam/beam_stirrup_check.h"
#include "virmon/beam/support_bar_shares.h"

namespace {

using beam_test::BeamCheckFixture;
using model::BeamRebarRecord;
using model::BeamRecord;
namespace Bars = model::BeamBars;
using K = BeamRebarRecord;

class WideNeighbourTest : public BeamCheckFixture {
protected:
    // Beam 1 (narrow, 25/50) ends on joint 7 where neighbour 2 starts.
    void SetUp() override {
        BeamCheckFixture::SetUp();
        AddBeam(1, 101, 25, 50, 1, 2);
        AddBeam(2, 101, 60, 50, 2, 3);
        Join(1, 7);
        BeamRebarRecord b = Rebar(1), n = Rebar(2);
        SetGroup(b, Bars::Montage, 2, 14);                // 3.08 cm²
        b.Set(K::AsTopRight, 10.0f);                      // deficit 6.92 cm²
        b.Set(K::AsBottomRight, 4.0f);
        SetGroup(b, Bars::Straight, 2, 14);               // deficit 0.92 cm²
        SetGroup(n, Bars::LeftTop, 10, 16);               // 2.01 cm² a bar
        SetGroup(n, Bars::LeftBottom, 6, 14);
        Put(1, b);
        Put(2, n);
    }
    void Shares(double& t, double& b) { virmon::WideNeighbourBarShares(1, 2, 2, t, b); }
};

TEST_F(WideNeighbourTest, NarrowBeamTakesWhatItNeedsOfTheWideNeighboursBars) {
    double t = 0, b = 0;
    Shares(t, b);
    // Top: 4 bars of 16 cover 6.92 cm², 4 / 10 = 0.4 < w = 25 / 60 = 0.4167.
    EXPECT_NEAR(t, 25.0 / 60, 1e-9);
    // Bottom: 1 bar of 14 covers 0.92 cm², 1 / 6 below w.
    EXPECT_NEAR(b, 25.0 / 60, 1e-9);
}

TEST_F(WideNeighbourTest, EdgeCases) {
    struct Case {
        const char* what;
        int neighbourWidth;
        float neighbourStartLevel;
        int neighbourDepth;
        std::int32_t option;
        float required;  // top area required at the beam's end
        double top, bottom;
    } cases[] = {
        {"exactly 1.5 times as wide counts as not wider", 37, 0, 50, 1, 10, 1, 1},
        {"own bars exceed the requirement: the width ratio", 60, 0, 50, 1, 2, 25.0 / 60, 25.0 / 60},
        {"needed count reaches the neighbour's: both stay 1", 60, 0, 50, 1, 30, 1, 1},
        {"neighbour 6 cm lower: neither top nor bottom share", 60, -6, 50, 1, 10, 0, 0},
        {"neighbour top 5 cm lower keeps its share", 60, -5, 50, 1, 10, 25.0 / 60, 25.0 / 60},
        {"option off: top 1, bottom 0 when depths differ", 60, 0, 60, 0, 10, 1, 0},
        {"option off, same depth: both 1", 60, 0, 50, 0, 10, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model::Model.BeamTable[2].Width = static_cast<std::int16_t>(c.neighbourWidth);
        model::Model.BeamTable[2].StartLevel = c.neighbourStartLevel;
        model::Model.BeamTable[2].Depth = static_cast<std::int16_t>(c.neighbourDepth);
        virmon::BeamChecks.WideNeighbourOption = c.option;
        BeamRebarRecord b = Rebar(1);
        b.Set(K::AsTopRight, c.required);
        Put(1, b);
        double t = -1, bo = -1;
        Shares(t, bo);
        EXPECT_NEAR(t, c.top, 1e-9);
        EXPECT_NEAR(bo, c.bottom, 1e-9);
    }
}

// Shares above the width ratio w = 25/60, by hand: the top needs 14.2 cm²
// less its own 2ø14 (3.079), 11.121 / 2.011 (ø16) = 5.53, so 6 of the
// neighbour's 10 bars: 0.6; the bottom needs 8.5 less 3.079, 5.421 / 1.540
// (ø14) = 3.52, so 4 of its 6 bars: 4/6.
TEST_F(WideNeighbourTest, FractionalSharesAboveTheWidthRatio) {
    BeamRebarRecord b = Rebar(1);
    b.Set(K::AsTopRight, 14.2f);
    b.Set(K::AsBottomRight, 8.5f);
    Put(1, b);
    double t = 0, bo = 0;
    Shares(t, bo);
    EXPECT_NEAR(t, 0.6, 1e-9);
    EXPECT_NEAR(bo, 4.0 / 6, 1e-9);
}

TEST_F(WideNeighbourTest, ContinuingBottomBarsOfTheNeighbourCountByTheWidthRatio) {
    // The neighbour's 12 straight bars of 14 run through: 12 x 25/60 = 5 bars,
    // 7.7 cm² > the 4 cm² required, so no bottom bar is needed: share w.
    BeamRebarRecord n = Rebar(2);
    n.Set(K::BottomContinuation, std::uint8_t{2});
    SetGroup(n, Bars::Straight, 12, 14);
    SetGroup(n, Bars::LeftBottom, 6, 14);
    Put(2, n);
    BeamRebarRecord b = Rebar(1);
    b.Set(K::AsBottomRight, 9.0f);  // 3.08 + 7.70 = 10.78 covers 9
    Put(1, b);
    double t = 0, bo = 0;
    Shares(t, bo);
    EXPECT_NEAR(bo, 25.0 / 60, 1e-9);
}

class RunLengthTest : public BeamCheckFixture {
protected:
    void SetUp() override {
        BeamCheckFixture::SetUp();
        virmon::BeamChecks.NeighbourSpanDivisor = 4;
        // Three spans of beam 101: 0-6, 6-12, 12-18 m; columns 0.4 m wide at
        // the run's two ends.
        AddBeam(1, 101, 25, 50, 1, 2);
        AddBeam(2, 101, 25, 50, 2, 3);
        AddBeam(3, 101, 25, 50, 3, 4);
        for (int j = 1; j <= 3; ++j) {
            BeamRecord r = Beam(j);
            r.Set(BeamRecord::StartNode, static_cast<std::int16_t>(10 + j));
            r.Set(BeamRecord::EndNode, static_cast<std::int16_t>(11 + j));
            Put(j, r);
        }
        BeamRecord a = Beam(1);
        a.Set(BeamRecord::StartColumn, std::int16_t{1});
        a.Set(BeamRecord::StartSupportOuter, 0.2f);
        a.Set(BeamRecord::StartSupportInner, 0.2f);
        Put(1, a);
        BeamRecord c = Beam(3);
        c.Set(BeamRecord::EndColumn, std::int16_t{2});
        c.Set(BeamRecord::EndSupportInner, 0.2f);
        c.Set(BeamRecord::EndSupportOuter, 0.2f);
        Put(3, c);
    }
};

TEST_F(RunLengthTest, SingleSpanBetweenColumns) {
    const virmon::BeamRunLengthValues v = virmon::BeamRunLengths(1);
    EXPECT_EQ(virmon::BeamLine.ChainFirst, 1);
    EXPECT_EQ(virmon::BeamLine.ChainLast, 1);
    EXPECT_NEAR(v.Clear, 5.8, 1e-6);
    EXPECT_NEAR(v.StartHalf, 0.2, 1e-6);
    EXPECT_NEAR(v.Total, 6.0, 1e-6);
    double l = 0, r = 0;
    virmon::SupportBarLengths(1, l, r);
    EXPECT_NEAR(l, v.Total * 100 + 200, 1e-4);  // no neighbours: T0 · 100 + 200
    EXPECT_NEAR(r, v.Total * 100 + 200, 1e-4);
}

TEST_F(RunLengthTest, SpansJoinedWithoutAColumnAreOneRunAndAColumnSplitsThem) {
    Join(1, 12);
    Join(2, 13);
    virmon::BeamRunLengthValues v = virmon::BeamRunLengths(2);
    EXPECT_EQ(virmon::BeamLine.ChainFirst, 1);
    EXPECT_EQ(virmon::BeamLine.ChainLast, 3);
    EXPECT_NEAR(v.Clear, 18 - 0.4, 1e-5);
    EXPECT_NEAR(v.Total, 18, 1e-5);
    Join(2, 13, 5);  // a column at the joint of spans 2 and 3
    v = virmon::BeamRunLengths(2);
    EXPECT_EQ(virmon::BeamLine.ChainFirst, 1);
    EXPECT_EQ(virmon::BeamLine.ChainLast, 2);
    // Another member number splits the run too.
    Join(2, 13);
    model::Model.BeamTable[3].Number = 102;
    virmon::BeamRunLengths(2);
    EXPECT_EQ(virmon::BeamLine.ChainLast, 2);
}

TEST_F(RunLengthTest, BarLengthsReachIntoTheNeighbouringRuns) {
    Join(1, 12, 5);  // runs: 1 | 2 | 3
    Join(2, 13, 6);
    double l = 0, r = 0;
    virmon::SupportBarLengths(2, l, r);
    // Runs of 6 m: beam 2 has no support widths, 1 and 3 have 0.2 at the outer ends.
    const double C1 = 5.8, C2 = 6, C3 = 5.8;
    const double L1 = (C1 / 4 + 6 + C3 / 4 + 0 + 0) * 100 + 200;
    const double L2 = (0 + 6.0 + C2 / 4 + 0 + 0) * 100 + 200;  // beam 1 has no left neighbour
    EXPECT_NEAR(l, std::max(L1, L2), 1e-3);
    EXPECT_NEAR(r, std::max(L1, L2), 1e-3);
    // A wall panel as neighbour counts as none.
    model::Model.BeamTable[1].V15 = 1;
    virmon::SupportBarLengths(2, l, r);
    EXPECT_NEAR(l, (6 + C3 / 4) * 100 + 200, 1e-3);
}

TEST_F(RunLengthTest, ZeroLengthRunIsTakenAsOneTenthOfAMetre) {
    AddBeam(4, 104, 25, 50, 2, 2);
    const virmon::BeamRunLengthValues v = virmon::BeamRunLengths(4);
    EXPECT_DOUBLE_EQ(v.Total, 0.1);
    EXPECT_EQ(virmon::BeamRunLengths(0).Total, 0);
}

// Inside a scope of kept runs, each beam's run is the one worked out at
// its first call (values and the first and last span left in the line),
// whichever beam was asked for in between; a scope inside another keeps the
// outer one's runs; after the scope a changed record counts again.
TEST_F(RunLengthTest, KeptRunsGiveTheRunOfTheFirstCallWithItsSpans) {
    Join(1, 12);
    Join(2, 13, 5);  // runs: 1-2 | 3
    auto same = [](const virmon::BeamRunLengthValues& a, const virmon::BeamRunLengthValues& b) {
        return a.Total == b.Total && a.Clear == b.Clear && a.StartHalf == b.StartHalf && a.EndHalf == b.EndHalf;
    };
    virmon::BeamRunLengthValues alone[4];
    std::int32_t first[4], last[4];
    for (int j = 1; j <= 3; ++j) {
        alone[j] = virmon::BeamRunLengths(j);
        first[j] = virmon::BeamLine.ChainFirst;
        last[j] = virmon::BeamLine.ChainLast;
    }
    {
        const virmon::KeptBeamRunLengths kept;
        for (int j : {2, 3, 1, 3, 2, 2, 1}) {
            SCOPED_TRACE(j);
            virmon::BeamLine.ChainFirst = virmon::BeamLine.ChainLast = 99;
            EXPECT_TRUE(same(virmon::BeamRunLengths(j), alone[j]));
            EXPECT_EQ(virmon::BeamLine.ChainFirst, first[j]);
            EXPECT_EQ(virmon::BeamLine.ChainLast, last[j]);
        }
        // Kept: a record changed inside the scope is not read again.
        BeamRecord b = Beam(1);
        b.Set(BeamRecord::StartSupportInner, 0.4f);
        Put(1, b);
        {
            const virmon::KeptBeamRunLengths inner;
            EXPECT_TRUE(same(virmon::BeamRunLengths(2), alone[2]));
        }
        EXPECT_TRUE(same(virmon::BeamRunLengths(1), alone[1]));
        EXPECT_EQ(virmon::BeamRunLengths(0).Total, 0);
    }
    const virmon::BeamRunLengthValues after = virmon::BeamRunLengths(1);
    EXPECT_NEAR(after.Clear, alone[1].Clear - 0.2, 1e-6);
    EXPECT_NEAR(after.StartHalf, alone[1].StartHalf + 0.1, 1e-6);
}

class StirrupCheckTest : public BeamCheckFixture {
protected:
    void SetUp() override {
        BeamCheckFixture::SetUp();
        AddBeam(1, 101, 30, 60, 1, 2);
        auto& bars = model::BarLibraries;
        bars.BarGroupCount[2] = 4;
        const float d2[] = {8, 10, 12, 14};
        for (int i = 0; i < 4; ++i) bars.BarTable[2][i + 1] = d2[i];
        bars.BarGroupFrom12[2] = 3;
        auto& o = virmon::BeamDesign.Options;
        o.ZoneSpacingCap = 20;
        o.ZoneSpacingLimit = 10;
        o.ZoneDepthDivisor = 4;
        o.ZoneBarFactor = 8;
        rebar.Set(K::StirrupSets, std::int16_t{1});
        rebar.Set(K::StirrupDiameter, std::int16_t{8});
        rebar.Set(K::StirrupSpacing, std::int16_t{20});
        SetGroup(rebar, Bars::Montage, 2, 14);
        SetGroup(rebar, Bars::Straight, 3, 16);
    }
    // Capacity of the stirrups in the record: concrete plus stirrups (t).
    double Capacity(double dia, double s) const {
        const double d = 57, fywd = 4200 / 1.15;
        return 0.8 * 0.65 * std::sqrt(300.0) * 30 * d / 1000 + dia * dia * 2 / 127.3 / s * fywd * d / 1000;
    }
    BeamRecord record;
    BeamRebarRecord rebar;
};

TEST_F(StirrupCheckTest, BothSpacingsZeroCheckAt15Centimetres) {
    rebar.Set(K::StirrupSpacing, std::int16_t{0});
    record.Set(BeamRecord::StirrupCheckValue, 1.0f);
    virmon::CheckBeamStirrups(1, record, rebar);
    EXPECT_EQ(rebar.Get(K::CheckedStirrupSpacing), 15);
    EXPECT_EQ(rebar.Get(K::StirrupDiameter), 8);
}

TEST_F(StirrupCheckTest, OnlyADemandBelowTheCapacityPasses) {
    const double Vr = Capacity(8, 20);
    record.Set(BeamRecord::StirrupCheckValue, static_cast<float>(2 * Vr * 0.999));
    virmon::CheckBeamStirrups(1, record, rebar);
    EXPECT_EQ(rebar.Get(K::CheckedStirrupSpacing), 20);
    // A demand at the capacity is redesigned; the search ignores the
    // concrete share, so the spacing drops well below what Vc + Vw needs.
    record.Set(BeamRecord::StirrupCheckValue, static_cast<float>(2 * Vr * 1.0001));
    virmon::CheckBeamStirrups(1, record, rebar);
    const double Vd = Vr * 1.0001, d = 57, fywd = 4200 / 1.15;
    // The widest spacing of φ8 carrying Vd by the stirrups alone, if any
    // between the span limit 20 and the end-zone limit 10.
    const double a8 = 8.0 * 8 * 2 * 0.00785;
    int expected = 0;
    for (int s = 20; s >= 10; --s)
        if (Vd <= a8 * d * fywd / s / 1000) {
            expected = s;
            break;
        }
    if (expected != 0) {
        EXPECT_EQ(rebar.Get(K::StirrupDiameter), 8);
        EXPECT_EQ(rebar.Get(K::CheckedStirrupSpacing), expected);
    } else {
        EXPECT_GT(rebar.Get(K::StirrupDiameter), 8);
    }
}

TEST_F(StirrupCheckTest, SearchChoices) {
    // A narrow web keeps the concrete share small: Vr = 5.1 + 10.5 t with φ8 at 20 cm.
    model::Model.BeamTable[1].Width = 10;
    const double fywd = 4200 / static_cast<double>(1.15f);
    auto vw = [&](double phi, double s) { return phi * phi * 2 * 0.00785 * 57 * fywd / s / 1000; };
    struct Case {
        const char* what;
        double demand;
        int dia, spacing;
    } cases[] = {
        {"below the capacity: unchanged", vw(8, 20), 8, 20},
        {"phi 8 closer", vw(8, 12), 8, 12},
        {"phi 8 at its lowest 10 cm, a spacing equal to the demand is taken", vw(8, 10), 8, 10},
        {"phi 10 when phi 8 cannot", vw(10, 11), 10, 11},
        {"phi 12 (default index) may go down to half the end-zone limit", vw(12, 5), 12, 5},
        {"nothing carries it: the values of the check stay", vw(14, 4), 8, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rebar.Set(K::StirrupDiameter, std::int16_t{8});
        // The stored demand at or just below the value (a single-precision field).
        float stored = static_cast<float>(2 * c.demand);
        if (stored / 2.0 > c.demand) stored = std::nextafter(stored, 0.0f);
        record.Set(BeamRecord::StirrupCheckValue, stored);
        virmon::CheckBeamStirrups(1, record, rebar);
        EXPECT_EQ(rebar.Get(K::StirrupDiameter), c.dia);
        EXPECT_EQ(rebar.Get(K::CheckedStirrupSpacing), c.spacing);
    }
}

TEST_F(StirrupCheckTest, TheConcreteShareOfTheRunsOptionsIsTaken) {
    // The check takes the concrete share the run's options hold at the time
    // of the call: a share changed between two runs reaches the second one.
    // A demand between the capacities under the shares 0.5 and 0.8 passes
    // only under 0.8.
    const double d = 57, fywd = 4200 / 1.15, vc = 0.65 * std::sqrt(300.0) * 30 * d / 1000;
    const double vw = 8.0 * 8 * 2 / 127.3 / 20 * fywd * d / 1000;
    const double demand = vw + 0.65 * vc;   // between 0.5 vc + vw and 0.8 vc + vw
    auto& o = virmon::BeamDesign.Options;
    const double kept = o.ConcreteShearFactor;
    struct Case {
        double share;
        bool redesigned;
    } cases[] = {{0.8, false}, {0.5, true}, {0.8, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.share);
        o.ConcreteShearFactor = c.share;
        rebar.Set(K::StirrupDiameter, std::int16_t{8});
        rebar.Set(K::CheckedStirrupSpacing, std::int16_t{0});
        record.Set(BeamRecord::StirrupCheckValue, static_cast<float>(2 * demand));
        virmon::CheckBeamStirrups(1, record, rebar);
        if (c.redesigned) {
            EXPECT_TRUE(rebar.Get(K::CheckedStirrupSpacing) < 20 || rebar.Get(K::StirrupDiameter) > 8);
        } else {
            EXPECT_EQ(rebar.Get(K::CheckedStirrupSpacing), 20);
            EXPECT_EQ(rebar.Get(K::StirrupDiameter), 8);
        }
    }
    o.ConcreteShearFactor = kept;
}

class DiagonalBarTest : public BeamCheckFixture {
protected:
    void SetUp() override {
        BeamCheckFixture::SetUp();
        // A coupling beam 30/100, 1.5 m clear (X axes 1 and 2 moved to 0 and 1.5).
        common::Axes.XAxisTable[2].Coefficient2 = 1.5f;
        AddBeam(1, 101, 30, 100, 1, 2);
        model::Model.BeamTable[1].V25 = 2;
        auto& c = model::CodeTables;
        c.CodeRowCount = 2;
        c.LoadFactorTable[1][1] = 1.4f;
        c.LoadFactorTable[1][2] = 1.6f;
        c.LoadFactorTable[2][1] = 1;
        c.LoadFactorTable[2][2] = 1;
        c.LoadFactorTable[2][4] = 1;
        auto& bars = model::BarLibraries;
        bars.BarGroupCount[3] = 4;
        const float d3[] = {14, 16, 20, 26};
        for (int i = 0; i < 4; ++i) bars.BarTable[3][i + 1] = d3[i];
        bars.BarGroupFrom12[3] = 1;
        BeamRecord r;
        r.Set(BeamRecord::LeftShear, 1, 10.0f);
        r.Set(BeamRecord::LeftShear, 2, 5.0f);
        r.Set(BeamRecord::LeftShear, 9, -60.0f);
        r.Set(BeamRecord::RightShear, 1, -10.0f);
        r.Set(BeamRecord::RightShear, 11, 30.0f);
        Put(1, r);
        rebar.Set(K::DesignWarnings, std::int16_t{1 | 8});
        rebar.Set(K::WebBarCount, std::int16_t{2});
    }
    BeamRebarRecord rebar;
};

TEST_F(DiagonalBarTest, DeepCouplingBeamGetsDiagonalBars) {
    virmon::DesignCouplingBeamDiagonals(1, rebar);
    // Vd: start 10 + 5 + 60 = 75 (G + Q + E) against 1.4·10 + 1.6·5 = 22; end 10 + 30 = 40.
    EXPECT_FLOAT_EQ(rebar.Get(K::DiagonalShear), 75.0f);
    const double lnc = 150, h = 100, sinA = h / std::sqrt(lnc * lnc + h * h);
    const double Asd = 75000 / (2 * (4200 / 1.15) * sinA);
    EXPECT_NEAR(rebar.Get(K::DiagonalMarker), Asd, 1e-3);
    // Asd = 18.5 cm²: φ14 needs 13 bars (> 5 = ceil(14/3)), φ16 10 (> 6), φ20 6 (<= 7): φ20.
    EXPECT_EQ(rebar.Get(K::DiagonalDiameter), 20);
    EXPECT_EQ(rebar.Get(K::DiagonalCount), 6);
    EXPECT_EQ(rebar.Get(K::DesignWarnings), 8);  // the shear bit cleared, the others kept
    EXPECT_EQ(rebar.Get(K::WebBarCount), 6);      // ceil((97 - 3) / 20) + 1
}

TEST_F(DiagonalBarTest, ShallowOrLightlyLoadedBeamHasNone) {
    rebar.Set(K::DiagonalMarker, 5.0f);
    rebar.Set(K::DiagonalCount, std::int16_t{4});
    common::Axes.XAxisTable[2].Coefficient2 = 3;  // 2h = 200 < 300: not deep
    virmon::DesignCouplingBeamDiagonals(1, rebar);
    EXPECT_EQ(rebar.Get(K::DiagonalMarker), 0.0f);
    EXPECT_EQ(rebar.Get(K::DiagonalCount), 0);
    EXPECT_EQ(rebar.Get(K::DesignWarnings), 9);
    // ln exactly 2h counts as deep.
    common::Axes.XAxisTable[2].Coefficient2 = 2;
    virmon::DesignCouplingBeamDiagonals(1, rebar);
    EXPECT_GT(rebar.Get(K::DiagonalMarker), 0.0f);
}

TEST_F(DiagonalBarTest, OtherBeamsAreLeftUntouched) {
    model::Model.BeamTable[1].V25 = 1;
    rebar.Set(K::DiagonalMarker, 5.0f);
    const BeamRebarRecord before = rebar;
    virmon::DesignCouplingBeamDiagonals(1, rebar);
    EXPECT_EQ(std::memcmp(before.data(), rebar.data(), 300), 0);
}

}  // namespace
