#include "virmon/performance/material_laws.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/materials.h"
#include "virmon/performance/performance_inputs.h"

namespace virmon {

namespace {

constexpr double SteelModulus = 2000000;

// The positive root (√(B² − 4AC) − B) / 2A; false when A is 0 or the
// discriminant is negative.
bool PositiveRoot(double a, double b, double c, double& x) {
    const double disc = b * b - 4 * a * c;
    if (a == 0 || !(disc >= 0)) return false;
    x = (std::sqrt(disc) - b) / (2 * a);
    return std::isfinite(x);
}

void NoCapacity(double& mcr, double& my, double& mu, double& phiCr, double& phiY, double& phiU) {
    mcr = my = mu = phiCr = phiY = phiU = 0;
}

}  // namespace

double ReinforcementModulus() {
    const PerformanceInputState& p = PerformanceInputs;
    if (p.UserSteelStrength > 0 && p.UserSteelModulus > 0 && common::Materials.CurrentSteelClass == 5) return 550000;
    return SteelModulus;
}

double ConfinementEffectiveness(double n, double w, double bo, double ho, double s, double ast, bool absFactors) {
    if (bo <= 0 || ho <= 0) return 0;
    double filled = 1 - ast / (bo * ho);
    double alongB = 1 - s / (2 * bo), alongH = 1 - s / (2 * ho);
    if (absFactors) {
        filled = std::fabs(filled);
        alongB = std::fabs(alongB);
        alongH = std::fabs(alongH);
    }
    if (filled == 0) return 0;
    const double ke = (1 - n * w * w / (6 * bo * ho)) * alongB * alongH / filled;
    return std::isfinite(ke) ? ke : 0;
}

void TransverseRatios(double ax, double ay, double bo, double ho, double s, double& rx, double& ry) {
    rx = ho > 0 && s > 0 ? ax / (ho * s) : 0;
    ry = bo > 0 && s > 0 ? ay / (bo * s) : 0;
    if (PerformanceInputs.StirrupHooks90 != 0) {
        rx *= 0.3;
        ry *= 0.3;
    }
}

void SectionCrackYieldUltimate(std::int32_t& materialSet, double& bw, double& h, double& hf, double& bf, double& as,
                               double& as2, double& d2, double& mcr, double& my, double& mu, double& phiCr,
                               double& phiY, double& phiU) {
    common::SetElementMaterial(materialSet);
    const common::MaterialState& mat = common::Materials;
    const double fc = common::ConcreteStrength(mat.CurrentConcreteClass);
    const double fy = common::SteelStrength(mat.CurrentSteelClass);
    as = std::max(0.0, as);
    as2 = std::max(0.0, as2);
    if (mat.CurrentSteelClass == 7) {
        const double w = bw * h * h / 6;
        my = mu = w * fc / 100000;
        return;
    }
    if (as == 0) return NoCapacity(mcr, my, mu, phiCr, phiY, phiU);
    if (bf < bw) bf = bw;

    const double es = ReinforcementModulus();
    const double ec = PerformanceInputs.ConcreteModulusBySet[materialSet];
    if (bw <= 0 || h <= 0 || fc <= 0 || fy <= 0 || ec <= 0) return NoCapacity(mcr, my, mu, phiCr, phiY, phiU);
    const double n = es / ec;
    const double fr = 0.7 * std::sqrt(fc);
    const double k1 = StressBlockFactor(fc);

    // Uncracked transformed section.
    const double at = bf * hf + bw * (h - hf) + (n - 1) * (as + as2);
    const double s = bf * hf * hf / 2 + bw * (h - hf) * ((h - hf) / 2 + hf) + (n - 1) * (as * h + as2 * d2);
    if (at <= 0) return NoCapacity(mcr, my, mu, phiCr, phiY, phiU);
    const double yc = s / at;
    const double ig = bf * hf * hf * hf / 12 + bf * hf * (yc - hf / 2) * (yc - hf / 2) +
                      bw * (h - hf) * (h - hf) * (h - hf) / 12 +
                      bw * (h - hf) * ((h - yc) - (h - hf) / 2) * ((h - yc) - (h - hf) / 2) +
                      (n - 1) * (as2 * (yc - d2) * (yc - d2) + as * (h - yc) * (h - yc));
    if (h - yc <= 0 || ig <= 0) return NoCapacity(mcr, my, mu, phiCr, phiY, phiU);
    double crack = fr * ig / (h - yc);
    double crackCurvature = crack / (ec * ig);

    // First yield of the tension bars, cracked elastic section.
    double x = 0;
    if (!PositiveRoot(bw / 2, (bf - bw) * hf + n * (as + as2), -(bf - bw) * hf * hf / 2 - n * (as * h + as2 * d2), x))
        return NoCapacity(mcr, my, mu, phiCr, phiY, phiU);
    const bool inFlange = x <= hf;
    if (inFlange && !PositiveRoot(bf, 2 * n * (as + as2), -2 * n * (as * h + as2 * d2), x))
        return NoCapacity(mcr, my, mu, phiCr, phiY, phiU);
    if (x <= 0 || h - x <= 0) return NoCapacity(mcr, my, mu, phiCr, phiY, phiU);
    const double ey = fy / es;
    const double ecY = x * ey / (h - x);
    const double fcY = ecY * ec;
    const double fs2Y = es * ey * (x - d2) / (h - x);
    const double ccY = inFlange ? fcY * bf * x / 2
                                : fcY * (bf * hf * (x - hf / 2) / x + bw * (x - hf) * (x - hf) / (2 * x));
    const double t = fy * as;
    double yield = t * (h - x) + fs2Y * as2 * (x - d2) + ccY * (2 * x / 3);
    double yieldCurvature = ecY / x;

    // Ultimate: 0.003 at the compression face.
    double a = 0, c = 0, fs2 = fy;
    double es2 = 0;
    if (as > as2) {
        a = fy * (as - as2) / (0.85 * fc * bf);
        c = a / k1;
        es2 = 0.003 * (c - d2) / c;
    }
    if (as <= as2 || es2 < ey) {
        if (!PositiveRoot(0.85 * k1 * fc * bf, 0.003 * es * as2 - as * fy, -0.003 * es * as2 * d2, c) || c <= 0)
            return NoCapacity(mcr, my, mu, phiCr, phiY, phiU);
        a = k1 * c;
        fs2 = 0.003 * es * (c - d2) / c;
    }
    if (!(c > 0)) return NoCapacity(mcr, my, mu, phiCr, phiY, phiU);
    const double ultimateCurvature = 0.003 / c;
    const double cc = 0.85 * fc * bf * a;
    const double ultimate = t * (h - c) + fs2 * as2 * (c - d2) + cc * (c - a / 2);

    mcr = crack / 100000;
    my = yield / 100000;
    mu = ultimate / 100000;
    phiCr = crackCurvature * 100;
    phiY = yieldCurvature * 100;
    phiU = ultimateCurvature * 100;
}

}  // namespace virmon
