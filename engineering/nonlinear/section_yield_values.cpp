/*
 * Computes three points of a section's moment-curvature relation in turn: cracking from the
 * uncracked transformed section, yield from the cracked elastic section with the tension bars at
 * fy, and ultimate from a rectangular stress block at a top strain of 0.003. Each stage finds its
 * neutral axis from force balance and takes moments about it. Work is in kg and cm, and the
 * results are converted and written together at the end, so a stage that fails can set all six to
 * 0 first. The strengths come from the shared material state, which the routine itself sets, while
 * the modulus is handed in by the caller.
 */
#include "engineering/nonlinear/section_yield_values.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/materials.h"
#include "engineering/nonlinear/material_laws.h"
#include "engineering/nonlinear/section_inputs.h"
#include "platform/rt/errors.h"

namespace engineering {

namespace {

// The root (−q + √(q² − 4pr)) / 2p; false when p is 0 or the discriminant
// is negative.
bool PositiveRoot(double p, double q, double r, double& x) {
    const double disc = q * q - 4 * p * r;
    // Written as a negated comparison so that a NaN discriminant fails too. With p = 1, q = 2, r =
    // −8 the root is (−2 + 6)/2 = 2.
    if (p == 0 || !(disc >= 0)) return false;
    x = (-q + std::sqrt(disc)) / (2 * p);
    return std::isfinite(x);
}

// The outputs are the caller's variables, so a failed section has to overwrite whatever they held
// before.
void AllZero(double& mcr, double& my, double& mu, double& phiCr, double& phiY, double& phiU) {
    mcr = my = mu = phiCr = phiY = phiU = 0;
}

}  // namespace

double ConcreteModulusOfSet(std::int32_t set) {
    const common::MaterialState& mat = common::Materials;
    const double own = mat.MaterialTable[set].ElasticModulus;
    return own != 0 ? own : mat.MaterialTable[0].ElasticModulus;
}

// The fibre-bar flag is read at the call, so LoadHingeSectionInputs must have run before it.
SectionYieldMaterial PrintedSectionYieldMaterial(std::int32_t set) {
    return {ConcreteModulusOfSet(set), HingeSectionInputs.FibreBarsDefined == 1};
}

void SectionYieldValues(std::int32_t& materialIndex, double& bw, double& h, double& hf, double& bf, double& as,
                        double& as2, double& d2, double& mcr, double& my, double& mu, double& phiCr, double& phiY,
                        double& phiU, const SectionYieldMaterial& material, const SectionYieldRules& rules) {
    if (materialIndex < 0 || materialIndex > 10) rt::Raise(rt::ErrSubscript);
    // The class numbers read below belong to the shared material state, so the material has to be
    // set before the strengths are taken.
    common::SetElementMaterial(materialIndex);
    const common::MaterialState& mat = common::Materials;
    const double fc = common::ConcreteStrength(mat.CurrentConcreteClass);
    const double fy = common::SteelStrength(mat.CurrentSteelClass);
    const double ec = material.ConcreteModulus;
    const double es = material.UserReinforcement && mat.CurrentSteelClass == 5 ? 550000.0 : 2000000.0;
    as = std::max(0.0, as);
    as2 = std::max(0.0, as2);

    if (mat.CurrentSteelClass == 7) {
        // Elastic modulus of the plain rectangle: 30 × 60 gives 18000 cm³, and with fc 200 a
        // moment of 36 t·m. This stands before the test on As, so a section without bars still
        // gets its moment.
        const double w = h * h * bw / 6;
        my = mu = fc * w / 100000;
        return;
    }
    if (as == 0) return AllZero(mcr, my, mu, phiCr, phiY, phiU);
    if (bf < bw) bf = bw;
    // The negated tests also turn away NaN, and they must precede the divisions by ec, fc and bf.
    if (!(ec > 0) || !(bw > 0) || !(h > 0) || !(fc > 0) || !(fy > 0)) return AllZero(mcr, my, mu, phiCr, phiY, phiU);

    const double n = es / ec;
    const double fr = 0.7 * std::sqrt(fc);
    const double k1 = StressBlockFactor(fc);

    // Uncracked transformed section, depths from the compression face.
    const double a0 = bf * hf + (h - hf) * bw + (as + as2) * (n - 1);
    if (!(a0 > 0)) return AllZero(mcr, my, mu, phiCr, phiY, phiU);
    // Bars count n − 1 times because the concrete in their place is already in the gross area. The
    // tension bars sit at the full depth h, which is also the edge where cracking starts.
    const double yBar = (bf * hf * hf / 2 + (h - hf) * bw * ((h - hf) / 2 + hf) + (n - 1) * (h * as + d2 * as2)) / a0;
    const double inertia = bf * hf * hf * hf / 12 + bf * hf * (yBar - hf / 2) * (yBar - hf / 2) +
                           bw * (h - hf) * (h - hf) * (h - hf) / 12 +
                           (h - hf) * bw * ((h - yBar) - (h - hf) / 2) * ((h - yBar) - (h - hf) / 2) +
                           (n - 1) * (as * (h - yBar) * (h - yBar) + as2 * (yBar - d2) * (yBar - d2));
    if (!(h - yBar > 0) || !(inertia > 0)) return AllZero(mcr, my, mu, phiCr, phiY, phiU);
    const double crack = inertia * fr / (h - yBar);
    const double crackCurvature = crack / (ec * inertia);

    // Cracked section at first yield.
    double x = 0;
    // Balance of first moments with the axis assumed below the flange. For bw = bf = 30, hf = 0,
    // As = 10, h = 56 and n = 10 it reads 15x² + 100x − 5600 = 0, so x = 16.3. A root within the
    // flange is solved again as a rectangle of width bf.
    if (!PositiveRoot(bw / 2, n * (as + as2) + (bf - bw) * hf, -n * (h * as + d2 * as2) - (bf - bw) * hf * hf / 2, x))
        return AllZero(mcr, my, mu, phiCr, phiY, phiU);
    const bool inFlange = x <= hf;
    if (inFlange && !PositiveRoot(bf, 2 * n * (as + as2), -2 * n * (h * as + d2 * as2), x))
        return AllZero(mcr, my, mu, phiCr, phiY, phiU);
    if (!(x > 0) || !(h - x > 0)) return AllZero(mcr, my, mu, phiCr, phiY, phiU);
    const double ey = fy / es;
    // Strains are linear from the axis and fixed by the tension bars at yield: x = 16.3, h = 56
    // and ey = 0.0021 give about 0.00086 at the top.
    const double ecTop = x * ey / (h - x);
    const double sigmaTop = ec * ecTop;
    const double e2 = (x - d2) * ey / (h - x);
    const double sigma2 = es * e2;
    // The T-section force is the flange at its mid-depth stress plus the web triangle below it.
    // With hf = 0 the flange part vanishes and sigmaTop·bw·x/2 remains.
    const double fcForce = inFlange && rules.RectangleForceInFlange
                               ? sigmaTop * bf * x / 2
                               : sigmaTop * ((x - hf / 2) * hf * bf / x + (x - hf) * (x - hf) * bw / (2 * x));
    const double fsForce = fy * as;
    const double fs2Force = sigma2 * as2;
    const double yield = fcForce * (2 * x / 3) + fs2Force * (x - d2) + fsForce * (h - x);
    const double yieldCurvature = ecTop / x;

    // Ultimate: the rectangular block 0.85 fc over a = k1·c on bf.
    double a = 0, c = 0, eps2 = 0;
    // First try, both layers yielding: As = 20, As2 = 5, fy = 4200, fc = 200 and bf = 30 give a =
    // 12.35, and with k1 = 0.85 c = 14.5. At d2 = 4 the upper strain is 0.00217, above 0.0021, so
    // the assumption holds.
    if (as > as2) {
        a = fy * (as - as2) / (0.85 * fc * bf);
        c = a / k1;
        eps2 = 0.003 * (c - d2) / c;
    }
    double stress2 = fy;
    // Otherwise the upper bars are elastic and their stress depends on c, which makes the balance
    // quadratic. A depth c less than d2 gives them a negative stress, that is tension.
    if (as <= as2 || eps2 < ey) {
        if (!PositiveRoot(0.85 * k1 * fc * bf, 0.003 * es * as2 - fy * as, -0.003 * es * as2 * d2, c) || !(c > 0))
            return AllZero(mcr, my, mu, phiCr, phiY, phiU);
        a = k1 * c;
        stress2 = 0.003 * es * (c - d2) / c;
    }
    if (!(c > 0)) return AllZero(mcr, my, mu, phiCr, phiY, phiU);
    const double ultimateCurvature = 0.003 / c;
    const double fcUlt = 0.85 * fc * a * bf;
    const double ultimate = fcUlt * (c - a / 2) + stress2 * as2 * (c - d2) + fy * as * (h - c);

    // From kg·cm to t·m and from 1/cm to 1/m; no exit follows the first of these writes.
    mcr = crack / 100000;
    my = yield / 100000;
    mu = ultimate / 100000;
    phiCr = crackCurvature * 100;
    phiY = yieldCurvature * 100;
    phiU = ultimateCurvature * 100;
}

}  // namespace engineering
