// The capacity shear of the middle span of a three-span line of the demo
// project read through the real readers, worked out by hand from the check's
// formulas with the line's end sections' capacities: Ve1 = Vg1 + (M1 + M4) /
// ln against Vr1 = Vc1 + Vw1 (at most Vmax1). The stirrups stay just below
// Vr1 and are designed anew just above it; an earthquake shear above half
// the start's shear takes the concrete's share away; the new stirrups go to
// every span of the line, each keeping its own stirrup sets; a section too
// small keeps its failure mark whatever stirrups it is given.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/demo_beam_results.h"
#include "support/temp_folder.h"
#include "virmon/design/beam_capacity_shear_steps.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/beam_line.h"
#include "virmon/design/design_passes.h"
#include "virmon/seismic/beam_capacity.h"
#include "virmon/seismic/section_capacity.h"

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;

// The continuous back line of storey 2 (17 beams a storey, the X beams first).
int XBeam(int s, int i, int j) { return (s - 1) * 17 + j * 3 + i + 1; }
const int First = XBeam(2, 0, 2), Middle = XBeam(2, 1, 2), Last = XBeam(2, 2, 2);

class CapacityShearOnDemo : public ::testing::Test {
protected:
    testing_support::TempFolder dir;
    void TearDown() override { rt::Files.CloseAll(); }

    static K Bars(int k) {
        K r;
        rt::Get(model::BeamRebarFileNo, k, r);
        return r;
    }
    static void SetShears(int k, model::CaseArray end, float dead, float quake) {
        B r;
        rt::Get(model::BeamFileNo, k, r);
        r.Set(end, 1, dead);
        for (int c = 2; c <= 12; ++c) r.Set(end, c, c == 9 ? quake : 0.0f);
        rt::Put(model::BeamFileNo, k, r);
    }
    static void SetSets(int k, std::int16_t sets) {
        K r = Bars(k);
        r.Set(K::StirrupSets, sets);
        rt::Put(model::BeamRebarFileNo, k, r);
    }

    // The start's share of the line's end moments and its strengths.
    struct Start {
        double moments = 0, Vc = 0, Vw = 0, Vmax = 0;
    };
    static Start StartOfLine() {
        const auto& m = common::Materials;
        common::SetElementMaterial(model::Model.BeamTable[Middle].MaterialNumber);
        double bS = 0, tS = 0, bE = 0, tE = 0, ln = 0;
        std::int16_t bw = 0, h1 = 0, h2 = 0, c1 = 0, c2 = 0;
        virmon::BeamCapacity(Middle, 0, bS, tS, bE, tE, ln, bw, h1, h2, c1, c2);
        virmon::RectCapacityStrengths st = virmon::RectCapacityStrengthsInWork(1);
        const double M1 = virmon::RectMomentCapacityWith(st, bw, h1, bS);
        const double M4 = virmon::RectMomentCapacityWith(st, bw, h2, tE);
        Start s;
        s.moments = (M1 + M4) / ln;
        // Not ACI 318: fctd = 1.106 sqrt(fc) / gamma(5), Vc = k 0.65 fctd b d,
        // Vmax = 0.22 fcd b d, Vw = d Asw fyw / s, fyw the stirrup steel over
        // its factor, b the first span's width, d = h1 - cover (kg, cm; / 1000 t).
        const double fc = m.ConcreteClassStrength[m.CurrentConcreteClass];
        const double d = h1 - engineering::SectionDesign.BeamCover;
        const double b = model::Model.BeamTable[First].Width;
        const double fctd = 1.106 * std::sqrt(fc) / common::MaterialFactor(5);
        s.Vc = virmon::BeamDesign.Options.ConcreteShearFactor * 0.65 * fctd * b * d / 1000;
        s.Vmax = 0.22 * fc / common::MaterialFactor(3) * b * d / 1000;
        const K r = Bars(Middle);
        const double Asw = 2 * r.Get(K::StirrupSets) * 0.00785 * std::pow(r.Get(K::StirrupDiameter), 2);
        const double fyw = common::SteelStrength(m.CurrentStirrupClass) / m.CurrentSteelFactor;
        s.Vw = d * Asw * fyw / virmon::StirrupSpacingInForce(r) / 1000;
        return s;
    }
    // The middle span checked with the first span's start dead shear `dead`
    // and the middle span's own start earthquake shear `quake`: true when
    // its stirrups were designed anew.
    // `change`, when given, alters the opened project before the check.
    bool Redesigned(float dead, float quake, const std::function<void()>& change = nullptr) {
        EXPECT_TRUE(testing_support::OpenDemoBeamResults(dir, {"--beam-torsion"}));
        virmon::BeamDesign.Options.CapacityShearBoundOption = 0;
        SetShears(First, B::LeftShear, dead, 0);
        SetShears(Middle, B::LeftShear, 0, quake);
        // The end of the line carries its capacity shear only.
        SetShears(Last, B::RightShear, 0, 0);
        if (change) change();
        const K before = Bars(Middle);
        virmon::CheckBeamShear(Middle);
        EXPECT_EQ(virmon::BeamLine.ChainFirst, First);
        EXPECT_EQ(virmon::BeamLine.ChainLast, Last);
        const K after = Bars(Middle);
        return after.Get(K::StirrupDiameter) != before.Get(K::StirrupDiameter) ||
               after.Get(K::StirrupSpacing) != before.Get(K::StirrupSpacing) ||
               after.Get(K::StirrupSets) != before.Get(K::StirrupSets) || (after.Get(K::DesignWarnings) & 1) != 0;
    }
};

TEST_F(CapacityShearOnDemo, TheStartShearAgainstTheConcreteAndStirrups) {
    ASSERT_TRUE(testing_support::OpenDemoBeamResults(dir, {"--beam-torsion"}));
    ASSERT_NE(common::Materials.DesignCodeIndex, 3);
    const Start s = StartOfLine();
    ASSERT_GT(s.Vc, 1);
    ASSERT_LT(s.Vc + s.Vw, s.Vmax);
    // The dead shear at which Ve1 = Vr1.
    const double edge = s.Vc + s.Vw - s.moments;
    ASSERT_GT(edge - 0.5, s.Vw - s.moments + 0.5);
    EXPECT_FALSE(Redesigned(static_cast<float>(edge - 0.05), 0));
    EXPECT_TRUE(Redesigned(static_cast<float>(edge + 0.05), 0));
    // The same dead shear just below the edge with an earthquake shear of
    // twice it: no concrete share, Vr1 = Vw1 falls short.
    EXPECT_TRUE(Redesigned(static_cast<float>(edge - 0.5), static_cast<float>(2 * (edge - 0.5))));
    // An earthquake shear of just below the dead shear keeps the share.
    EXPECT_FALSE(Redesigned(static_cast<float>(edge - 0.5), static_cast<float>(edge - 0.6)));
}

TEST_F(CapacityShearOnDemo, TheNewStirrupsGoToTheWholeLineButNotItsSets) {
    ASSERT_TRUE(testing_support::OpenDemoBeamResults(dir, {"--beam-torsion"}));
    SetSets(First, 3);
    SetSets(Last, 4);
    virmon::BeamDesign.Options.CapacityShearBoundOption = 0;
    SetShears(First, B::LeftShear, 900, 0);
    virmon::CheckBeamShear(Middle);
    const K m = Bars(Middle);
    for (const int k : {First, Last}) {
        SCOPED_TRACE(k);
        const K r = Bars(k);
        for (auto f : {K::DesignWarnings, K::TopHangerCount, K::TopHangerDiameter, K::StirrupDiameter,
                       K::StirrupSpacing, K::StirrupSpacing2})
            EXPECT_EQ(r.Get(f), m.Get(f)) << "field " << f.offset;
    }
    EXPECT_NE(m.Get(K::DesignWarnings) & 1, 0);
    EXPECT_EQ(Bars(First).Get(K::StirrupSets), 3);
    EXPECT_EQ(Bars(Last).Get(K::StirrupSets), 4);
}

// A start shear 1 t above Vmax1 = 0.22 fcd b d: the new stirrups carry it
// (uncapped, Vc1 + d Asw fyw / s above Ve1), yet the section is too small and
// keeps its failure mark.
TEST_F(CapacityShearOnDemo, ASectionTooSmallFailsWhateverItsStirrups) {
    ASSERT_TRUE(testing_support::OpenDemoBeamResults(dir, {"--beam-torsion"}));
    const Start s = StartOfLine();
    const double Ve = s.Vmax + 1;
    ASSERT_TRUE(Redesigned(static_cast<float>(Ve - s.moments), 0));
    const K r = Bars(Middle);
    const auto& m = common::Materials;
    double bS = 0, tS = 0, bE = 0, tE = 0, ln = 0;
    std::int16_t bw = 0, h1 = 0, h2 = 0, c1 = 0, c2 = 0;
    virmon::BeamCapacity(Middle, 0, bS, tS, bE, tE, ln, bw, h1, h2, c1, c2);
    const double d = h1 - engineering::SectionDesign.BeamCover;
    const double Asw = 2 * r.Get(K::StirrupSets) * 0.00785 * std::pow(r.Get(K::StirrupDiameter), 2);
    const double fyw = common::SteelStrength(m.CurrentStirrupClass) / m.CurrentSteelFactor;
    ASSERT_GT(s.Vc + d * Asw * fyw / virmon::StirrupSpacingInForce(r) / 1000, Ve);
    EXPECT_NE(r.Get(K::DesignWarnings) & 1, 0);
}

// The beams the check leaves alone, with a start dead shear 2 t above the
// one at which the stirrups just hold (so a checked beam is redesigned):
//   wholly in the basement: the higher end storey s of the line's middle
//     span not above the basement count, the smaller of the two direction
//     counts rounded (s and s - 1);
//   an end fixity above 2 (3; 2 is checked) or a wall-panel record;
//   both ends of the line on one support (the end's support made the
//     start's);
//   one end without a support (the end's made 0): skipped when the
//     cantilever option is 0 and the fixity above 0; with the option set,
//     or with fixity 0, the beam is checked.
TEST_F(CapacityShearOnDemo, TheBeamsTheCheckLeavesAlone) {
    ASSERT_TRUE(testing_support::OpenDemoBeamResults(dir, {"--beam-torsion"}));
    const Start s = StartOfLine();
    const float dead = static_cast<float>(s.Vc + s.Vw - s.moments + 2);
    B mid;
    rt::Get(model::BeamFileNo, Middle, mid);
    const int storey = std::max(mid.Get(B::DiaphragmRowA), mid.Get(B::DiaphragmRowB));
    ASSERT_GE(storey, 1);
    B last;
    rt::Get(model::BeamFileNo, Last, last);
    B first;
    rt::Get(model::BeamFileNo, First, first);
    ASSERT_NE(first.Get(B::StartColumn), 0);
    ASSERT_NE(last.Get(B::EndColumn), 0);
    ASSERT_NE(first.Get(B::StartColumn), last.Get(B::EndColumn));
    auto set = [](int k, model::I16 f, int v) {
        B r;
        rt::Get(model::BeamFileNo, k, r);
        r.Set(f, static_cast<std::int16_t>(v));
        rt::Put(model::BeamFileNo, k, r);
    };
    auto basement = [](double x, double y) {
        model::BuildingClass.BasementStoreysX = x;
        model::BuildingClass.BasementStoreysY = y;
    };
    struct Case {
        const char* what;
        std::function<void()> change;
        bool checked;
    };
    const Case cases[] = {
        {"as it stands", [] {}, true},
        {"basement s", [&] { basement(storey, storey + 3); }, false},
        {"basement s - 0.4 rounds to s", [&] { basement(storey + 3, storey - 0.4); }, false},
        {"basement s - 1", [&] { basement(storey + 3, storey - 1); }, true},
        {"fixity 3", [&] { set(Middle, B::EndCondition, 3); }, false},
        {"fixity 2", [&] { set(Middle, B::EndCondition, 2); }, true},
        {"wall panel", [&] { set(Middle, B::PanelRecord, 1); }, false},
        {"one support", [&] { set(Last, B::EndColumn, first.Get(B::StartColumn)); }, false},
        {"no end support, option 0, fixity 1",
         [&] {
             set(Last, B::EndColumn, 0);
             set(Middle, B::EndCondition, 1);
             virmon::BeamDesign.Options.CantileverOption = 0;
         },
         false},
        {"no end support, option 1, fixity 1",
         [&] {
             set(Last, B::EndColumn, 0);
             set(Middle, B::EndCondition, 1);
             virmon::BeamDesign.Options.CantileverOption = 1;
         },
         true},
        {"no end support, option 0, fixity 0",
         [&] {
             set(Last, B::EndColumn, 0);
             set(Middle, B::EndCondition, 0);
             virmon::BeamDesign.Options.CantileverOption = 0;
         },
         true},
        {"no supports", [&] {
             set(Last, B::EndColumn, 0);
             set(First, B::StartColumn, 0);
             virmon::BeamDesign.Options.CantileverOption = 1;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        basement(0, 0);
        virmon::BeamDesign.Options.CantileverOption = 0;
        EXPECT_EQ(Redesigned(dead, 0, c.change), c.checked);
    }
    basement(0, 0);
}

// The corner bars of a redesigned beam: when twice its stirrup sets exceed
// its top bar count, the top bars are chosen anew for a corner bar in every
// stirrup leg. The demo line: bw = 30, cover 2.5, top bars from 12 mm
// (8 ... 32 mm), bars at most 30 cm apart, a start dead shear 1 t above the
// one at which the stirrups just hold, so the stirrups are redesigned.
//   2 sets, 2 of 14 (4 > 2): A0 = 2 x 196 / 127.3 = 3.079, t = (30 - 5) / 2 /
//      2 = 6.25; 12 mm: a = 1.1304, n = max(Int(30 / 30) + 1, 4) = 4,
//      4 x 1.1304 = 4.52 > 3.079: 4 of 12;
//   2 sets, 3 of 14 (4 > 3): A0 = 4.619; 12 mm: 4.52 is not above it;
//      m = Int(4.619 / 1.1304) = 4 (0.97 x 4.086 = 3.96 is not above 4),
//      30 / 3 = 10 >= 6.25: 4 of 12;
//   3 sets, 2 of 14 (6 > 2): n = max(2, 6) = 6, 6.78 > 3.079: 6 of 12;
//   2 sets, 4 of 14 (4 > 4 is false) and 1 set, 2 of 14 (2 > 2 is false):
//      the top bars stay.
// In the one repeat the new count is no longer below twice the sets, so
// the bars chosen stay.
TEST_F(CapacityShearOnDemo, ACornerBarForEveryStirrupLeg) {
    const struct {
        std::int16_t sets, count, newCount, newDiameter;
    } cases[] = {{2, 2, 4, 12}, {2, 3, 4, 12}, {3, 2, 6, 12}, {2, 4, 4, 14}, {1, 2, 2, 14}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sets << " sets, " << c.count << " of 14");
        ASSERT_TRUE(testing_support::OpenDemoBeamResults(dir, {"--beam-torsion"}));
        ASSERT_EQ(model::Model.BeamTable[First].Width, 30);
        ASSERT_EQ(engineering::SectionDesign.BeamCover, 2.5);
        ASSERT_EQ(virmon::BeamDesign.Options.MinTopBarDiameter, 12);
        ASSERT_EQ(virmon::BeamDesign.Options.MaxBarSpacing, 30);
        virmon::BeamDesign.Options.CapacityShearBoundOption = 0;
        K r = Bars(Middle);
        r.Set(K::StirrupSets, c.sets);
        r.Set(K::TopHangerCount, c.count);
        r.Set(K::TopHangerDiameter, std::int16_t{14});
        rt::Put(model::BeamRebarFileNo, Middle, r);
        SetShears(Middle, B::LeftShear, 0, 0);
        SetShears(Last, B::RightShear, 0, 0);
        const Start s = StartOfLine();
        SetShears(First, B::LeftShear, static_cast<float>(s.Vc + s.Vw - s.moments + 1), 0);
        virmon::CheckBeamShear(Middle);
        const K after = Bars(Middle);
        ASSERT_EQ(after.Get(K::StirrupSets), c.sets);
        ASSERT_TRUE(after.Get(K::StirrupSpacing) != r.Get(K::StirrupSpacing) ||
                    after.Get(K::StirrupDiameter) != r.Get(K::StirrupDiameter));
        EXPECT_EQ(after.Get(K::TopHangerCount), c.newCount);
        EXPECT_EQ(after.Get(K::TopHangerDiameter), c.newDiameter);
        EXPECT_EQ(Bars(First).Get(K::TopHangerCount), c.newCount);
        rt::Files.CloseAll();
    }
}

// The one repeat after new corner bars. The middle span with 2 stirrup sets
// of 10 mm at 10 cm and 2 top bars of 14 mm; the new corner bars (4 of 12,
// worked above, copied to the whole line) raise the end's top steel and so
// the capacity shear by D = (M1 + M4') / ln - (M1 + M4) / ln. Stirrup
// spacings from 12 (50 / 4 = 12.5, below the cap 15) down to the limit 10,
// Vw(s) = Vw(10) x 10 / s.
//   A start shear with W = Ve1 - Vc1 = Vw(12) - 0.1: the first round takes
//      10 at 12; the repeat, with W + D above Vw(12) (D > 0.1), takes 10
//      at 11 (W + D not above Vw(11));
//   W = Vw(12) - 0.4: W + D stays below Vw(12), 10 at 12 in both rounds.
TEST_F(CapacityShearOnDemo, NewCornerBarsTakeTheBeamRoundOnceMore) {
    const struct {
        double below;
        std::int16_t spacing;
    } cases[] = {{0.1, 11}, {0.4, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.below);
        ASSERT_TRUE(testing_support::OpenDemoBeamResults(dir, {"--beam-torsion"}));
        const auto& o = virmon::BeamDesign.Options;
        ASSERT_EQ(model::Model.BeamTable[Middle].Depth, 50);
        ASSERT_EQ(o.ZoneSpacingCap, 15);
        ASSERT_EQ(o.ZoneDepthDivisor, 4);
        ASSERT_EQ(o.ZoneSpacingLimit, 10);
        ASSERT_EQ(o.StirrupSpacingThresholds[0], 0);
        ASSERT_EQ(o.StirrupSpacingThresholds[1], 0);
        virmon::BeamDesign.Options.CapacityShearBoundOption = 0;
        SetShears(Middle, B::LeftShear, 0, 0);
        SetShears(Last, B::RightShear, 0, 0);
        K r = Bars(Middle);
        ASSERT_EQ(r.Get(K::StirrupDiameter), 10);
        ASSERT_EQ(r.Get(K::StirrupSpacing), 10);
        ASSERT_EQ(r.Get(K::StirrupSpacing2), 0);
        ASSERT_EQ(r.Get(K::TopHangerCount), 2);
        ASSERT_EQ(r.Get(K::TopHangerDiameter), 14);
        r.Set(K::StirrupSets, std::int16_t{2});
        rt::Put(model::BeamRebarFileNo, Middle, r);
        const Start s = StartOfLine();
        // The line's top bars as the corner-bar choice leaves them.
        std::array<K, 3> kept{Bars(First), Bars(Middle), Bars(Last)};
        for (const int k : {First, Middle, Last}) {
            K q = Bars(k);
            q.Set(K::TopHangerCount, std::int16_t{4});
            q.Set(K::TopHangerDiameter, std::int16_t{12});
            rt::Put(model::BeamRebarFileNo, k, q);
        }
        const double D = StartOfLine().moments - s.moments;
        rt::Put(model::BeamRebarFileNo, First, kept[0]);
        rt::Put(model::BeamRebarFileNo, Middle, kept[1]);
        rt::Put(model::BeamRebarFileNo, Last, kept[2]);
        const double Vw12 = s.Vw * 10 / 12, Vw11 = s.Vw * 10 / 11;
        ASSERT_GT(D, 0.1);
        ASSERT_LT(D, 0.4);
        ASSERT_LT(Vw12 + 0.4, Vw11 - 0.1);
        SetShears(First, B::LeftShear, static_cast<float>(s.Vc + Vw12 - c.below - s.moments), 0);
        virmon::CheckBeamShear(Middle);
        const K after = Bars(Middle);
        EXPECT_EQ(after.Get(K::TopHangerCount), 4);
        EXPECT_EQ(after.Get(K::StirrupSets), 2);
        EXPECT_EQ(after.Get(K::StirrupDiameter), 10);
        EXPECT_EQ(after.Get(K::StirrupSpacing), c.spacing);
        rt::Files.CloseAll();
    }
}

}  // namespace
