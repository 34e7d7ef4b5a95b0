/*
 * Finds the steel ratio and area at one end of a rectangular section under an axial force and two
 * moments. The cover and the minimum ratio are settled first, with later rules overriding earlier
 * ones, and both methods then rely on them. Some steel classes leave early with a concrete stress
 * only; the others go through closed formulas for ultimate strength or through an elastic solution
 * for allowable stresses. The elastic one tries the uncracked section first and solves a cracked
 * one only when the tension is too high.
 */
#include "engineering/design/panel_section.h"

#include <algorithm>
#include <cmath>

namespace engineering {

namespace {

double CoverFactor(double mu, double nu, double delta) {
    // The factor is 1 at delta = 0.8 and falls as the relative depth grows: r = 0.2 and delta =
    // 0.9 give about 0.94. nu must not be 0.
    const double r = std::abs(mu / nu);
    return (r * 0.8 / delta + 0.2) / (r + 0.2);
}

}  // namespace

PanelSectionResult PanelSectionDesign(std::int32_t kind, double b, double h, double N, double M1, double M2,
                                      std::int32_t biaxial, std::int32_t wall, const PanelSectionMaterial& m,
                                      const PanelSectionOptions& o) {
    PanelSectionResult r;
    // 1-4.
    double lambda = h / b;
    if (lambda < 1) lambda = 1 / lambda;
    std::int32_t B = biaxial;
    if (B == 0 && lambda >= 5) B = 1;
    // A zero force would divide by zero in CoverFactor and in the eccentricity M / P.
    if (N == 0) N = 0.01;
    r.N = N;
    r.M1 = M1;
    r.M2 = M2;
    double rhoCol = o.ColumnMinTensionRatio;
    if (o.OwnMaterialMinSteelRatio > 0 && m.ConcreteClass > 5) rhoCol = o.OwnMaterialMinSteelRatio / 4;
    // 5: no bars.
    if (m.SteelClass >= 6 && m.SteelClass <= 10) {
        // P/A + 6M/(b·h²) for both axes, in kg and cm. With b = 30, h = 40, N = 60 and M1 = 3
        // alone: 50 + 37.5 = 87.5.
        r.ConcreteDemand = 1000 * std::abs(N) / (b * h) + 600000 * std::abs(M2) / (h * b * b) +
                           600000 * std::abs(M1) / (b * h * h);
        return r;
    }
    // 6-11.
    double c = h > 70 ? 0.05 * h : o.Cover;
    double rhoMin = wall > 0 ? o.WallMinEndRatio : rhoCol;
    if (wall == 0 && o.WallAspectLimit * b <= h) rhoMin = 0.001 * b / h;
    // Comes after the column rules, so a thin section of kind 2 replaces both the cover and the
    // ratio they set.
    if (kind == 2 && h < 20) {
        c = o.SlabClearCover;
        rhoMin = 0.002;
    }
    if (wall > 0) {
        const double t = b < h ? b : h, Lw = b < h ? h : b;
        double Lez = o.WallEndZoneMinLength;
        Lez = std::max({Lez, o.WallEndZoneFactorB * t, o.WallEndZoneFactorD * Lw});
        if (m.WithinCriticalHeight) {
            Lez = std::max({Lez, o.WallEndZoneCriticalFactorB * t, o.WallEndZoneCriticalFactorD * Lw});
            rhoMin = o.WallMinEndRatioCritical;
        }
        // Placed after the critical-height rule, so a wall lying across h takes half the web
        // minimum even there.
        if (b > h) rhoMin = o.WallMinWebRatio / 2;
        // Puts the end steel at the middle of the end zone, so a longer zone shortens the lever
        // arm.
        if (o.WallAspectLimit * b <= h) c = Lez / 2;
    }
    const double a = h / 2 - c;
    // Rescales the ratio so that ratio x b x h is the minimum on the required area: 1600 cm²
    // needed in a 40 x 80 section halves it.
    if (o.ColumnMinRatioHalving == 1.0 && wall == 0) rhoMin = m.RequiredSectionArea * rhoMin / (b * h);

    if (m.Ultimate) {
        M1 = std::abs(M1);
        M2 = std::abs(M2);
        // Rescales strengths taken at factors 1.15 and 1.5 to the factors in use; at those two
        // values nothing changes.
        double fyd = m.SteelStrength * 1.15 / m.SteelFactor, fcd = m.ConcreteStrength * 1.5 / m.ConcreteFactor;
        if (m.Aci) {
            fyd = m.SteelStrength;
            fcd = m.ConcreteStrength;
        }
        double e1, e2;
        if (m.Aci) {
            e1 = 0.03 * h / 100 + 0.06;
            e2 = 0.03 * b / 100 + 0.06;
        } else if (o.ConcreteTensionRuleOption == 0) {
            // Least eccentricities in m. For h = 40 cm this is 0.04, so N = 60 t asks for a moment
            // of at least 2.4 t·m.
            e1 = std::max(0.1 * h / 100, 0.025);
            e2 = std::max(0.1 * b / 100, 0.025);
        } else {
            e1 = 0.03 * h / 100 + 0.015;
            e2 = 0.03 * b / 100 + 0.015;
        }
        const double nu = 1000 * N / (h * b * fcd);
        if (M1 < std::abs(N * e1)) M1 = std::abs(N * e1);
        if (M2 < std::abs(N * e2)) M2 = std::abs(N * e2);
        if (m.Aci && m.FlexurePhi > 0) {
            M2 /= m.FlexurePhi;
            M1 /= m.FlexurePhi;
        }
        // The reported moments now include the least eccentricity and, under ACI, the division by
        // phi.
        r.M1 = M1;
        r.M2 = M2;
        const double mu1 = 100000 * M1 / (h * b * h * fcd), mu2 = 100000 * M2 / (h * b * b * fcd);
        // Keeps the relative depth at 0.5 or more when the cover passes mid-height.
        if (h / 2 < c) c = h / 2;
        const double delta = (h - c) / h;
        double muMin, muMax, ratio;
        // Without biaxial bending mu2 is left out altogether: muEq becomes mu1 and gamma2 stays 1.
        if (B == 0) {
            muMin = 0, muMax = mu1, ratio = 0;
        } else {
            muMin = std::min(mu1, mu2);
            muMax = mu2 > mu1 ? mu2 : mu1;
            ratio = muMax != 0 ? muMin / muMax : 0;
        }
        double beta, k;
        if (m.SteelClassStrength < 3200) {
            k = 0.5;
            beta = nu < 0.2    ? (3 - 6.65 * nu) * muMin + 2.65 * nu + 0.1
                   : nu <= 0.3 ? (15 * nu - 1.33) * muMin - 1.4 * nu + 0.91
                               : (3.67 - 1.67 * nu) * muMin - 1.2 * nu + 0.85;
        } else {
            k = 1;
            beta = nu < 0.2    ? (2 - 6.65 * nu) * muMin + 2.65 * nu + 0.2
                   : nu <= 0.3 ? (25 * nu - 4.33) * muMin - 2.05 * nu + 1.14
                               : (3.67 - 1.67 * nu) * muMin - 0.75 * nu + 0.75;
        }
        const double muEq = beta * muMin + muMax;
        double gamma2 = 1 + k * ratio * ratio;
        // A positive B replaces the ratio-based factor by one that depends on nu alone.
        if (B > 0) gamma2 = 1.22 * nu + 1.137 - 3.445 * nu * nu + 3.083 * std::pow(nu, 3) - 0.87 * std::pow(nu, 4);
        const double gamma1 = CoverFactor(muEq, nu, delta);
        double omega = nu < 0      ? 2.92 * nu * nu + 2.86 * muEq - 1.9 * nu
                       : nu < 0.2  ? 2.92 * nu * nu + 2.86 * muEq - 1.48 * nu
                       : nu <= 0.3 ? 2.92 * muEq - 0.192
                                   : 0.62 * nu * nu + 2.92 * muEq + 0.254 * nu - 0.33;
        // A negative value means the concrete suffices; the minimum ratio then sets the area.
        omega = std::clamp(omega, 0.0, 1.0);
        double s = 0.5;
        if (B != 0) {
            const double delta2 = (b - o.Cover) / b;
            const double g1 = CoverFactor(mu1, nu, delta), g2 = CoverFactor(mu2, nu, delta2);
            auto single = [&](double mu) {
                return nu < 0.2    ? 2.86 * mu + 2.92 * nu * nu - 1.48 * nu
                       : nu <= 0.3 ? 2.92 * mu - 0.192
                                   : 2.92 * mu + 0.62 * nu * nu + 0.254 * nu - 0.33;
            };
            // The floor also keeps p1 + p2 above zero when neither moment needs steel.
            const double least = wall > 0 ? 0.0025 : 0.005;
            const double p1 = std::max(single(mu1) * g1 * fcd / fyd, least);
            const double p2 = std::max(single(mu2) * g2 * fcd / fyd, least);
            // Half of direction 1's part of the steel: ratios of 0.03 and 0.01 give 0.375. With
            // the lower bound from s0, the share ends between 0.25 and 0.5.
            s = (p1 / 2) / (p1 + p2);
            double s0 = mu2 > 0 ? mu1 / mu2 * 0.01 + 0.24 : 0.5;
            s0 = std::clamp(s0, 0.25, 0.5);
            s = std::max(s, s0);
        }
        r.EndShare = s;
        // The total steel times the share, so Area, Ratio and the minimum compared below are all
        // for one end.
        r.Area = std::abs(gamma1 * gamma2 * omega * b * h * fcd / fyd) * s;
        r.Ratio = r.Area / (b * h);
        if (r.Ratio < rhoMin) {
            r.Ratio = rhoMin;
            r.Area = rhoMin * b * h;
        }
        r.ConcreteDemand = static_cast<float>(m.ConcreteStrength / m.ConcreteFactor);
        return r;
    }

    // Allowable stresses, modular ratio 15.
    const double sc = m.ConcreteStrength, ss = m.SteelStrength;
    const double M = 100000 * std::abs(M1), P = 1000 * std::abs(N), e = M / P, d = h - c;
    double rho = rhoMin, sigmaMin = 0;
    // The quadratic does not depend on the current ratio, so the first pass finds it and the
    // second recomputes the stresses with it.
    for (int pass = 0; pass < 2; ++pass) {
        // Transformed section: steel of ratio rho at each of two ends, times 15, gives the 30.
        const double Ai = (1 + 30 * rho) * b * h;
        const double W = (h * b * h + 360 * b * a * a * rho) / 6;
        sigmaMin = P / Ai - M / W;
        r.ConcreteDemand = M / W + P / Ai;
        // Coefficients in rho of P / Ai + M / W = sc, the ratio at which the extreme concrete
        // fibre just reaches its allowable stress.
        const double q2 = 10800 * a * a * b * sc;
        const double q1 = (sc * b - P / h) * 360 * a * a + 30 * sc * b * h * h - 180 * M;
        const double q0 = sc * b * h * h - h * P - 6 * M;
        const double disc = q1 * q1 - 4 * q2 * q0;
        // No real root: the uncracked ratio stays.
        if (q2 != 0 && disc >= 0) rho = (-q1 + std::sqrt(disc)) / (2 * q2) + 0.0001;
        if (rho < rhoMin) rho = rhoMin;
    }
    // Up to this tension the uncracked result stands; beyond it the concrete in tension is dropped
    // and rho is found again.
    if (sigmaMin < -0.35 * sc) {
        // T1 and T2 are the moments of P about the compression and the tension steel. With equal
        // steel at both ends and stresses linear over the depth, eliminating the steel area leaves
        // a cubic in the compression depth x.
        const double p = sc * b / 2, T1 = (e - a) * P, T2 = (a + e) * P;
        const double c3 = 2 * p / 3, c2 = -4 * p * h / 3, c1 = (d * d + c * c) * p + T2 + T1, c0 = c * T1 + T2 * d;
        double x = h / 2;
        bool settled = false;
        // A bounded search: a flat derivative or no settling reports the
        // section as insufficient.
        for (int it = 0; it < 200; ++it) {
            const double f = ((c3 * x + c2) * x + c1) * x - c0;
            const double df = (3 * c3 * x + 2 * c2) * x + c1;
            if (df == 0 || !std::isfinite(df)) break;
            const double dx = f / df;
            x -= dx;
            if (!std::isfinite(x)) break;
            if (std::abs(dx) <= 0.1) {
                settled = true;
                break;
            }
        }
        // A root outside 0 to d would give a zero or negative tension stress or a division by zero
        // below.
        if (!settled || x <= 0 || x >= d) {
            r.Insufficient = true;
            r.ConcreteDemand = m.ConcreteClassStrength;
            r.Ratio = o.ColumnMaxSteelRatio;
            r.Area = r.Ratio * b * h;
            return r;
        }
        r.ConcreteDemand = sc;
        const double sigma = (d - x) * 15 * sc / x;
        // Moments about the compression steel give the tension force, then its ratio at stress
        // sigma.
        rho = (sc * b * x * (x / 3 - c) / 2 + T1) / ((d - c) * sigma * b * h);
        // Keeps the steel force while lowering its stress to ss. With d = 45, x = 15, sc = 70 and
        // ss = 1400, sigma is 2100: rho grows by 1.5 and the concrete stress drops to 46.7.
        if (sigma > ss) {
            rho = rho * sigma / ss;
            r.ConcreteDemand = ss * x / ((d - x) * 15);
        }
    }
    if (rho < rhoMin) rho = rhoMin;
    // At the cap the class strength is reported in place of a working stress.
    if (rho > o.ColumnMaxSteelRatio) {
        rho = o.ColumnMaxSteelRatio;
        r.ConcreteDemand = static_cast<float>(m.ConcreteClassStrength);
    }
    // Axial load alone is too much for the concrete here; only the reported figure changes, not
    // the steel.
    if (b * h * sc < 0.9 * 1000 * N) r.ConcreteDemand = static_cast<float>(m.ConcreteClassStrength);
    r.Ratio = rho;
    r.Area = rho * b * h;
    return r;
}

}  // namespace engineering
