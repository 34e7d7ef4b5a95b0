// The stirrup demand of the beam run's shear step under ACI 318 and under
// the British Code, on the demo project: a beam alone in its line, its end
// forces cleared in ".BEA" but for the same dead-load shear of 20 t at both
// ends (no load along the span, so the critical sections keep it; no live
// or earthquake shear). The two regions together are the line's length.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "common/helpers/materials.h"
#include "engineering/design/section_design_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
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

// A beam with columns at both ends, alone in its line, no column on it, a
// dead-load shear of 20 t at both ends and no other end force.
std::int32_t ShearedBeam() {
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
        for (int c = 1; c <= 22; ++c) {
            b.Set(B::LeftShear, c, c == 1 ? 20.0f : 0.0f);
            b.Set(B::RightShear, c, c == 1 ? 20.0f : 0.0f);
        }
        b.Set(B::SpanMoment, 1.0f);
        b.Set(B::SpanMomentPosition, 2.0f);
        rt::Put(BeamFileNo, j, b);
        return j;
    }
    return 0;
}

K RunAndRead(std::int32_t j) {
    DesignRuns.RedesignMask = 2;
    DesignBuilding(0);
    EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    K r;
    rt::Get(BeamRebarFileNo, j, r);
    return r;
}

double LineLength(std::int32_t j) {
    BeamLineValues line;
    BeamSpanDesign(line, j, 0);
    return std::max(line.Lc, 0.1);
}

class AciStirrups : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.optionValues = "22.2=3";  // ACI 318
        return s;
    }
    gui::DialogResponder responder;
};

// Vd = g x 20 (g the dead-load factor), Vs = 20, E the largest earthquake
// end shear. V = Vd / phi4 unless (Vs + E) / phi5 is larger, then
// (Vs + E) / phi5: the chosen phi divides the shear. Vc = 0.5376 sqrt(fc) b
// (h - c); each region (V - Vc) / fy / (h - c) per cm. E.g. fc 250, fy
// 4200, b 30, h 50, c 2.5, g 1.4, phi4 0.75, phi5 0.85:
//   Vc = 0.5376 x 15.8114 x 30 x 47.5 = 12112.8
//   E 0: 28 / 0.75 = 37.3 > 20 / 0.85, V = 37333,
//     (37333 - 12113) / 4200 / 47.5 = 0.12642 cm²/cm;
//   E 15 t: 35 / 0.85 = 41.2 > 28 / 0.75, V = 41176,
//     (41176 - 12113) / 4200 / 47.5 = 0.14568 cm²/cm
//   (with phi4 dividing both, 35000 / 0.75 = 46667 would give 0.17320).
TEST_F(AciStirrups, TheLargerOfTheTwoShearsOverTheirFactorsGoverns) {
    responder.AnswerInputBox("0");
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_EQ(common::Materials.DesignCodeIndex, 3);
    ASSERT_EQ(common::Materials.DesignMethod, 1);
    const std::int32_t j = ShearedBeam();
    ASSERT_GT(j, 0);
    B b0;
    rt::Get(BeamFileNo, j, b0);
    K k0;
    rt::Get(BeamRebarFileNo, j, k0);
    const double phi4 = common::Materials.PhiFactors[4], phi5 = common::Materials.PhiFactors[5];
    ASSERT_GT(phi4, 0);
    ASSERT_GT(phi5, 0);
    for (const float E : {0.0f, 15.0f}) {
        B b = b0;
        b.Set(B::LeftShear, 9, E);
        b.Set(B::RightShear, 9, E);
        rt::Put(BeamFileNo, j, b);
        rt::Put(BeamRebarFileNo, j, k0);
        const K r = RunAndRead(j);
        common::SetElementMaterial(model::Model.BeamTable[j].MaterialNumber);
        const auto& mat = common::Materials;
        const double fc = mat.ConcreteClassStrength[mat.CurrentConcreteClass];
        const double fy = mat.SteelClassStrength[mat.CurrentStirrupClass];
        const double g = BeamDesign.Options.DeadLoadFactor;
        const double w = model::Model.BeamTable[j].Width, h = model::Model.BeamTable[j].Depth;
        const double cover = engineering::SectionDesign.BeamCover;
        const double Vc = 0.5376 * std::sqrt(fc) * w * (h - cover);
        const bool service = (20 + E) / phi5 > g * 20 / phi4;
        ASSERT_EQ(service, E > 0);
        const double V = service ? (20 + E) * 1000 / phi5 : g * 20000 / phi4;
        const double rate = (V - Vc) / fy / (h - cover);
        ASSERT_GT(rate, 0.196 * std::sqrt(fc) * w / fy);  // above the least
        const double L = LineLength(j);
        EXPECT_NEAR(r.Get(K::AswLeft) + r.Get(K::AswRight), rate * L * 100, 1e-3 * rate * L * 100) << E;
    }
}

class BritishCodeLoadedStirrups : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.optionValues = "22.2=5";  // the British Code
        return s;
    }
    gui::DialogResponder responder;
};

// V = max(Vs + E, Vd) = g x 20 t; v = V / (b d) with d = h - c;
// vc = 0.79 x 10 x k x (min(100 As / (b d), 3))^0.33 x (max(40 / d, 1))^0.25
// / 1.25 with As the start's required top steel, k 1 for fcu 250; above
// vc + 4 each region takes (v - vc) b / (0.87 fyv) per cm. E.g. b 30, h 50,
// c 2.5, g 1.4, As 3.0, fyv 4200 / 1.15 = 3652.2: v = 28000 / 1425 =
// 19.649, 100 As / (b d) = 0.2105, vc = 7.9 x 0.2105^0.33 / 1.25 = 3.7793,
// (19.649 - 3.779) x 30 / (0.87 x 3652.2) = 0.14984 cm²/cm. A beam 40 deep
// (d = 37.5) takes (40 / 37.5)^0.25 = 1.0163 on vc.
TEST_F(BritishCodeLoadedStirrups, AboveTheConcreteShareTheShearStressSetsTheRate) {
    responder.AnswerInputBox("0");
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_EQ(common::Materials.DesignCodeIndex, 5);
    const std::int32_t j = ShearedBeam();
    ASSERT_GT(j, 0);
    B b0;
    rt::Get(BeamFileNo, j, b0);
    K k0;
    rt::Get(BeamRebarFileNo, j, k0);
    const model::BeamEntry e0 = model::Model.BeamTable[j];
    for (const std::int16_t depth : {e0.Depth, std::int16_t{40}}) {
        rt::Put(BeamFileNo, j, b0);
        rt::Put(BeamRebarFileNo, j, k0);
        model::Model.BeamTable[j] = e0;
        model::Model.BeamTable[j].Depth = depth;
        const K r = RunAndRead(j);
        common::SetElementMaterial(model::Model.BeamTable[j].MaterialNumber);
        const auto& mat = common::Materials;
        const double fcu = mat.ConcreteClassStrength[mat.CurrentConcreteClass];
        ASSERT_LE(fcu, 250);
        const double fyv = std::min(static_cast<double>(mat.SteelClassStrength[mat.CurrentStirrupClass]) /
                                        mat.SteelMaterialFactor, 4600.0);
        const double g = BeamDesign.Options.DeadLoadFactor;
        const double b = e0.Width, d = depth - engineering::SectionDesign.BeamCover;
        const double As = r.Get(K::AsTopLeft);
        ASSERT_GT(As, 0);
        const double v = g * 20000 / (b * d);
        const double vc = 0.79 * 10 * std::pow(std::min(100 * As / (b * d), 3.0), 0.33) *
                          std::pow(std::max(40 / d, 1.0), 0.25) / 1.25;
        ASSERT_GT(v, vc + 4);
        const double rate = (v - vc) * b / (0.87 * fyv);
        const double L = LineLength(j);
        EXPECT_NEAR(r.Get(K::AswLeft) + r.Get(K::AswRight), rate * L * 100, 1e-3 * rate * L * 100) << depth;
    }
}

// Above fcu 250 the concrete share grows by k = (fcu / 250)^0.33: at 300,
// k = 1.2^0.33 = exp(0.33 x 0.18232) = 1.06201, so with the example above
// vc = 3.7793 x 1.06201 = 4.0137 and the rate (19.649 - 4.014) x 30 /
// (0.87 x 3652.2) = 0.14763 cm²/cm against 0.14984 without k (the required
// top steel, and so vc's steel term, is read from the beam's own record).
TEST_F(BritishCodeLoadedStirrups, AStrongerConcreteRaisesTheConcreteShareByItsStrengthRatio) {
    responder.AnswerInputBox("0");
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_EQ(common::Materials.DesignCodeIndex, 5);
    const std::int32_t j = ShearedBeam();
    ASSERT_GT(j, 0);
    common::SetElementMaterial(model::Model.BeamTable[j].MaterialNumber);
    auto& mat = common::Materials;
    const std::int32_t cls = mat.CurrentConcreteClass;
    const float saved = mat.ConcreteClassStrength[cls];
    ASSERT_LE(saved, 250);
    mat.ConcreteClassStrength[cls] = 300;
    const K r = RunAndRead(j);
    common::SetElementMaterial(model::Model.BeamTable[j].MaterialNumber);
    const double fcu = mat.ConcreteClassStrength[mat.CurrentConcreteClass];
    ASSERT_EQ(fcu, 300);
    const double fyv = std::min(static_cast<double>(mat.SteelClassStrength[mat.CurrentStirrupClass]) /
                                    mat.SteelMaterialFactor, 4600.0);
    const double g = BeamDesign.Options.DeadLoadFactor;
    const double b = model::Model.BeamTable[j].Width, d = model::Model.BeamTable[j].Depth - engineering::SectionDesign.BeamCover;
    const double As = r.Get(K::AsTopLeft);
    ASSERT_GT(As, 0);
    const double k = std::pow(300.0 / 250.0, 0.33);
    EXPECT_NEAR(k, 1.06201, 1e-5);
    const double v = g * 20000 / (b * d);
    const double vc = 0.79 * 10 * k * std::pow(std::min(100 * As / (b * d), 3.0), 0.33) *
                      std::pow(std::max(40 / d, 1.0), 0.25) / 1.25;
    ASSERT_GT(v, vc + 4);
    const double rate = (v - vc) * b / (0.87 * fyv);
    const double L = LineLength(j);
    EXPECT_NEAR(r.Get(K::AswLeft) + r.Get(K::AswRight), rate * L * 100, 1e-3 * rate * L * 100);
    mat.ConcreteClassStrength[cls] = saved;
}

}  // namespace
}  // namespace virmon::test
