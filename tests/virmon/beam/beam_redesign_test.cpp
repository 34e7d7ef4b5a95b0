// The redesign of one beam after an edit: ratios by seismicity, the
// sections and marks written to ".KMX", the web bars, and the support bars
// shared with a neighbour beam.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "beam_design_materials.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/rebar_rules_state.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/beam/beam_redesign.h"
#include "virmon/beam/beam_sheet_state.h"
#include "virmon/beam/beam_zone_stirrups.h"
#include "virmon/design/beam_design.h"

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;

void Bars(K& r, model::I16 count, model::I16 diameter, int n, int d) {
    r.Set(count, static_cast<std::int16_t>(n));
    r.Set(diameter, static_cast<std::int16_t>(d));
}

class RedesignFixture : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Files.CloseAll();
        common::Axes = common::AxisState{};
        model::Model = model::ProjectModel{};
        model::ResultFiles = model::ResultFileState{};
        model::Options = model::OptionsState{};
        common::RebarRules = common::RebarRuleState{};
        beamtest::SetUpBeamDesignMaterials();
        virmon::RedesignBuffers = virmon::RedesignBufferState{};
        virmon::RedesignSettings = virmon::RedesignOptions{};
        common::Materials.SeismicCodeIndex = 6;
        model::Model.ZoneCoefficient = 0.3f;
        model::Model.BeamCount = 2;
        model::Model.BeamTotal = 2;
        // Two 5 m beams along y = 0 on the axes x = 0, 5, 10, columns at all three joints.
        for (int k = 1; k <= 3; ++k) common::Axes.XAxisTable[k].Coefficient2 = 5.0f * (k - 1);
        for (int j = 1; j <= 2; ++j) {
            model::BeamEntry& e = model::Model.BeamTable[j];
            e.Number = 100 + j;
            e.Width = 30;
            e.Depth = 50;
            e.LineAxis = 2001;
            e.StartAxis = static_cast<std::int16_t>(1000 + j);
            e.EndAxis = static_cast<std::int16_t>(1001 + j);
            e.MaterialNumber = 0;
            B& b = beam[j];
            b.Set(B::StartColumn, static_cast<std::int16_t>(6 + j));
            b.Set(B::EndColumn, static_cast<std::int16_t>(7 + j));
            b.Set(B::StartNode, static_cast<std::int16_t>(10 + j));
            b.Set(B::EndNode, static_cast<std::int16_t>(11 + j));
            b.Set(B::PreviousSpan, static_cast<std::int16_t>(j - 1));
            b.Set(B::NextSpan, static_cast<std::int16_t>(j == 2 ? 0 : 2));
            for (auto f : {B::StartSupportOuter, B::StartSupportInner, B::EndSupportInner, B::EndSupportOuter})
                b.Set(f, 0.15f);
            b.Set(B::SpanMoment, 6.0f);
            b.Set(B::SpanMomentPosition, 2.5f);
            b.Set(B::LeftShear, 1, 8.0f);
            b.Set(B::LeftShear, 2, 3.0f);
            b.Set(B::RightShear, 1, -8.0f);
            b.Set(B::RightShear, 2, -3.0f);
            K& k = rebar[j];
            k.Set(K::MaxMomentTopLeft, -10.0f);
            k.Set(K::MaxMomentTopRight, -10.0f);
            k.Set(K::MaxMomentBottomLeft, 2.0f);
            k.Set(K::MaxMomentBottomRight, 2.0f);
        }
    }
    void TearDown() override { rt::Files.CloseAll(); }
    void Write() {
        rt::Files.CloseAll();
        rt::Open(model::BeamFileNo, dir.File("P.BEA"), rt::OpenMode::Random, model::BeamRecordLength);
        rt::Open(model::BeamRebarFileNo, dir.File("P.KMX"), rt::OpenMode::Random, 300);
        for (int j = 1; j <= 2; ++j) {
            rt::Put(model::BeamFileNo, j, beam[j]);
            rt::Put(model::BeamRebarFileNo, j, rebar[j]);
        }
    }
    K Stored(int j) {
        K k;
        rt::Get(model::BeamRebarFileNo, j, k);
        return k;
    }
    testing_support::TempFolder dir;
    B beam[3];
    K rebar[3];
};

TEST_F(RedesignFixture, SeismicityChoosesTheLargestRatioAndTheBottomMinimum) {
    Write();
    std::int32_t j = 1;
    virmon::RedesignBeam(j);
    EXPECT_EQ(engineering::SectionDesign.WorkingMaxSteelRatio, 0.02);
    const K seismic = Stored(1);
    // Bottom of the left support: at least 0.3 of its top.
    EXPECT_GE(seismic.Get(K::AsBottomLeft) + 1e-4, 0.3 * seismic.Get(K::AsTopLeft));
    EXPECT_GT(seismic.Get(K::AsBottomLeft), 0);
    // No earthquake: the ratio 0.04 and no seismic bottom minimum for this
    // beam; the option itself stays for the next beams and runs.
    model::Model.ZoneCoefficient = 0;
    rebar[1].Set(K::MaxMomentBottomLeft, 0.0f);
    Write();
    virmon::RedesignBeam(j);
    EXPECT_EQ(engineering::SectionDesign.WorkingMaxSteelRatio, 0.04);
    EXPECT_EQ(virmon::BeamDesign.Options.SupportBottomSteelRatio, 0.3);
    EXPECT_EQ(Stored(1).Get(K::AsBottomLeft), 0);
    // A seismic code index of 0 with A0 0.3 also gives 0.04.
    model::Model.ZoneCoefficient = 0.3f;
    common::Materials.SeismicCodeIndex = 0;
    virmon::RedesignBeam(j);
    EXPECT_EQ(engineering::SectionDesign.WorkingMaxSteelRatio, 0.04);
}

TEST_F(RedesignFixture, SectionsBarsAndMarksAreWrittenAndReadBack) {
    Write();
    std::int32_t j = 1;
    virmon::RedesignBeam(j);
    const K k = Stored(1);
    // The buffer holds the record as stored.
    EXPECT_EQ(std::memcmp(k.data(), virmon::RedesignBuffers.Rebar.data(), 300), 0);
    EXPECT_GT(k.Get(K::AsSpan), 0);
    EXPECT_GT(k.Get(K::AsTopLeft), k.Get(K::AsSpan));
    EXPECT_GT(k.Get(K::BottomStraightCount), 0);
    EXPECT_GT(k.Get(K::StirrupDiameter), 0);
    EXPECT_GT(k.Get(K::StirrupSpacing), 0);
    EXPECT_GT(k.Get(K::AswLeft), 0);
    EXPECT_EQ(k.Get(K::DesignWarnings) & 8, 0);
    // The beam table's state flags, which the beam sheet and the 3D view read.
    EXPECT_EQ(virmon::BeamStateFlagsOf(1), k.Get(K::DesignWarnings));
    // A support moment the section cannot take marks the beam insufficient.
    rebar[1] = k;
    rebar[1].Set(K::MaxMomentTopLeft, -150.0f);
    Write();
    virmon::RedesignBeam(j);
    EXPECT_NE(Stored(1).Get(K::DesignWarnings) & 8, 0);
    EXPECT_NE(virmon::BeamStateFlagsOf(1) & 8, 0);
}

TEST_F(RedesignFixture, CantileverWithoutSpanMomentHasNoSupportMinimum) {
    beam[1].Set(B::EndCondition, std::int16_t{3});
    beam[1].Set(B::SpanMoment, 0.005f);
    rebar[1].Set(K::MaxMomentTopLeft, 0.0f);
    rebar[1].Set(K::MaxMomentTopRight, 0.0f);
    rebar[1].Set(K::MaxMomentBottomLeft, 0.0f);
    rebar[1].Set(K::MaxMomentBottomRight, 0.0f);
    Write();
    std::int32_t j = 1;
    virmon::RedesignBeam(j);
    const K k = Stored(1);
    EXPECT_EQ(k.Get(K::AsTopLeft), 0);
    EXPECT_EQ(k.Get(K::AsTopRight), 0);
    // The largest-moment position is the left face: the left zone has no stirrup area.
    EXPECT_EQ(k.Get(K::AswLeft), 0);
}

TEST(ZoneStirrups, WorkingStressAreaByMomentsAndTheLeastRatio) {
    // fc 250, fyw 2200, b 30: the least area per cm 0.15 · 1.106 · √250 · 30 / 2200.
    const double amin = 0.15 * 1.106 * std::sqrt(250.0) * 30 / 2200;
    struct Case {
        double z, Mt, R, M, expected;
    };
    const double k = 50 * 8e-6 * 2200;
    for (const Case c : {Case{0.1, -20, 1, 5, 0},                       // a zone shorter than 0.2 cm
                         Case{250, -20, 1, 5, (20 + 5 - 1) / k},       // the reduction taken off
                         Case{250, -20, -1, 5, (20 + 5 + 1) / k},      // with its sign: a negative one adds
                         Case{250, 0, 0, 0.01, amin * 250}}) {         // the least ratio over the zone
        EXPECT_NEAR(virmon::WorkingStressZoneStirrupArea(c.z, c.Mt, c.R, c.M, 50, 30, 250, 2200), c.expected, 1e-9)
            << c.z << " " << c.R;
    }
}

// The strength method: fc 250, gc 1.5, b 30, h 50, c 3, kc 1, fyw 4200,
// gs 1.15, zone 150 cm, support depth 50:
//   fctd = 1.106 sqrt(250)/1.5 = 11.6583, fywd = 4200/1.15 = 3652.17
//   Vc = 0.65 x 11.6583 x 30 x 47 = 10685 kgf
//   V 20 t: (20000 - 10685) x 150/3652.17/47 = 8.140 cm2, above the least
//   0.15 x 11.6583 x 30/3652.17 x 150 = 2.155;
//   V 10 t (below Vc): the least 2.155; a haunched support of 70: the
//   shear share over 67, (20000 - 10685) x 150/3652.17/67 = 5.710.
TEST(ZoneStirrups, StrengthMethodAreaByShearAndTheLeastRatio) {
    const virmon::StrengthZoneSection s{30, 50, 3, 250, 1.5, 4200, 1.15, 1};
    const double Vc = 0.65 * (1.106 * std::sqrt(250.0) / 1.5) * 30 * 47;
    EXPECT_NEAR(Vc, 10685, 1);
    struct Case {
        double z, V, hs, expected, tolerance;
    };
    for (const Case c : {Case{150, 20000, 50, 8.140, 1e-3}, Case{150, 10000, 50, 2.155, 1e-3},
                         Case{150, 20000, 70, 5.710, 1e-3}, Case{0.1, 20000, 50, 0, 0}})
        EXPECT_NEAR(virmon::StrengthZoneStirrupArea(c.z, c.V, c.hs, s), c.expected, c.tolerance) << c.V << " " << c.hs;
}

TEST(RedesignWebBars, FirstPassCountByDepth) {
    struct Case {
        double h, hweb;
        int count;
    };
    for (const Case c : {Case{59, 60, 0}, Case{100, 60, 4}, Case{30, 60, 0}, Case{62, 60, 2}, Case{124, 60, 6}})
        EXPECT_EQ(virmon::FirstWebBarCount(c.h, c.hweb), c.count) << c.h;
}

class WebBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::BarLibraries = model::BarLibraryState{};
        engineering::SectionDesign = engineering::SectionDesignState{};
        virmon::BeamDesign = virmon::BeamDesignState{};
        const float bars[] = {8, 10, 12, 14, 16};
        auto& r = model::BarLibraries;
        for (int i = 0; i < 5; ++i) r.BarTable[2][i + 1] = bars[i];
        r.BarGroupCount[2] = 5;
        r.BarGroupFrom10[2] = 2;
        virmon::BeamDesign.Options.MinWebBarDiameter = 12;
        virmon::BeamDesign.Options.WebBarDepthLimit = 60;
        engineering::SectionDesign.Ts500Rules = 1;
    }
};

TEST_F(WebBarTest, ShallowSectionOnlyTakesTheDiameter) {
    std::int32_t n = 0;
    double d = 0;
    virmon::ChooseWebBars(30, 59, 0, 10, 3, n, d);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(d, 12);
}

TEST_F(WebBarTest, EnoughBarsStayAndShortAreasTakeTheLeastPairs) {
    // 0.001·30·97 = 2.91 → 3 cm²; four bars of 12 give 3.52 → 4 cm²: they stay.
    std::int32_t n = 4;
    double d = 0;
    virmon::ChooseWebBars(30, 100, 0, 10, 3, n, d);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(d, 12);
    // 0.001·60·97 = 5.82 → 6 cm² needed, 4 cm² there: the least area of pairs
    // spaced at least 10 cm; 12 mm: 3 pairs 6.78; 14 mm: 2 pairs 6.15; 16 mm: 2 pairs 8.04.
    n = 4;
    virmon::ChooseWebBars(60, 100, 0, 10, 3, n, d);
    EXPECT_EQ(d, 14);
    EXPECT_EQ(n, 4);
}

TEST_F(WebBarTest, NoRoomAtTenCentimetresGrowsTheLastDiameter) {
    // 25 cm²: every diameter needs more pairs than fit at 10 cm in 60 cm; the
    // last (16 mm, 4.02 per pair) takes 7 pairs whatever their spacing.
    std::int32_t n = 2;
    double d = 0;
    virmon::ChooseWebBars(30, 60, 25, 10, 3, n, d);
    EXPECT_EQ(d, 16);
    EXPECT_EQ(n, 14);
}

TEST_F(WebBarTest, NoUsableDiameterLeavesTheCount) {
    virmon::BeamDesign.Options.MinWebBarDiameter = 20;
    std::int32_t n = 4;
    double d = 0;
    virmon::ChooseWebBars(30, 100, 20, 10, 3, n, d);  // ends, bars as they were
    EXPECT_EQ(n, 4);
    EXPECT_EQ(d, 0);
}

TEST_F(RedesignFixture, LargerDeficitTakesTheJointFromTheNeighbour) {
    // Beam 1 carries right top extras over the joint with beam 2; beam 2's
    // left support needs far more: beam 2 takes its own bars there and clears beam 1's.
    Bars(rebar[1], K::EndExtraTopCount, K::EndExtraTopDiameter, 2, 12);
    rebar[1].Set(K::AsTopRight, 3.0f);
    rebar[2].Set(K::MaxMomentTopLeft, -25.0f);
    Write();
    std::int32_t j = 2;
    virmon::RedesignBeam(j);
    EXPECT_GT(Stored(2).Get(K::StartExtraTopCount), 0);
    EXPECT_EQ(Stored(1).Get(K::EndExtraTopCount), 0);
    EXPECT_EQ(Stored(1).Get(K::EndExtraTopDiameter), 0);
}

}  // namespace

namespace {

// The least support ratio by hand, C25 (250) and S420 (4200) with the
// material factors 1.5 and 1.15: fctd/fyd = 1.106·√250/1.5 / (4200/1.15)
// = 11.65827 / 3652.174 = 0.00319214.
//   k 1.0 above 0.8: ρ = 1.0 · 0.00319214, ks kept (0.5);
//   k 0.6: ρ = 0.8 · 0.00319214 = 0.00255371;
//   ACI: max(0.8·√250/4200 = 0.00301170, 14/4200 = 0.00333333);
//   A0 0.005 (below 0.01) under ACI: ρ = 0.8·fctd/fyd all the same, ks 0
//   (the ACI material factor 1/φ5 = 1.5);
//   A0 exactly 0.01 is not below it.
TEST(RedesignMinimumRatio, ByCodeFactorAndZone) {
    const common::MaterialState keptMaterials = common::Materials;
    const virmon::BeamDesignOptions keptOptions = virmon::BeamDesign.Options;
    const float keptA0 = model::Model.ZoneCoefficient;
    common::Materials = common::MaterialState{};
    common::MaterialState& m = common::Materials;
    m.DesignMethod = 1;
    m.CurrentConcreteClass = 3;
    m.CurrentSteelClass = 2;
    m.ConcreteClassStrength[3] = 250;
    m.SteelClassStrength[2] = 4200;
    m.CurrentConcreteFactor = 1.5f;
    m.CurrentSteelFactor = 1.15f;
    m.PhiFactors[5] = 1 / 1.5f;
    virmon::BeamDesign.Options.SupportBottomSteelRatio = 0.5;
    const double r = 1.106 * std::sqrt(250.0) / 1.5 / (4200 / 1.15);
    struct Case {
        int code;
        double k;
        float A0;
        double rho, ks;
    };
    for (const Case c : {Case{0, 1.0, 0.3f, r, 0.5}, Case{0, 0.6, 0.3f, 0.8 * r, 0.5}, Case{3, 1.0, 0.3f, 14.0 / 4200, 0.5},
                         Case{3, 1.0, 0.005f, 0.8 * r, 0}, Case{0, 1.0, 0.01f, r, 0.5}}) {
        m.DesignCodeIndex = c.code;
        virmon::BeamDesign.Options.BeamMinSteelFactor = c.k;
        model::Model.ZoneCoefficient = c.A0;
        double ks = -1;
        EXPECT_NEAR(virmon::RedesignMinimumRatio(ks), c.rho, 1e-7) << c.code << " " << c.k << " " << c.A0;
        EXPECT_EQ(ks, c.ks) << c.code << " " << c.A0;
    }
    EXPECT_NEAR(r, 0.00319214, 1e-8);
    common::Materials = keptMaterials;
    virmon::BeamDesign.Options = keptOptions;
    model::Model.ZoneCoefficient = keptA0;
}

}  // namespace
