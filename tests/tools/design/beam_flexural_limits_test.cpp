// The beam run's flexural limits on the demo project: the least tension
// steel ratio of a support, the depth a waffle slab beside the beam takes
// off, the ductility limit between the two faces of a section, and the
// continuous top bars chosen for the line's top area.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "common/helpers/materials.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "platform/rt/settings.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/beam_line.h"
#include "virmon/design/design_services.h"

namespace virmon::test {
namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;

// A beam with columns at both ends, alone in its line, no column on it,
// its end forces cleared in ".BEA" but for a dead-load shear of 20 t at
// both ends, no span moment.
std::int32_t QuietBeam() {
    const long long n = rt::LOF(BeamFileNo) / static_cast<long long>(B::Size);
    for (std::int32_t j = 1; j <= model::Model.BeamCount && j <= n; ++j) {
        B b;
        rt::Get(BeamFileNo, j, b);
        const model::BeamEntry& e = model::Model.BeamTable[j];
        if (b.Get(B::StartColumn) <= 0 || b.Get(B::EndColumn) <= 0 || b.Get(B::EndCondition) != 0 ||
            b.Get(B::PanelRecord) > 0 || b.Get(B::ColumnOnBeam) != 0 || e.V15 != 0 || e.V9 != 0 || e.V10 != 0 ||
            e.V11 != 0)
            continue;
        BeamLineValues line;
        BeamSpanDesign(line, j, 0);
        if (BeamLineInWork().ChainFirst != j || BeamLineInWork().ChainLast != j) continue;
        for (std::size_t at : {38u, 126u, 390u, 478u}) std::memset(b.data() + at, 0, 22 * 4);
        b.Set(B::LeftShear, 1, 20.0f);
        b.Set(B::RightShear, 1, 20.0f);
        b.Set(B::SpanMoment, 0.0f);
        b.Set(B::SpanMomentPosition, 2.0f);
        rt::Put(BeamFileNo, j, b);
        return j;
    }
    return 0;
}

// The four support moments and deductions of the beam's rebar record set,
// the run made, the record read back.
K RunWithMoments(std::int32_t j, float top, float bottom) {
    K bars;
    rt::Get(BeamRebarFileNo, j, bars);
    for (auto f : {K::MaxMomentTopLeft, K::MaxMomentTopRight}) bars.Set(f, top);
    for (auto f : {K::MaxMomentBottomLeft, K::MaxMomentBottomRight}) bars.Set(f, bottom);
    for (auto f : {K::CorrectedMomentTopLeft, K::CorrectedMomentTopRight, K::CorrectedMomentBottomLeft,
                   K::CorrectedMomentBottomRight})
        bars.Set(f, 0.0f);
    rt::Put(BeamRebarFileNo, j, bars);
    DesignRuns.RedesignMask = 2;
    DesignBuilding(0);
    EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    K r;
    rt::Get(BeamRebarFileNo, j, r);
    return r;
}

// Gives the beam's first side slab the waffle kind (2, catalogue 3) and a
// thickness of 20 cm.
void WaffleBeside(std::int32_t j) {
    B beam;
    rt::Get(BeamFileNo, j, beam);
    const std::int32_t slab = beam.Get(B::LeftSlab);
    ASSERT_GT(slab, 0);
    model::FloorEntry& f = model::Model.FloorTable[slab];
    f.V25 = 2;
    f.V30 = 3;
    f.V2 = 20;
}

demo::BuildingSpec WithOptions(const char* options, double zone) {
    demo::BuildingSpec s;
    s.optionValues = options;
    s.zoneCoefficient = zone;
    return s;
}

class BeamFlexuralRun : public StartupFixture {
protected:
    void TearDown() override {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        StartupFixture::TearDown();
    }
    void Pick() {
        responder.AnswerInputBox("0");
        ASSERT_EQ(Start("0"), StartOutcome::Started);
        j = QuietBeam();
        ASSERT_GT(j, 0);
        const model::BeamEntry& e = model::Model.BeamTable[j];
        ASSERT_EQ(e.Width, 30);
        ASSERT_EQ(e.Depth, 50);
        ASSERT_DOUBLE_EQ(engineering::SectionDesign.BeamCover, 2.5);
        common::SetElementMaterial(e.MaterialNumber);
        const auto& mat = common::Materials;
        ASSERT_EQ(mat.ConcreteClassStrength[mat.CurrentConcreteClass], 250);
        ASSERT_EQ(mat.SteelClassStrength[mat.CurrentSteelClass], 4200);
    }
    gui::DialogResponder responder;
    std::int32_t j = 0;
};

// A support without moment takes the least ratio over b ds, ds = 50 - 2.5
// = 47.5, b ds = 1425 cm²; its bottom face ks times that.
//   r = 1.106 sqrt(250) / 1.5 / (4200 / 1.15) = 11.6583 / 3652.17
//     = 0.00319218, 0.8 r = 0.00255374: 3.63908 cm², ks 0.3: 1.09172.
// Under ACI 318, with earthquake: max(0.8 sqrt(250) / 4200, 14 / 4200)
//   = max(0.0030117, 0.0033333): 4.75000 cm². Without earthquake (and a
//   seismic code before the 2018 one) 0.8 r for every code and ks 0.
class BeamLeastSteelTs : public BeamFlexuralRun {
protected:
    demo::BuildingSpec Spec() const override { return WithOptions("", -1); }
};
class BeamLeastSteelAci : public BeamFlexuralRun {
protected:
    demo::BuildingSpec Spec() const override { return WithOptions("22.2=3", -1); }
};
class BeamLeastSteelAciQuiet : public BeamFlexuralRun {
protected:
    demo::BuildingSpec Spec() const override { return WithOptions("22.2=3", 0); }
};

TEST_F(BeamLeastSteelTs, ASupportWithoutMomentTakesTheLeastRatio) {
    Pick();
    ASSERT_GE(DesignSettings.GroundAccelerationCoefficient, 0.01);
    const K r = RunWithMoments(j, 0, 0);
    EXPECT_NEAR(r.Get(K::AsTopLeft), 3.63908, 2e-4);
    EXPECT_NEAR(r.Get(K::AsTopRight), 3.63908, 2e-4);
    EXPECT_NEAR(r.Get(K::AsBottomLeft), 1.09172, 2e-4);
}

TEST_F(BeamLeastSteelAci, ASupportWithoutMomentTakesTheLeastRatio) {
    Pick();
    ASSERT_EQ(common::Materials.DesignCodeIndex, 3);
    ASSERT_GE(DesignSettings.GroundAccelerationCoefficient, 0.01);
    const K r = RunWithMoments(j, 0, 0);
    EXPECT_NEAR(r.Get(K::AsTopLeft), 4.75000, 2e-4);
    EXPECT_NEAR(r.Get(K::AsTopRight), 4.75000, 2e-4);
}

TEST_F(BeamLeastSteelAciQuiet, ASupportWithoutMomentTakesTheLeastRatio) {
    Pick();
    ASSERT_EQ(common::Materials.DesignCodeIndex, 3);
    ASSERT_LT(DesignSettings.GroundAccelerationCoefficient, 0.01);
    ASSERT_LT(common::Materials.SeismicCodeIndex, 6);
    ASSERT_NEAR(common::Materials.CurrentConcreteFactor, 1.5, 1e-6);
    ASSERT_NEAR(common::Materials.CurrentSteelFactor, 1.15, 1e-6);
    const K r = RunWithMoments(j, 0, 0);
    EXPECT_NEAR(r.Get(K::AsTopLeft), 3.63908, 2e-4);
    EXPECT_NEAR(r.Get(K::AsBottomLeft), 0.0, 1e-6);
}

// A beam minimum factor of 1.2 above the 0.8: 1.2 r = 0.00383062, 5.45863
// cm² and a bottom face of 0.3 x that = 1.63759; without earthquake 0.8 r
// all the same (3.63908).
TEST_F(BeamLeastSteelTs, ALargerBeamFactorRaisesTheLeastRatio) {
    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "BeamMinSteelFactor", "1.2");
    Pick();
    const K r = RunWithMoments(j, 0, 0);
    EXPECT_NEAR(r.Get(K::AsTopLeft), 5.45863, 2e-4);
    EXPECT_NEAR(r.Get(K::AsBottomLeft), 1.63759, 2e-4);
}

TEST_F(BeamLeastSteelAciQuiet, WithoutEarthquakeTheBeamFactorIsNotTaken) {
    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "BeamMinSteelFactor", "1.2");
    Pick();
    const K r = RunWithMoments(j, 0, 0);
    EXPECT_NEAR(r.Get(K::AsTopLeft), 3.63908, 2e-4);
}

// A support bottom face whose flanged design runs past the largest steel
// ratio (0.02 under earthquake: 0.02 x 1425 = 28.5 cm²) is designed again
// as a rectangle: with the same 50 t·m on its top and bottom faces it takes
// the top face's area and compression steel (the rectangle's), where the
// flange of 210 x 15 alone would need no compression steel. At 20 t·m the
// flange holds: less steel than the top face and none in compression.
TEST_F(BeamLeastSteelTs, ABottomFaceTooStrongForItsFlangeIsDesignedAsARectangle) {
    Pick();
    const K r = RunWithMoments(j, 50, 50);
    ASSERT_EQ(r.Get(K::FlangeB1) + r.Get(K::FlangeB2), 180);
    EXPECT_NEAR(r.Get(K::AsTopLeft), 28.5, 1e-4);
    EXPECT_NEAR(r.Get(K::AsBottomLeft), 28.5, 1e-4);
    EXPECT_GT(r.Get(K::AsCompTopLeft), 0.5);
    EXPECT_NEAR(r.Get(K::AsCompBottomLeft), r.Get(K::AsCompTopLeft), 1e-5);
    EXPECT_NEAR(r.Get(K::AsCompBottomRight), r.Get(K::AsCompTopRight), 1e-5);
    const K held = RunWithMoments(j, 20, 20);
    EXPECT_LT(held.Get(K::AsBottomLeft), held.Get(K::AsTopLeft) - 0.1);
    EXPECT_EQ(held.Get(K::AsCompBottomLeft), 0.0f);
}

// A waffle slab (kind 2, catalogue 3) 20 cm thick beside the beam takes its
// thickness off the depth and gives no flange on its side: hs = 50 - 20 =
// 30, ds = 27.5, the least area 0.00255374 x 30 x 27.5 = 2.10684 cm² (the
// full depth would give 3.63908).
TEST_F(BeamLeastSteelTs, AWaffleSlabBesideTheBeamTakesItsThicknessOffTheDepth) {
    Pick();
    WaffleBeside(j);
    const K r = RunWithMoments(j, 0, 0);
    EXPECT_NEAR(r.Get(K::AsTopLeft), 2.10684, 2e-4);
    EXPECT_NEAR(r.Get(K::AsTopRight), 2.10684, 2e-4);
    EXPECT_NEAR(r.Get(K::AsBottomLeft), 0.3 * 2.10684, 2e-4);
}

// Without earthquake the supports take no bottom share (ks 0), so a support
// hogging by 50 t·m keeps a bottom face of 0 unless the ductility limit
// raises it: with the limit, the faces differ by at most 0.85 ρb,
//   ρb = 0.85 k1 6000 / (fyd + 6000) fcd / fyd, k1 0.85, fcd 166.667,
//   fyd 3652.17: 0.7225 x 0.621622 x 0.0456349 = 0.0204956,
//   0.85 ρb b ds = 0.0174212 x 1425 = 24.8252 cm²,
// so the bottom face takes As1 - 24.8252 (a support of 10 t·m, well below
// that, keeps 0).
class BeamDuctilityLimit : public BeamFlexuralRun {
protected:
    demo::BuildingSpec Spec() const override { return WithOptions("20.2=1", 0); }
};
class BeamNoDuctilityLimit : public BeamFlexuralRun {
protected:
    demo::BuildingSpec Spec() const override { return WithOptions("20.2=0", 0); }
};

TEST_F(BeamDuctilityLimit, TheSmallerFaceOfASupportIsRaised) {
    Pick();
    ASSERT_EQ(engineering::SectionDesign.Ts500Rules, 1);
    const K big = RunWithMoments(j, 50, 0);
    ASSERT_GT(big.Get(K::AsTopLeft), 24.8252 + 1);
    EXPECT_NEAR(big.Get(K::AsBottomLeft), big.Get(K::AsTopLeft) - 24.8252, 2e-3);
    EXPECT_NEAR(big.Get(K::AsBottomRight), big.Get(K::AsTopRight) - 24.8252, 2e-3);
    const K small = RunWithMoments(j, 10, 0);
    ASSERT_LT(small.Get(K::AsTopLeft), 24.8252);
    EXPECT_NEAR(small.Get(K::AsBottomLeft), 0.0, 1e-6);
}

// The span against the line's top area under the same limit, the whole top
// area carried (fraction 1): At = 1.13119 + As1 (the support's area, well
// above 0.85 ρb b d with d = 47.5 as at the supports), so the span's own
// area, the least ratio of a span without moment, is raised to
// At - 24.8252.
TEST_F(BeamDuctilityLimit, TheSpanIsRaisedAgainstTheTopArea) {
    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "BeamContinuousTopFraction", "1");
    Pick();
    const K big = RunWithMoments(j, 50, 0);
    const double At = big.Get(K::TopContinuousArea);
    EXPECT_NEAR(At, 1.13119 + big.Get(K::AsTopLeft), 1e-4);
    EXPECT_NEAR(big.Get(K::AsSpan), At - 24.8252, 2e-3);
}

TEST_F(BeamNoDuctilityLimit, TheFacesOfASupportStayAsDesigned) {
    Pick();
    ASSERT_EQ(engineering::SectionDesign.Ts500Rules, 0);
    const K big = RunWithMoments(j, 50, 0);
    ASSERT_GT(big.Get(K::AsTopLeft), 24.8252 + 1);
    EXPECT_NEAR(big.Get(K::AsBottomLeft), 0.0, 1e-6);
}

// The continuous top bars for At = (one 12 mm bar, 144 / 127.3 = 1.13119,
// + the largest top area) x the top fraction, the least ratio on both supports. b 30, one stirrup
// set, least spacing min((30 - 5) / 2, 10) = 10; with the largest spacing
// 30 the first count is Int(30 / 30) + 1 = 2. The bars cover the supports'
// own area, so no extra bars join them later. With the waffle slab beside
// (the supports 2.10684, above): At = (1.13119 + 2.10684) f = 3.23802 f:
//   f 0.25, At 0.80951: 2 x 1.13098 = 2.26195 > At: 2 of 12 (a bar here
//     0.007854 d²);
//   f 1, At 3.23802: Int(At / 1.13098) = 2, below 0.998 At so 3, 30 / 2 =
//     15 > 10: 3 of 12;
//   f 1.5, At 4.85704: 12 gives Int(4.2946) + 1 = 5 bars, 30 / 4 = 7.5 not
//     above 10; 14 (a 1.53938) gives Int(3.1552) + 1 = 4, 30 / 3 = 10 not
//     above 10; 16 (a 2.01062) gives Int(2.4157) + 1 = 3, 30 / 2 = 15: 3 of
//     16.
// The full depth (supports 3.63908): At = (1.13119 + 3.63908) f = 4.77027 f:
//   f 1, At 4.77027: 12 gives 5 bars (7.5), 14 gives Int(3.0988) + 1 = 4
//     (10), 16 gives Int(2.3725) + 1 = 3 (15): 3 of 16;
//   the largest spacing 10 and f 0.25, At 1.19257: Int(30 / 10) + 1 = 4
//     bars x 1.13097 = 4.52 > At: 4 of 12.
struct TopBarsCase {
    const char* fraction;
    const char* spacing;
    bool waffle;
    double At;
    int n, d;
};

class BeamTopBars : public BeamFlexuralRun, public ::testing::WithParamInterface<TopBarsCase> {
protected:
    demo::BuildingSpec Spec() const override { return WithOptions("", 0); }
};

TEST_P(BeamTopBars, TheCountAndDiameterForTheTopArea) {
    const TopBarsCase& c = GetParam();
    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "BeamContinuousTopFraction", c.fraction);
    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "BeamMaxBarSpacing", c.spacing);
    Pick();
    ASSERT_EQ(BeamDesign.Options.MinTopBarDiameter, 12);
    if (c.waffle) WaffleBeside(j);
    const K r = RunWithMoments(j, 0, 0);
    ASSERT_EQ(r.Get(K::StirrupSets), 1);
    EXPECT_NEAR(r.Get(K::TopContinuousArea), c.At, 1e-4);
    EXPECT_EQ(r.Get(K::TopHangerCount), c.n);
    EXPECT_EQ(r.Get(K::TopHangerDiameter), c.d);
}

INSTANTIATE_TEST_SUITE_P(Cases, BeamTopBars,
                         ::testing::Values(TopBarsCase{"0.25", "30", true, 0.80951, 2, 12},
                                           TopBarsCase{"1", "30", true, 3.23802, 3, 12},
                                           TopBarsCase{"1.5", "30", true, 4.85704, 3, 16},
                                           TopBarsCase{"1", "30", false, 4.77027, 3, 16},
                                           TopBarsCase{"0.25", "10", false, 1.19257, 4, 12}));

// The first line of more than one beam, none on a wall panel or carrying a
// column, none free at an end; its first beam (the line's beams follow in
// number).
std::int32_t LongLine(std::int32_t& last) {
    for (std::int32_t j = 1; j < model::Model.BeamCount; ++j) {
        BeamLineValues line;
        BeamSpanDesign(line, j, 0);
        if (BeamLineInWork().ChainFirst != j || BeamLineInWork().ChainLast <= j) continue;
        last = BeamLineInWork().ChainLast;
        bool fit = true;
        for (std::int32_t k = j; k <= last; ++k) {
            B b;
            rt::Get(BeamFileNo, k, b);
            const model::BeamEntry& e = model::Model.BeamTable[k];
            fit = fit && b.Get(B::EndCondition) < 3 && b.Get(B::PanelRecord) <= 0 && b.Get(B::ColumnOnBeam) == 0 &&
                  e.V15 == 0;
        }
        if (fit) return j;
    }
    return 0;
}

void SetTopMoments(std::int32_t k, float top) {
    K bars;
    rt::Get(BeamRebarFileNo, k, bars);
    for (auto f : {K::MaxMomentTopLeft, K::MaxMomentTopRight}) bars.Set(f, top);
    for (auto f : {K::CorrectedMomentTopLeft, K::CorrectedMomentTopRight}) bars.Set(f, 0.0f);
    rt::Put(BeamRebarFileNo, k, bars);
}

// The demo with the beam details has a continuous line.
class BeamLineAgreement : public BeamFlexuralRun {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = WithOptions("", 0);
        s.beamDetails = true;
        return s;
    }
};

// The first beam of a line is designed while the last's record still holds
// the areas of the run before: raising the last's support moments gives the
// first a top area (1.13119 + the largest of its own and the last's old top
// areas) x 0.25 and the last a larger one, (1.13119 + the last's new largest
// top area) x 0.25. Once the last is designed, the first is written again
// with the last's top area and top bars.
TEST_F(BeamLineAgreement, TheEarlierSpanTakesTheLargerTopBarsOfTheLaterOne) {
    responder.AnswerInputBox("0");
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    std::int32_t b = 0;
    const std::int32_t a = LongLine(b);
    ASSERT_GT(a, 0);
    for (std::int32_t k = a; k <= b; ++k) SetTopMoments(k, 0);
    DesignRuns.RedesignMask = 2;
    DesignBuilding(0);
    ASSERT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    K before;
    rt::Get(BeamRebarFileNo, b, before);
    const double oldTop = std::max(before.Get(K::AsTopLeft), before.Get(K::AsTopRight));
    for (std::int32_t k = a; k < b; ++k) SetTopMoments(k, 0);
    SetTopMoments(b, 20);
    DesignBuilding(0);
    ASSERT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    K ra, rb;
    rt::Get(BeamRebarFileNo, a, ra);
    rt::Get(BeamRebarFileNo, b, rb);
    const double newTop = std::max(rb.Get(K::AsTopLeft), rb.Get(K::AsTopRight));
    const double ownTop = std::max(ra.Get(K::AsTopLeft), ra.Get(K::AsTopRight));
    ASSERT_GT(newTop, std::max(oldTop, ownTop) + 1);
    const double later = (1.13119 + newTop) * 0.25;
    EXPECT_NEAR(rb.Get(K::TopContinuousArea), later, 1e-4);
    // Without the agreement the first would keep (1.13119 + max(own, old))
    // x 0.25.
    EXPECT_NEAR(ra.Get(K::TopContinuousArea), later, 1e-4);
    EXPECT_EQ(ra.Get(K::TopHangerCount), rb.Get(K::TopHangerCount));
    EXPECT_EQ(ra.Get(K::TopHangerDiameter), rb.Get(K::TopHangerDiameter));
}

}  // namespace
}  // namespace virmon::test
