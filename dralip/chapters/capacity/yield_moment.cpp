/*
 * Gathers the material strengths and the cover for one beam section and passes them to the yield
 * moment routine of the design method in force. The strengths are also left in the shared
 * MemberStrengths, so a call overwrites those of the previous one.
 */
#include "dralip/chapters/capacity/yield_moment.h"

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/capacity/member_strengths.h"
#include "engineering/capacity/section_yield_moment.h"
#include "model/settings/options_file.h"

namespace dralip::capacity {

namespace {

// Steel modulus (kg/cm²), and that of the user-defined bar material (class
// 5 when the options give its strength and parameter).
constexpr double SteelModulus = 2000000;
constexpr double UserBarModulus = 550000;

double BeamCover() { return model::Options.Value[10][1]; }
bool UserBarMaterial() { return model::Options.Value[35][3] > 0 && model::Options.Value[35][4] > 0; }

}  // namespace

double SectionYieldMoment(double b, double h, double As, double AsCompression) {
    const common::MaterialState& m = common::Materials;
    MemberStrengthValues& s = MemberStrengths;
    s.MemberFck = common::ConcreteStrength(m.CurrentConcreteClass);
    s.MemberFyk = common::SteelStrength(m.CurrentSteelClass);
    const engineering::YieldSection section{b, h, As, AsCompression, BeamCover()};
    // Any method other than 1 returns here, so MemberFcd and MemberFyd keep the values of an
    // earlier call.
    if (m.DesignMethod != 1) return engineering::SectionYieldMomentWorking(section, s.MemberFyk);
    const float factor = common::MaterialFactor(1);
    // A factor of 0 leaves the strength undivided, here and for the steel below.
    s.MemberFcd = factor != 0 ? s.MemberFck / factor : s.MemberFck;
    s.MemberFyd = m.SteelMaterialFactor != 0 ? s.MemberFyk / m.SteelMaterialFactor : s.MemberFyk;
    // Class 5 alone is not enough: unless both option values are above 0, the ordinary modulus
    // applies.
    const double Es = UserBarMaterial() && m.CurrentSteelClass == 5 ? UserBarModulus : SteelModulus;
    return engineering::SectionYieldMomentUltimate(section, s.MemberFyk, Es, s.ConcreteModulus);
}

}  // namespace dralip::capacity
