#pragma once
// The material laws of the hinge section analyses of both programs: the
// reinforcing-steel law, the confined-concrete law (Mander) and the
// equivalent stress-block factor. Units kg/cm² for stresses, strains
// dimensionless. Pure computations over their arguments.

namespace engineering {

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

// The equivalent stress-block factor k1 (no lower bound).
double StressBlockFactor(double fc);

// Confinement effectiveness ke of a core bo × ho with n restrained bars at
// spacing w, hoops at spacing s and longitudinal bars of area ast (the
// signed value; callers take its magnitude). A core without size, or one
// that the bars fill, has none: 0.
double ConfinementEffectiveness(double n, double w, double bo, double ho, double s, double ast);

// The hoop ratios: ah over the core depth (rh), ab over the core width
// (rb), each at 30 % when the hoops close at 90 degrees; 0 for a core
// without size or a spacing not above 0.
void HoopRatios(double ah, double ab, double bo, double ho, double s, bool hooks90, double& rh, double& rb);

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

// The law for concrete strength fc, hoop strength fyw, effectiveness ke
// and the transverse ratios rx, ry; `lamAtLeastZero` keeps the strength
// ratio at or above 0. A strength not above 0 gives the law of a concrete
// without strength (every stress 0).
ConfinedConcreteLaw ConfinedConcreteParameters(double fc, double fyw, double ke, double rx, double ry,
                                               bool lamAtLeastZero);

// Compressive stress at strain ec (0 for ec not above 0); no ultimate-strain
// cut-off.
double ConfinedConcreteStress(const ConfinedConcreteLaw& law, double ec);

}  // namespace engineering
