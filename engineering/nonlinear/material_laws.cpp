/*
 * Gives steel and concrete stresses for a strain. For concrete, the hoop ratios and the
 * effectiveness feed ConfinedConcreteParameters, and ConfinedConcreteStress then evaluates the
 * resulting law at each strain. Steel needs no such preparation, as its parameters are derived
 * from fy on every call.
 */
#include "engineering/nonlinear/material_laws.h"

#include <algorithm>
#include <cmath>

namespace engineering {

namespace {

constexpr double SteelModulus = 2000000;

// One parameter of the steel law: its value at 2200 and at 4200, straight
// between.
double SteelParameter(double fy, double at2200, double at4200) {
    // Values are held constant outside 2200..4200. For fy 3200 the yield strain lies halfway, at
    // 0.0016.
    if (fy <= 2200) return at2200;
    if (fy >= 4200) return at4200;
    return at2200 + (at4200 - at2200) * (fy - 2200) / 2000;
}

}  // namespace

SteelLaw SteelLawParameters(double fy) {
    return {SteelParameter(fy, 0.0011, 0.0021), SteelParameter(fy, 0.011, 0.008), SteelParameter(fy, 0.16, 0.1),
            SteelParameter(fy, 2750, 5500)};
}

double SteelStressStrainModel(double strain, double fy) {
    const double e = std::fabs(strain);
    const SteelLaw law = SteelLawParameters(fy);
    const double ey = law.YieldStrain, esh = law.HardeningStrain, esu = law.UltimateStrain, fsu = law.UltimateStress;
    double stress;
    if (e <= ey) {
        // The cap matters below fy 2200, where the yield strain stays 0.0011: fy 2000 would
        // otherwise reach 2200.
        stress = std::min(SteelModulus * e, fy);
    } else if (e > esh) {
        // The parabola equals fy at esh and fsu at esu, so it joins the plateau without a jump.
        stress = fsu - (esu - e) * (esu - e) * (fsu - fy) / ((esu - esh) * (esu - esh));
    } else {
        stress = fy;
    }
    return strain < 0 ? -stress : stress;
}

// For fc 300 the factor is 0.85 − 0.0006 · 50 = 0.82.
double StressBlockFactor(double fc) { return fc <= 250 ? 0.85 : 0.85 - 0.0006 * (fc - 250); }

ConfinedConcreteLaw ConfinedConcreteParameters(double fc, double fyw, double ke, double rx, double ry,
                                               bool lamAtLeastZero) {
    ConfinedConcreteLaw law;
    law.Fl = std::max(0.0, (ke * rx * fyw + ke * ry * fyw) / 2);
    if (fc <= 0) return law;  // no strength: Fcc 0, every stress 0
    const double q = law.Fl / fc;
    // Without confinement q is 0 and the ratio is 2.254 − 1.254 = 1, which leaves Fcc at fc and
    // Ecc at 0.002.
    law.Lam = 2.254 * std::sqrt(1 + 7.94 * q) - 2 * q - 1.254;
    if (lamAtLeastZero) law.Lam = std::max(0.0, law.Lam);
    law.Fcc = fc * law.Lam;
    law.Ecc = 0.002 * (1 + 5 * (law.Lam - 1));
    law.Ec = 50000 * std::sqrt(fc / 10);
    law.Esec = law.Ecc != 0 ? law.Fcc / law.Ecc : 0;
    const double gap = law.Ec - law.Esec;
    // A secant modulus at or above Ec would make the quotient negative or undefined. With R at 1
    // the stress is Fcc at every positive strain.
    law.R = gap > 0 ? std::max(1.0, law.Ec / gap) : 1.0;
    return law;
}

double ConfinementEffectiveness(double n, double w, double bo, double ho, double s, double ast) {
    if (bo <= 0 || ho <= 0) return 0;
    const double filled = 1 - ast / (bo * ho);
    if (filled == 0) return 0;
    const double ke = (1 - n * w * w / (6 * bo * ho)) * (1 - s / (2 * bo)) * (1 - s / (2 * ho)) / filled;
    return std::isfinite(ke) ? ke : 0;
}

void HoopRatios(double ah, double ab, double bo, double ho, double s, bool hooks90, double& rh, double& rb) {
    rh = ho > 0 && s > 0 ? ah / (ho * s) : 0;
    rb = bo > 0 && s > 0 ? ab / (bo * s) : 0;
    if (hooks90) {
        rh *= 0.3;
        rb *= 0.3;
    }
}

double ConfinedConcreteStress(const ConfinedConcreteLaw& law, double ec) {
    // Written as a negation so that a NaN strain also gives 0.
    if (!(ec > 0) || law.Ecc <= 0 || law.Fcc <= 0) return 0;
    const double x = ec / law.Ecc;
    const double r = law.R;
    const double den = r - 1 + std::pow(x, r);
    if (!(den > 0)) return 0;
    // At x = 1 the denominator equals r, so the curve passes through Fcc at strain Ecc.
    const double stress = law.Fcc * x * r / den;
    return std::isfinite(stress) ? stress : 0;
}

}  // namespace engineering
