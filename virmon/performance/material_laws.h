#pragma once
// The material laws of the performance section analyses and the closed-form
// cracking, yield and ultimate points of a rectangular or T beam section.
// Units: cm, cm², kg/cm², kg inside; moments handed back in t·m and
// curvatures in 1/m. Pure computations over their arguments, the material
// state that SetElementMaterial made current and PerformanceInputs.

#include <cstdint>

#include "engineering/nonlinear/material_laws.h"

namespace virmon {

using engineering::SteelLaw;
using engineering::SteelLawParameters;
using engineering::SteelStressStrainModel;

// Modulus of the reinforcement of the member in work: 550000 for the user
// reinforcement (both its values above 0) in steel class 5, else 2000000.
double ReinforcementModulus();

using engineering::StressBlockFactor;

using engineering::ConfinementEffectiveness;
using engineering::ConfinedConcreteLaw;

using engineering::HoopRatios;
using engineering::ConfinedConcreteParameters;
using engineering::ConfinedConcreteStress;

// Cracking, yield and ultimate moments (t·m) and curvatures (1/m) of a
// rectangular (hf = 0) or T section; tension bars As at depth h, compression
// bars As2 at d2. Writes back bf raised to bw and bar areas clamped at 0.
// Steel class 7 gives My = Mu = W·fc only; As = 0 gives all six 0. A section
// without size, strength or modulus, or whose neutral axis cannot be found
// (a negative discriminant, the axis at the tension bars) has no capacity:
// all six 0.
void SectionCrackYieldUltimate(std::int32_t& materialSet, double& bw, double& h, double& hf, double& bf, double& as,
                               double& as2, double& d2, double& mcr, double& my, double& mu, double& phiCr,
                               double& phiY, double& phiU);

}  // namespace virmon
