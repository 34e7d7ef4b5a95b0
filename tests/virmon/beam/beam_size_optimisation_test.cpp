// Trials and prices of the beam size optimisation.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "beam_design_materials.h"
#include "common/helpers/axis_geometry.h"
#include "model/passes/member_preparation.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/helper_copies.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/design/beam_line.h"
#include "common/helpers/materials_state.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/settings/code_table.h"
#include "virmon/beam/beam_size_optimisation.h"
#include "virmon/design/beam_design.h"

namespace {

TEST(SizeTrials, RowsStartFifteenBelowTheSizeAndNotBelowTheirLeast) {
    struct Case {
        double size, least, first;
    };
    for (const Case c : {Case{25, 20, 20}, Case{40, 20, 25}, Case{35, 20, 20}, Case{36, 20, 21}, Case{40, 30, 30},
                         Case{60, 30, 45}, Case{45, 30, 30}})
        EXPECT_EQ(virmon::FirstTrial(c.size, c.least), c.first) << c.size;
}

TEST(SizeTrials, PricesFollowTheClassBands) {
    auto& p = model::CodeTables.UnitPrices;
    for (int i = 1; i <= 15; ++i) p[i] = static_cast<float>(100 * i);
    struct Case {
        double fck, fyk;
        bool strength;
        double concrete, steel;
    };
    for (const Case c : {Case{200, 3500, true, 300, 900}, Case{201, 3501, true, 500, 1000},
                         Case{225, 4200, false, 300, 1000}, Case{226, 4200, false, 500, 1000},
                         Case{170, 2200, true, 100, 900}, Case{171, 2200, false, 300, 900}}) {
        const virmon::SizePrices s = virmon::SizePricesOf(c.fck, c.fyk, c.strength);
        EXPECT_EQ(s.Concrete, c.concrete) << c.fck;
        EXPECT_EQ(s.Steel, c.steel) << c.fyk;
        EXPECT_EQ(s.Formwork, 700);
    }
    model::CodeTables = model::CodeTableState{};
}

// A run with no loads: the price is the concrete and formwork alone when
// steel is free, so the formwork deduction and the flange are visible.
class TrialPriceTest : public ::testing::Test {
protected:
    void SetUp() override {
        beamtest::SetUpBeamDesignMaterials();
        model::Model = model::ProjectModel{};
        model::Model.BeamTable[1].Width = 30;
        model::Model.BeamTable[1].Depth = 50;
        run.Beam = 1;
        run.B0 = 30;
        run.H0 = 50;
        run.L = run.Lc = run.La = 5;
        run.x = 2.5;
        run.Prices = {0, 100, 0};
    }
    virmon::SizeRun run;
};

TEST_F(TrialPriceTest, FormworkLeavesOutTheSlabsOrTheSides) {
    run.D1 = run.D2 = 12;
    run.TwoRows = true;
    virmon::TrialResult t = virmon::PriceTrial(run, 30, 50);
    EXPECT_FALSE(t.Insufficient);
    EXPECT_EQ(t.Total, (2 * 50 + 30 - 24) * 100 * 5 / 100.0);  // both sides less the two slabs
    run.TwoRows = false;
    t = virmon::PriceTrial(run, 30, 50);
    EXPECT_EQ(t.Total, 30 * 100 * 5 / 100.0);  // the soffit alone
    // A catalogue slab beside the beam takes its thickness off the depth.
    run.TwoRows = true;
    run.SlabDeduction = 10;
    t = virmon::PriceTrial(run, 30, 50);
    EXPECT_EQ(t.Total, (2 * 40 + 30 - 24) * 100 * 5 / 100.0);
}

TEST_F(TrialPriceTest, ConcreteLeavesOutTheFlangeThickness) {
    run.Prices = {100, 0, 0};
    run.D1 = 12;  // one slab: hf = 12
    EXPECT_EQ(virmon::PriceTrial(run, 30, 50).Total, 100 * 5 * 30 * (50 - 12) / 10000.0);
    run.D2 = 8;  // two slabs: their mean
    EXPECT_EQ(virmon::PriceTrial(run, 30, 50).Total, 100 * 5 * 30 * (50 - 10) / 10000.0);
}

TEST_F(TrialPriceTest, TrialsThatCannotBeDesignedAreInsufficient) {
    run.L = 0;  // no span
    EXPECT_TRUE(virmon::PriceTrial(run, 30, 50).Insufficient);
    run.L = 5;
    // A span moment the section cannot carry.
    run.M = 500;
    EXPECT_TRUE(virmon::PriceTrial(run, 20, 30).Insufficient);
    run.M = 5;
    EXPECT_FALSE(virmon::PriceTrial(run, 30, 50).Insufficient);
    // A support moment beyond the largest steel ratio of the narrow trial.
    engineering::SectionDesign.WorkingMaxSteelRatio = 0.002;
    run.MtL = -20;
    EXPECT_TRUE(virmon::PriceTrial(run, 30, 50).Insufficient);
}

// A support section is designed for |moment| - |deduction|, unclamped; it
// fails for want of steel only when that moment is above 0. Each case:
// left bottom moment and deduction, left top moment and deduction.
//   0.5, -0.8:  0.5 - 0.8 = -0.3, nothing to carry: no steel, sufficient
//   0.8, 0:     0.8, some steel: sufficient
//   top -0.5, 0.8: 0.5 - 0.8 = -0.3: sufficient
TEST_F(TrialPriceTest, ASupportWhoseDeductionExceedsItsMomentNeedsNoSteel) {
    struct Case {
        float MbL, RbL, MtL, RtL;
    };
    for (const Case c : {Case{0.5f, -0.8f, 0, 0}, Case{0.8f, 0, 0, 0}, Case{0, 0, -0.5f, 0.8f}}) {
        run.MbL = c.MbL, run.RbL = c.RbL, run.MtL = c.MtL, run.RtL = c.RtL;
        EXPECT_FALSE(virmon::PriceTrial(run, 30, 50).Insufficient) << c.MbL << " " << c.RbL << " " << c.MtL;
    }
}

TEST_F(TrialPriceTest, SteelCostGrowsWithTheSupportMoments) {
    run.Prices = {0, 0, 1000000};
    run.M = 5;
    const double light = virmon::PriceTrial(run, 30, 50).Total;
    run.MtL = run.MtR = -15;
    const double heavy = virmon::PriceTrial(run, 30, 50).Total;
    EXPECT_GT(light, 0);
    EXPECT_GT(heavy, light);
}

// The load per metre that takes the end shears to the critical sections is
// picked by the line's two end moment sums (dead plus live), not by the end
// shears: both ends hogging give (VdR - VdL)/L, both sagging (VdL - VdR)/L,
// mixed signs (VdL + VdR)/L. Strength method with both load factors 1,
// kc 0.25, b 30, h 50 (hL = hR = 50), c 3, fc 250, fyw 4200, gc 1.5,
// gs 1.15, L 5, the largest moment at 2.5 (xL = xR = 250 cm), half
// supports 0.2:
//   fctd = 1.106 sqrt(250)/1.5 = 11.6583, fywd = 4200/1.15 = 3652.17
//   Vc = 0.25 0.65 11.6583 30 47 = 2671.2 kgf
//   amin x = 0.15 11.6583 30/3652.17 250 = 3.5912 cm2
//   Ar = max((V - Vc) 250/3652.17/47, 3.5912)
// Vg1 = 10, Vg2 = -6 (VdL = 10, VdR = 6):
//   sums (+,+): q = (10 - 6)/5 = 0.8, faces 10 - 0.4 = 9.6 and 6 - 0.4 = 5.6
//   sums (-,-) and (-,0): q = -0.8, faces 10.4 and 6.4
//   sums (+,-) and (0,0): q = 16/5 = 3.2, faces 10 - 1.6 = 8.4 and 6 - 1.6 = 4.4
// Vg1 = 8, Vg2 = -8 with both ends hogging (-5, -5): q = (8 - 8)/5 = 0, the
// faces keep 8; the end shears' own signs (+,-) would give q = 3.2 and 6.4.
TEST_F(TrialPriceTest, TheEndMomentSumsPickTheLoadPerMetre) {
    virmon::BeamDesign.Options.DeadLoadFactor = virmon::BeamDesign.Options.LiveLoadFactor = 1;
    virmon::BeamDesign.Options.ConcreteShearFactor = 0.25;
    const double fctd = 1.106 * std::sqrt(250.0) / 1.5, fywd = 4200 / 1.15;
    const double Vc = 0.25 * 0.65 * fctd * 30 * 47, aminX = 0.15 * fctd * 30 / fywd * 250;
    EXPECT_NEAR(Vc, 2671.2, 0.1);
    EXPECT_NEAR(aminX, 3.5912, 1e-4);
    const auto area = [&](double V) { return std::max((1000 * V - Vc) * 250 / fywd / 47, aminX); };
    struct Case {
        double M1, M2, Vg1, Vg2, faceL, faceR;
    };
    for (const Case c : {Case{3, 2, 10, -6, 9.6, 5.6}, Case{-3, -2, 10, -6, 10.4, 6.4}, Case{-3, 0, 10, -6, 10.4, 6.4},
                         Case{3, -2, 10, -6, 8.4, 4.4}, Case{0, 0, 10, -6, 8.4, 4.4}, Case{-5, -5, 8, -8, 8, 8}}) {
        virmon::BeamLineValues line;
        line.Lc = 5;
        line.x0 = 2.5;
        line.Vg1 = c.Vg1, line.Vg2 = c.Vg2;
        line.M1 = c.M1, line.M2 = c.M2;
        line.a1 = line.a2 = 0.2;
        virmon::TakeLineValues(run, line);
        const virmon::TrialResult t = virmon::PriceTrial(run, 30, 50);
        EXPECT_NEAR(t.ZoneAreaL, area(c.faceL), 1e-3) << c.M1 << " " << c.M2;
        EXPECT_NEAR(t.ZoneAreaR, area(c.faceR), 1e-3) << c.M1 << " " << c.M2;
    }
}

// The montage and web bars of a trial are bars of the rebar table: the
// first beam bar of 12 mm and up reaching the least top bar diameter (12)
// and the first reaching the least web bar diameter (12). b 30 with the
// largest spacing 30: nT = Int(30/30) + 1 = 2 and no support steel; h 70
// with the web limit 60: sw = Int(60/2 + 1) = 31, nW = 2 (Int(70/31) - 1) = 2.
//   a table with 12:    Am = Aw = 0.00785 144 2 = 2.2608
//   a table without 12: both 14, Am = Aw = 0.00785 196 2 = 3.0772
TEST_F(TrialPriceTest, MontageAndWebBarsAreBarsOfTheTable) {
    virmon::BeamDesign.Options.MinTopBarDiameter = 12;
    virmon::BeamDesign.Options.MinWebBarDiameter = 12;
    virmon::BeamDesign.Options.MaxBarSpacing = 30;
    virmon::BeamDesign.Options.WebBarDepthLimit = 60;
    virmon::TrialResult t = virmon::PriceTrial(run, 30, 70);
    EXPECT_NEAR(t.MontageArea, 2.2608, 1e-9);
    EXPECT_NEAR(t.WebArea, 2.2608, 1e-9);
    auto& r = model::BarLibraries;
    const float bars[] = {8, 10, 14, 16, 20};
    for (int i = 1; i <= 13; ++i) r.BarTable[2][i] = i <= 5 ? bars[i - 1] : 0;
    r.BarGroupCount[2] = 5;
    r.BarGroupFrom12[2] = 3;
    EXPECT_EQ(virmon::PreferredMontageDiameter(), 14);
    EXPECT_EQ(virmon::PreferredWebBarDiameter(), 14);
    t = virmon::PriceTrial(run, 30, 70);
    EXPECT_NEAR(t.MontageArea, 3.0772, 1e-9);
    EXPECT_NEAR(t.WebArea, 3.0772, 1e-9);
}

}  // namespace

namespace {

// The span chain of the size optimisation on the demo read by the real
// readers: the demo's beam carried by a beam splits the carrying beam into
// two pieces of one line with no column between them. The chain's axis
// length is the sum of its pieces' axis lengths, its clear span that less
// the inner faces at its two ends; a chain whose second piece turns at the
// joint (its axis the one crossing there) counts both pieces' lengths, not
// the distance from the first piece's start to the last piece's end.
class DemoSizeChain : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {}));
        model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
        ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
        model::RefreshHelperCopies();
        model::PreparedMembers = model::PreparedMemberState{};
        model::PrepareElementRecords();
        beamtest::SetUpBeamDesignMaterials();
    }
    void TearDown() override { rt::CloseAll(); }
    static double Length(std::int32_t j) {
        const model::BeamEntry& e = model::Model.BeamTable[j];
        return std::hypot(common::AxisCrossX(e.LineAxis, e.EndAxis) - common::AxisCrossX(e.LineAxis, e.StartAxis),
                          common::AxisCrossY(e.LineAxis, e.EndAxis) - common::AxisCrossY(e.LineAxis, e.StartAxis));
    }
    static double Inner(std::int32_t j, bool start) {
        model::BeamRecord r;
        rt::Get(model::BeamFileNo, j, r);
        return r.Get(start ? model::BeamRecord::StartSupportInner : model::BeamRecord::EndSupportInner);
    }
    testing_support::TempFolder dir;
};

TEST_F(DemoSizeChain, TheChainsLengthsAreThoseOfItsPieces) {
    const model::ProjectModel& m = model::Model;
    std::int32_t beam = 0;
    for (std::int32_t j = 1; j <= m.BeamCount && beam == 0; ++j) {
        virmon::BeamLineValues v;
        virmon::BeamSpanDesign(v, j, 0);
        if (virmon::BeamLine.ChainLast > virmon::BeamLine.ChainFirst) beam = j;
    }
    ASSERT_GT(beam, 0);
    virmon::BeamLineValues v;
    virmon::BeamSpanDesign(v, beam, 0);
    const std::int32_t first = virmon::BeamLine.ChainFirst, last = virmon::BeamLine.ChainLast;
    const auto expect = [&](const char* what) {
        double sum = 0;
        for (std::int32_t j = first; j <= last; ++j) sum += Length(j);
        const virmon::SizeRun run = virmon::PrepareSizeRun(beam);
        EXPECT_NEAR(run.La, sum, 1e-6) << what;
        EXPECT_NEAR(run.Lc, sum - Inner(first, true) - Inner(last, false), 1e-6) << what;
    };
    expect("a straight chain");
    // The load per metre is picked by the line's end moment sums.
    {
        const virmon::SizeRun run = virmon::PrepareSizeRun(beam);
        EXPECT_EQ(run.SignL, v.M1);
        EXPECT_EQ(run.SignR, v.M2);
        EXPECT_NE(v.M1, v.Vg1 + v.Vq1);
    }
    // The last piece turned at the joint: along the axis crossing there, to
    // the next crossing on that axis.
    model::BeamEntry& e = model::Model.BeamTable[last];
    const model::BeamEntry kept = e;
    const std::int32_t turnAxis = e.StartAxis, along = e.LineAxis;
    e.LineAxis = static_cast<std::int16_t>(turnAxis);
    e.StartAxis = static_cast<std::int16_t>(along);
    e.EndAxis = static_cast<std::int16_t>(along + 1);
    ASSERT_GT(Length(last), 0.1);
    expect("a chain turning at its joint");
    e = kept;
}

}  // namespace
