// The rows of the beam shear check on the demo project read through the
// printing program's start-up: which beams get a row, the capacity shear and
// its bound, the shear strength from its stirrups and concrete, and a row
// without a clear span.

#include <cmath>
#include <string>

#include "beam_shear_fixture.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/shear_punching/beam_shear_check.h"
#include "dralip/chapters/shear_punching/beam_span.h"
#include "dralip/engine/print_paths.h"
#include "engineering/design/beam_end_shear_cap.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;
using shear_punching::BeamShearCheckRow;
using shear_punching::BeamShearRow;

class BeamShearCheckTest : public BeamShearFixture {
protected:
    // The beam of storey `storey` with number `n` within it.
    static std::int32_t BeamNamed(std::int32_t storey, std::int32_t n) {
        const model::ProjectModel& m = model::Model;
        for (std::int32_t j = 1; j <= m.BeamCount; ++j)
            if (m.BeamTable[j].Number == storey * m.BeamDivisor + n) return j;
        return 0;
    }
    static B Beam(int j) {
        B r;
        rt::Get(model::BeamFileNo, j, r);
        return r;
    }
    static K Bars(int j) {
        K r;
        rt::Get(model::BeamRebarFileNo, j, r);
        return r;
    }
};

// The demo's picks: 302 the tie beam, 303 a medium-ductility cantilever,
// 304 a full-ductility cantilever, 305 a free end without support, 306 no
// support, 307 one support at both ends; the panel lines, the coupling beam
// with diagonal bars and the basement beams get no row either.
TEST_F(BeamShearCheckTest, BeamsLeftOutByTheRules) {
    struct Case {
        std::int32_t storey, number;
        bool shown;
    };
    const Case cases[] = {{3, 2, true}, {3, 3, false}, {3, 4, true}, {3, 5, false}, {3, 6, false},
                          {3, 7, false}, {3, 8, true}, {1, 2, false}, {2, 3, true}};
    for (const Case& c : cases) {
        const std::int32_t j = BeamNamed(c.storey, c.number);
        ASSERT_GT(j, 0) << c.storey << " " << c.number;
        EXPECT_EQ(BeamShearCheckRow(j).Shown, c.shown) << c.storey << " " << c.number;
    }
    // Panel lines.
    for (std::int32_t j = 1; j <= model::Model.BeamCount; ++j)
        if (Beam(j).Get(B::PanelRecord) > 0) {
            EXPECT_FALSE(BeamShearCheckRow(j).Shown) << j;
        }
    // The free end is checked when the option asks for it.
    shear_punching::ShearPunchingSettings.FreeEndCheckOption = 1;
    EXPECT_TRUE(BeamShearCheckRow(BeamNamed(3, 5)).Shown);
}

// Ve = Vd + (Mp + Mp) / Ln; Vr = Vw + Vc from the stirrups (no spacing reads
// as 30 cm) and the concrete term, worked out by hand from the records.
TEST_F(BeamShearCheckTest, CapacityShearAndStrengthByHand) {
    const std::int32_t j = BeamNamed(3, 8);  // stirrups without a spacing
    const BeamShearRow row = BeamShearCheckRow(j);
    ASSERT_TRUE(row.Shown);
    const B r = Beam(j);
    const K k = Bars(j);
    EXPECT_EQ(k.Get(K::StirrupSpacing), 0);
    EXPECT_NEAR(row.Vdl, std::fabs(r.Get(B::LeftShear, 1) + r.Get(B::LeftShear, 2)), 1e-5);
    EXPECT_NEAR(row.Vdr, std::fabs(r.Get(B::RightShear, 1) + r.Get(B::RightShear, 2)), 1e-5);
    EXPECT_NEAR(row.Vpl, (row.Mplu + row.Mpra) / row.Ln, 1e-9);
    EXPECT_NEAR(row.Vpr, (row.Mpla + row.Mpru) / row.Ln, 1e-9);
    EXPECT_NEAR(row.Vel, row.Vdl + row.Vpl, 1e-9);
    EXPECT_EQ(row.StartMark, ' ');
    const model::BeamEntry& e = model::Model.BeamTable[j];
    common::SetElementMaterial(e.MaterialNumber);
    const common::MaterialState& mat = common::Materials;
    const double fck = common::ConcreteStrength(mat.CurrentConcreteClass);
    const double fctd = 1.106 * std::sqrt(fck) / common::MaterialFactor(5);
    const double fywd = common::SteelStrength(mat.CurrentStirrupClass) / mat.CurrentSteelFactor;
    const double d = e.Depth - shear_punching::ShearPunchingSettings.BeamCover;
    const double dia = k.Get(K::StirrupDiameter);
    const double Asw = 2 * k.Get(K::StirrupSets) * 0.00785 * dia * dia;
    const double Vw = Asw * d * fywd / 30 / 1000;
    const double Vc = 0.65 * shear_punching::ShearPunchingSettings.ConcreteShearShare * fctd * e.Width * d / 1000;
    EXPECT_GT(Vc, 0);
    EXPECT_NEAR(row.Vrl, Vw + Vc, 1e-6);
    EXPECT_TRUE(row.Passed);
}

// Earthquake shears above the gravity shear drop the concrete term at both
// ends; the weak stirrups then fail.
TEST_F(BeamShearCheckTest, EarthquakeShearDropsTheConcreteTerm) {
    const std::int32_t j = BeamNamed(3, 11);
    const BeamShearRow row = BeamShearCheckRow(j);
    ASSERT_TRUE(row.Shown);
    const K k = Bars(j);
    const model::BeamEntry& e = model::Model.BeamTable[j];
    const common::MaterialState& mat = common::Materials;
    const double fywd = common::SteelStrength(mat.CurrentStirrupClass) / mat.CurrentSteelFactor;
    const double d = e.Depth - shear_punching::ShearPunchingSettings.BeamCover;
    const double Asw = 2 * k.Get(K::StirrupSets) * 0.00785 * 36.0;
    EXPECT_NEAR(row.Vrl, Asw * d * fywd / 25 / 1000, 1e-6);
    EXPECT_NEAR(row.Vrr, Asw * d * fywd / 25 / 1000, 1e-6);
    EXPECT_FALSE(row.Passed);
    EXPECT_NE(shear_punching::BeamShearRowText(j, row).find("\xF1"), std::string::npos);
}

// With the bound on, small earthquake shears bound Ve: the row shows the
// bound and its mark; the bound is the one the viewer takes too.
TEST_F(BeamShearCheckTest, TheBoundSetsVeAndMarksIt) {
    shear_punching::ShearPunchingSettings.ShearCapOption = 1;
    const std::int32_t j = BeamNamed(3, 12);
    const BeamShearRow row = BeamShearCheckRow(j);
    ASSERT_TRUE(row.Shown);
    const B r = Beam(j);
    double v[23] = {};
    for (int c = 1; c <= 22; ++c) v[c] = r.Get(B::LeftShear, c);
    const auto& o = shear_punching::ShearPunchingSettings;
    const double a = common::MemberBehaviourFactorX(0) / 2, b = common::MemberBehaviourFactorY(0) / 2;
    ASSERT_LT(SeismicCodeIndex(), 6);
    const engineering::BeamEndShearCap cap = engineering::BeamEndShearCapOf(v, o.GravityDeadFactor, o.GravityLiveFactor, a, b, 0);
    EXPECT_NEAR(row.Vel, cap.Cap, 1e-6);
    EXPECT_EQ(row.StartMark, '*');
    EXPECT_EQ(row.EndMark, '*');
    const std::string text = shear_punching::BeamShearRowText(j, row);
    EXPECT_NE(text.find("*\xA1"), std::string::npos);
    // The bound off: Ve as Vd + Vp, no mark.
    shear_punching::ShearPunchingSettings.ShearCapOption = 0;
    const BeamShearRow open = BeamShearCheckRow(j);
    EXPECT_NEAR(open.Vel, open.Vdl + open.Vpl, 1e-9);
    EXPECT_EQ(open.StartMark, ' ');
}

// A span without a clear length prints no capacity shear and no verdict.
TEST_F(BeamShearCheckTest, NoClearSpanPrintsDashes) {
    const std::int32_t j = BeamNamed(3, 8);
    BeamShearRow row = BeamShearCheckRow(j);
    row.SpanKnown = false;
    row.Passed = false;
    const std::string text = shear_punching::BeamShearRowText(j, row);
    EXPECT_NE(text.find("     -\xA1"), std::string::npos);
    EXPECT_NE(text.find("  -  \xA1"), std::string::npos);
    EXPECT_EQ(text.find("\xF1"), std::string::npos);
    EXPECT_EQ(text.find("\xF2"), std::string::npos);
}

}  // namespace
}  // namespace dralip::test
