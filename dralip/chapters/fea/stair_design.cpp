/*
 * Turns the G and Q moments of a stair joint into the number its picture shows. The moments are
 * factored first; the reinforcement kinds then pass the magnitude and a slab thickness to the
 * section design, which works in kgf and cm.
 */
#include "dralip/chapters/fea/stair_design.h"

#include <algorithm>
#include <cmath>

namespace dralip::fea {

double DesignStairSlabSection(double b, double h, double M, const StairDesignInputs& in) {
    const float bf = static_cast<float>(b), hf = static_cast<float>(h), mf = static_cast<float>(M);
    // 1 t·m is 100 000 kgf·cm, so 2.5 t·m becomes 250 000.
    const double mu = std::fabs(mf) * 100000.0;
    const double c = hf > 80 ? 5.0 : hf > 20 ? in.ConcreteCover : in.SlabClearCover;
    const double d = hf - c;
    if (d < 4) return 0;
    const double fck = in.Fck, fyk = in.Fyk, rhoMin = in.MinRatio, rhoMax = 0.02;
    if (mf < 1e-9) return 0;
    const double fyd = fyk / in.SteelFactor, fcd = fck / in.ConcreteDivisor;
    const double rhoLim = 0.235 * fcd / fyd;
    // kLim is the value of b·d²/M at the limit ratio rhoLim. A section with a smaller k carries
    // more moment than that ratio can take.
    const double kLim = 1 / (rhoLim * fyd * (1 - 0.59 * rhoLim * fyd / fcd));
    const double k = bf * d * d / mu;
    double as = 0;
    if (d - c > 0 && kLim > k) {
        // Tension steel balances mLim; the moment beyond it is taken by a steel couple with the
        // lever arm d - c.
        const double mLim = bf * d * d / kLim;
        const double m = mLim / (fcd * bf * d * d);
        if (m > 0.4) return 0;
        const double w = 0.85 - std::sqrt(0.7225 - 1.7 * m);
        as = w * fcd / fyd * bf * d + (mu - mLim) / ((d - c) * fyd);
    } else {
        const double m = mu / (fcd * bf * d * d);
        if (m > 0.4) return 0;
        // w solves m = w - w²/1.7. The root is real up to m = 0.425, which the limit of 0.4
        // respects.
        const double w = 0.85 - std::sqrt(0.7225 - 1.7 * m);
        const double rho = w * fcd / fyd;
        as = rho * bf * d;
        if (rho < 12 / fyd) as = bf * d * std::min(12 / fyd, 1.3 * rho);
    }
    const double asMin = rhoMin * bf * d;
    if (as < asMin) as = asMin;
    if (as > rhoMax * bf * d) as = rhoMax * bf * d;
    // Code 3 works the steel out afresh from the undivided strengths and the flexure factor; the
    // early returns above still hold for it.
    if (in.CodeIndex == 3) {
        const double fc = fck, fy = fyk, phi = in.FlexureFactor;
        const double beta = fc > 550 ? 0.65 : fc > 280 ? 0.85 - 0.00074 * (fc - 280) : 0.85;
        const double a = d - std::sqrt(std::max(0.0, d * d - 2 * mu / (0.85 * fc * phi * bf)));
        const double cb = 6000 * d / (fy + 6000), aMax = 0.75 * beta * cb;
        const double mn1 = phi * 0.85 * fc * bf * aMax * (d - aMax / 2), dm = mu - mn1;
        as = dm > 0 && a > aMax ? mn1 / (phi * fy * (d - aMax / 2)) + dm / (phi * fy * (d - c)) : mu / (phi * fy * (d - a / 2));
        if (as < asMin) as = asMin;
    }
    return as;
}

double StairJointValue(const StairJointMoments& m, int kind, double slabThickness, double& thicknessMemory,
                       const StairDesignInputs& in) {
    const double mdx = in.DeadLoadFactor * m.M11G + in.LiveLoadFactor * m.M11Q;
    const double mdy = in.DeadLoadFactor * m.M22G + in.LiveLoadFactor * m.M22Q;
    if (kind == 1) return mdx;
    if (kind == 2) return mdy;
    // The memory outlives the call, so a joint without a thickness depends on which joint was
    // valued before it.
    if (slabThickness > 0) thicknessMemory = slabThickness;
    const double h = thicknessMemory;
    if (kind == 4) return DesignStairSlabSection(100, h, std::fabs(mdx), in);
    if (kind == 5) return DesignStairSlabSection(100, h, std::fabs(mdy), in);
    return 0;
}

}  // namespace dralip::fea
