#pragma once
// The material laws of the performance section analyses and the closed-form
// cracking, yield and ultimate points of a rectangular or T beam section.
// Units: cm, cm², kg/cm², kg inside; moments handed back in t·m and
// curvatures in 1/m. Pure computations over their arguments, the material
// state that SetElementMaterial made current and PerformanceInputs.

#include <cstdint>

namespace virmon {

// The four parameters of the steel law for yield strength fy: the values
// of fy 2200 and 4200, straight between them.
struct SteelLaw {
    double YieldStrain = 0, HardeningStrain = 0, UltimateStrain = 0, UltimateStress = 0;
};
SteelLaw SteelLawParameters(double fy);

// Stress (kg/cm², the sign of the strain) of reinforcing steel of yield
// strength fy: elastic (Es = 2000000) up to the yield strain, a plateau,
// then the hardening parabola up to fsu (continued past the ultimate strain).
double SteelStressStrainModel(double strain, double fy);

// Modulus of the reinforcement of the member in work: 550000 for the user
// reinforcement (both its values above 0) in steel class 5, else 2000000.
double ReinforcementModulus();

// The equivalent stress-block factor k1 (no lower bound).
double StressBlockFactor(double fc);

// Confinement effectiveness of a core bo × ho with n restrained bars at
// spacing w, ties at spacing s and longitudinal bars of area ast (the signed
// value; callers take its magnitude). A core without size (bo or ho not
// above 0) or one that the bars fill gives 0: no confinement. `absFactors`
// takes the spacing and bar-area factors by their magnitudes.
double ConfinementEffectiveness(double n, double w, double bo, double ho, double s, double ast,
                                bool absFactors = false);

// The confined-concrete law of a section.
struct ConfinedConcreteLaw {
    double Fl = 0;    // lateral confining stress
    double Lam = 1;   // strength ratio fcc / fc
    double Fcc = 0;   // confined strength
    double Ecc = 0;   // strain at fcc
    double Ec = 0;    // modulus
    double Esec = 0;  // secant modulus at fcc
    double R = 1;
};

// The transverse ratios of ties ax (counted against ho) and ay (against bo)
// at spacing s, each × 0.3 under bit value 16 of the tie option flags; 0 for
// a core without size or a spacing not above 0.
void TransverseRatios(double ax, double ay, double bo, double ho, double s, double& rx, double& ry);

// The law for concrete strength fc, stirrup strength fyw, effectiveness ke
// and the transverse ratios; `lamAtLeastZero` keeps the strength ratio at or
// above 0. A strength not above 0 gives the law of a concrete without
// strength (every stress 0).
ConfinedConcreteLaw ConfinedConcreteParameters(double fc, double fyw, double ke, double rx, double ry,
                                               bool lamAtLeastZero);

// Compressive stress at strain ec (0 for ec not above 0).
double ConfinedConcreteStress(const ConfinedConcreteLaw& law, double ec);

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
