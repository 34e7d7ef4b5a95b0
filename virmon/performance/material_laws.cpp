/*
 * Supplies the steel modulus of the section analyses and hands the crack, yield and ultimate
 * points of a beam section over to the engineering routine. Before that call it picks the concrete
 * modulus of the material set from PerformanceInputs and settles whether user reinforcement
 * applies.
 */
#include "virmon/performance/material_laws.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/materials.h"
#include "engineering/nonlinear/section_yield_values.h"
#include "platform/rt/errors.h"
#include "virmon/performance/performance_inputs.h"

namespace virmon {

namespace {

constexpr double SteelModulus = 2000000;

}  // namespace

double ReinforcementModulus() {
    const PerformanceInputState& p = PerformanceInputs;
    if (p.UserSteelStrength > 0 && p.UserSteelModulus > 0 && common::Materials.CurrentSteelClass == 5) return 550000;
    return SteelModulus;
}

void SectionCrackYieldUltimate(std::int32_t& materialSet, double& bw, double& h, double& hf, double& bf, double& as,
                               double& as2, double& d2, double& mcr, double& my, double& mu, double& phiCr,
                               double& phiY, double& phiU) {
    // The set number indexes ConcreteModulusBySet below, so it must lie in 0 to 10.
    if (materialSet < 0 || materialSet > 10) rt::Raise(rt::ErrSubscript);
    const PerformanceInputState& p = PerformanceInputs;
    // Unlike ReinforcementModulus, this flag does not depend on the steel class.
    const engineering::SectionYieldMaterial material{p.ConcreteModulusBySet[materialSet],
                                                     p.UserSteelStrength > 0 && p.UserSteelModulus > 0};
    engineering::SectionYieldValues(materialSet, bw, h, hf, bf, as, as2, d2, mcr, my, mu, phiCr, phiY, phiU, material,
                                    engineering::ViewerSectionYieldRules);
}

}  // namespace virmon
