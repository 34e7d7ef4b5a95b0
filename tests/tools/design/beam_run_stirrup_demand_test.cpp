// The stirrup demand of the beam run's shear step on demo projects, for a
// beam whose analysis forces are cleared (no moment, no shear at either
// end), so that only the rules that do not depend on the shear are left:
// the British Code's least stirrup rate 4 b / (0.87 fyv) over both regions,
// the two half spans of an unloaded beam supported at neither end, and the
// region of 0.2 cm or less that needs no stirrups.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "common/helpers/materials.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/settings/helper_copies.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/beam_line.h"
#include "virmon/design/design_services.h"
#include "engineering/design/section_design_state.h"

namespace virmon::test {
namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;

// A beam with columns at both ends, its end forces cleared in ".BEA" and
// its end fixity code set to `fixity` (3: the span's largest moment is taken
// at the start, x0 = 0).
std::int32_t UnloadedBeam(std::int16_t fixity = 0) {
    const long long n = rt::LOF(BeamFileNo) / static_cast<long long>(B::Size);
    for (std::int32_t j = 1; j <= model::Model.BeamCount && j <= n; ++j) {
        B b;
        rt::Get(BeamFileNo, j, b);
        const model::BeamEntry& e = model::Model.BeamTable[j];
        if (b.Get(B::StartColumn) > 0 && b.Get(B::EndColumn) > 0 && b.Get(B::EndCondition) == 0 &&
            b.Get(B::PanelRecord) <= 0 && e.V15 == 0 && e.V9 == 0 && e.V10 == 0 && e.V11 == 0) {
            for (std::size_t at : {38u, 126u, 390u, 478u}) std::memset(b.data() + at, 0, 22 * 4);
            b.Set(B::EndCondition, fixity);
            rt::Put(BeamFileNo, j, b);
            return j;
        }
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

// The clear length of the beam's line (m), as the run takes it.
double LineLength(std::int32_t j) {
    BeamLineValues line;
    BeamSpanDesign(line, j, 0);
    return std::max(line.Lc, 0.1);
}

class BritishCodeStirrups : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.optionValues = "22.2=5";  // the British Code
        return s;
    }
    gui::DialogResponder responder;
};

// v = 0 is below vc + 4: both regions take Asv/s = 4 b / (0.87 fyv), with
// fyv the stirrup steel's table strength / the steel factor, at most 4600
// (e.g. b = 25, fyk = 4200, 1.15: 4 x 25 / (0.87 x 3652.2) = 0.031473 cm²/cm);
// the two regions together are the line's length, so A1 + A2 = rate x L x 100.
TEST_F(BritishCodeStirrups, AnUnloadedBeamTakesTheLeastRateOverItsLength) {
    responder.AnswerInputBox("0");
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_EQ(common::Materials.DesignCodeIndex, 5);
    const std::int32_t j = UnloadedBeam();
    ASSERT_GT(j, 0);
    const K r = RunAndRead(j);
    const auto& mat = common::Materials;
    common::SetElementMaterial(model::Model.BeamTable[j].MaterialNumber);
    const double fyv =
        std::min(static_cast<double>(mat.SteelClassStrength[mat.CurrentStirrupClass]) / mat.SteelMaterialFactor, 4600.0);
    const double b = model::Model.BeamTable[j].Width;
    const double rate = 4 * b / (0.87 * fyv);
    const double L = LineLength(j);
    EXPECT_NEAR(r.Get(K::AswLeft) + r.Get(K::AswRight), rate * L * 100, 1e-3 * rate * L * 100);
}

class OtherCodeStirrups : public StartupFixture {
protected:
    gui::DialogResponder responder;
};

// The same dead-load shear of 20 t at both ends (no load along the span,
// w = 0, so the critical sections keep it; no live or earthquake shear):
// V = max(Vs + E, Vd) x 1000 = max(20, g x 20) x 1000 with the dead-load
// factor g; fctd = 1.106 sqrt(fck) / gamma_c, Vc = k x 0.65 x fctd x b x
// (h - c), fywd = fyw / gamma_s. Each region takes (V - Vc) / fywd / (h - c)
// per cm, so both together (V - Vc) x L x 100 / fywd / (h - c); e.g. C25,
// S420, b = 25, h = 50, c = 3, g = 1.4, k = 0.8: fctd = 11.66, Vc = 7123,
// (28000 - 7123) / 3652.2 / 47 = 0.12162 cm²/cm.
TEST_F(OtherCodeStirrups, AConstantShearTakesTheConcreteShareOffOverTheWholeLength) {
    responder.AnswerInputBox("0");
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const auto& mat = common::Materials;
    ASSERT_NE(mat.DesignCodeIndex, 3);
    ASSERT_NE(mat.DesignCodeIndex, 5);
    ASSERT_EQ(mat.DesignMethod, 1);
    const std::int32_t j = UnloadedBeam();
    ASSERT_GT(j, 0);
    B b;
    rt::Get(BeamFileNo, j, b);
    ASSERT_EQ(b.Get(B::ColumnOnBeam), 0);
    b.Set(B::LeftShear, 1, 20.0f);
    b.Set(B::RightShear, 1, 20.0f);
    b.Set(B::SpanMoment, 1.0f);
    b.Set(B::SpanMomentPosition, 2.0f);
    rt::Put(BeamFileNo, j, b);
    const K r = RunAndRead(j);
    common::SetElementMaterial(model::Model.BeamTable[j].MaterialNumber);
    const BeamDesignOptions& o = BeamDesign.Options;
    const double fck = common::ConcreteStrength(mat.CurrentConcreteClass);
    const double fywd = common::SteelStrength(mat.CurrentStirrupClass) / mat.CurrentSteelFactor;
    const double fctd = 1.106 * std::sqrt(fck) / common::MaterialFactor(5);
    const double w = model::Model.BeamTable[j].Width, h = model::Model.BeamTable[j].Depth;
    const double c = engineering::SectionDesign.BeamCover;
    const double Vc = o.ConcreteShearFactor * 0.65 * fctd * w * (h - c);
    const double V = std::max(20.0, o.DeadLoadFactor * 20.0) * 1000;
    ASSERT_GT(V, Vc);
    const double rate = (V - Vc) / fywd / (h - c);
    ASSERT_GT(rate, 0.15 * fctd * w / fywd);  // above the least rate
    const double L = LineLength(j);
    EXPECT_GT(r.Get(K::AswLeft), 0);
    EXPECT_GT(r.Get(K::AswRight), 0);
    EXPECT_NEAR(r.Get(K::AswLeft) + r.Get(K::AswRight), rate * L * 100, 1e-3 * rate * L * 100);
}

class UnloadedBeamStirrups : public StartupFixture {
protected:
    gui::DialogResponder responder;
};

// Supported at neither end (both end marks -1) and without load (w = 0),
// with its largest moment at the start (fixity 3, x0 = 0): two regions of
// L / 2, so the two least demands (the least rate x L x 50 each) are equal
// and both above 0; without the rule the start region would be 0 cm long.
TEST_F(UnloadedBeamStirrups, ABeamSupportedAtNeitherEndTakesTwoHalfSpans) {
    responder.AnswerInputBox("0");
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t j = UnloadedBeam(3);
    ASSERT_GT(j, 0);
    model::Model.BeamTable[j].V10 = model::Model.BeamTable[j].V11 = -1;
    const K r = RunAndRead(j);
    EXPECT_GT(r.Get(K::AswLeft), 0.0f);
    EXPECT_NEAR(r.Get(K::AswLeft), r.Get(K::AswRight), 1e-4);
}

// Working stress design: the start region of an unloaded beam whose
// largest moment is at its start (fixity 3, x0 = 0, a region of 0 cm) needs
// no stirrups, though its moment rule alone would give a positive area.
TEST_F(UnloadedBeamStirrups, UnderWorkingStressARegionOfNoLengthNeedsNoStirrups) {
    responder.AnswerInputBox("0");
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t j = UnloadedBeam(3);
    ASSERT_GT(j, 0);
    // A support moment of 5 t·m in the reinforcement record keeps the moment
    // rule above 0 at both ends.
    K bars;
    rt::Get(BeamRebarFileNo, j, bars);
    bars.Set(K::MaxMomentTopLeft, 5.0f);
    bars.Set(K::MaxMomentTopRight, 5.0f);
    rt::Put(BeamRebarFileNo, j, bars);
    model::Model.DesignMethod = 0;
    model::RefreshHelperCopies();
    const K r = RunAndRead(j);
    EXPECT_EQ(common::Materials.DesignMethod, 0);
    EXPECT_EQ(r.Get(K::AswLeft), 0.0f);
    EXPECT_GT(r.Get(K::AswRight), 0.0f);
}

}  // namespace
}  // namespace virmon::test
