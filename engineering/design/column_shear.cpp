/*
 * Finds the shear a column must carry and the ties that carry it. ColumnShearDemand runs first:
 * Envelope gives it a shear and a governing case for each direction, and ColumnShearDesign uses
 * that case to pick the axial force before it weighs shear against confinement. The resistance,
 * the stresses of members without bars and the tie spacing are separate calculations on plain
 * inputs. No function keeps state between calls. Forces enter in t and are turned into kg where
 * they meet strengths in kg/cm².
 */
#include "engineering/design/column_shear.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/number_text.h"
#include "model/settings/design_option_flags.h"

namespace engineering {

namespace {

double Nearest(double x) { return std::nearbyint(x); }

// The design shear of one direction; g the governing load case.
double Envelope(const CaseValues& V, const std::vector<UserCombination>& combinations, double deadFactor,
                double liveFactor, std::int32_t& g) {
    auto a = [&](int k) { return std::abs(V[static_cast<std::size_t>(k)]); };
    double Vd = a(1) + a(2);
    // g ends as 1 for gravity or as a case from 9 to 15; ColumnShearDesign reads a value below 9
    // as gravity.
    g = 1;
    const double G = Vd;
    for (int k = 9; k <= 15; ++k)
        if (G + a(k) > Vd) {
            Vd = G + a(k);
            g = k;
        }
    const double Fg = a(1) * deadFactor + a(2) * liveFactor;
    // Factored gravity can take the lead back: with |V1| = 10, |V2| = 5 and |V9| = 4, case 9 gives
    // 19, but factors 1.4 and 1.6 give 22, so g returns to 1.
    if (Fg > Vd) {
        Vd = Fg;
        g = 1;
    }
    // The largest of f |V(k)| over a range, a later case only when strictly larger.
    auto largest = [&](double f, int from, int to) {
        float held = static_cast<float>(f * a(from));
        double value = f * a(from);
        for (int k = from + 1; k <= to; ++k)
            if (static_cast<float>(f * a(k)) > held) {
                held = static_cast<float>(f * a(k));
                value = f * a(k);
            }
        return value;
    };
    double Smax = 0;
    const std::size_t n = std::min<std::size_t>(combinations.size(), 30);
    for (std::size_t c = 0; c < n; ++c) {
        const UserCombination& u = combinations[c];
        double S = u.G * a(1);
        // A Q, E or W factor of zero or below drops its term, while the G, S and T terms are added
        // with whatever sign their factor has.
        if (u.Q > 0) S += largest(u.Q, 2, 7);
        S += u.S * a(8);
        if (u.E > 0) S += largest(u.E, 9, 12);
        if (u.W > 0) S += std::max(u.W * a(13), u.W * a(14));
        S += u.T * a(15);
        Smax = std::max(Smax, S);
    }
    // A user combination raises the shear but leaves g as it was, so the axial force picked later
    // is still that of the load case found above.
    if (Smax > Vd) Vd = Smax;
    return Vd;
}

}  // namespace

ShearDemand ColumnShearDemand(const CaseValues& shearX, const CaseValues& shearY,
                              const std::vector<UserCombination>& combinations, double deadFactor,
                              double liveFactor, double strongX, double strongY) {
    ShearDemand d;
    d.Vdx = Envelope(shearX, combinations, deadFactor, liveFactor, d.CaseX);
    d.Vdy = Envelope(shearY, combinations, deadFactor, liveFactor, d.CaseY);
    // Factors of 1 or less are ignored. Applied after the envelope, the factor also scales a shear
    // that a user combination set.
    if (strongX > 1) d.Vdx *= strongX;
    if (strongY > 1) d.Vdy *= strongY;
    return d;
}

ColumnShearResult ColumnShearDesign(const ColumnShearInput& in, const ShearDemand& v) {
    ColumnShearResult r;
    const double b = in.SideB, h = in.SideH;
    const bool circle = in.Shape == 2;
    constexpr double pi = 3.14159265358979;
    double Ac, ex, ey;
    const bool polygon = in.Shape == 3;
    if (circle) {
        // For a circle SideH is the inner diameter, and it counts only when SideB exceeds it by
        // more than 5 cm: 60 and 40 give (3600 - 1600) π / 4 = 1571 cm².
        const double Di = h > 0 && b > h + 5 ? h : 0;
        Ac = (b * b - Di * Di) * pi / 4;
        ex = ey = b / 100;
    } else if (polygon) {
        Ac = in.PolygonArea;
        ex = std::abs(in.PolygonExtentX) / 100;
        ey = std::abs(in.PolygonExtentY) / 100;
    } else {
        Ac = b * h;
        ex = b / 100;
        ey = h / 100;
    }
    if (ex == 0) ex = 0.01;
    if (ey == 0) ey = 0.01;
    if (static_cast<float>(Ac) == 0) Ac = 0.001;
    r.SectionArea = Ac;
    double L = in.Height;
    if (L < 0.2) L = 1.0;

    const double Nx = v.CaseX < 9 ? in.GravityAxialForce : in.SeismicAxialForceX;
    const double Ny = v.CaseY < 9 ? in.GravityAxialForce : in.SeismicAxialForceY;
    double bw, dl, V1, V2, N;
    // bw is the shorter extent and dl the longer, both in m; V1 acts along dl and V2 along bw.
    // With equal extents, as in a circle, the larger shear becomes V1, and equal shears go to Y.
    if (ex > ey) {
        bw = ey, dl = ex, V1 = v.Vdx, V2 = v.Vdy, N = Nx;
    } else if (ex < ey) {
        bw = ex, dl = ey, V1 = v.Vdy, V2 = v.Vdx, N = Ny;
    } else {
        bw = ex, dl = ey;
        if (v.Vdx > v.Vdy)
            V1 = v.Vdx, V2 = v.Vdy, N = Nx;
        else
            V1 = v.Vdy, V2 = v.Vdx, N = Ny;
    }
    double V1k = 1000 * V1;
    const double V2k = 1000 * V2;
    if (bw == 0) bw = 0.2;
    const double fck = in.fck, fyk = in.fyk;

    // Methods other than ultimate strength end in this block, with Ratio, Fcd, Fyd and CoreArea
    // left at 0 and ConfinementRan false. The check value still gets the minimum ratio when the
    // concrete carries the shear or fyk is 0.
    if (in.DesignMethod != 1) {
        if (circle) dl *= 3.14;
        r.MinRatio = in.WallSection > 0 ? in.WallMinWebRatio : 0.001;
        const double m = Ac * r.MinRatio / dl / 100;
        const double Vc = 0.25 * 1.106 * std::sqrt(std::max(fck, 0.0)) * Ac;
        double T = Vc > V1k || fyk <= 0 ? 0 : (V1k - Vc) * L / (0.8 * bw * fyk);
        if (m * L > T) T = m * L;
        r.DesignCheckValue = T;
        r.ConfinementRatio = r.MinRatio;
        return r;
    }

    // Shear ratio.
    const bool aci = in.ConcreteCodeIndex == 3;
    double Vc;
    if (aci) {
        r.Fyd = fyk;
        r.Fcd = fck;
        // N is in t and Ac in cm², so 0.14 t/cm² stands for 140 kg/cm².
        Vc = 0.5376 * std::sqrt(std::max(fck, 0.0)) * Ac * (1 + N / Ac / 0.14);
        if (in.Phi > 0) V1k /= in.Phi;
    } else {
        r.Fyd = fyk / in.SteelFactor;
        r.Fcd = fck / in.ConcreteFactor;
        const double fctd = 1.106 * std::sqrt(std::max(fck, 0.0)) / in.TensionFactor;
        Vc = 0.65 * fctd * Ac;
        if (in.ConcreteTensionRuleOption != 0) Vc *= 1 + (N > 0 ? 0.07 : 0.3) * N / Ac;
    }
    r.MinRatio = in.WallSection > 0 ? in.WallMinWebRatio : in.SeismicCodeIndex == 0 ? 0.001 : 0.002;
    const double cc = std::max(in.Cover - 1.5, 1.0);
    // Counts positions about 25 cm apart, halves to even: extents of 0.60 and 0.30 m give nl = 3
    // and ns = 2, so q = 2/3 x 2 = 1.33. It scales the short direction's need so that rho2 can be
    // compared with rho1.
    const double nl = 1 + Nearest(dl / 0.25), ns = 1 + Nearest(bw / 0.25);
    const double q = (ns / nl) * (dl / bw);
    const double fyd = r.Fyd > 0 ? r.Fyd : 1;
    const double Vcs = aci ? (in.Phi > 0 ? Vc / in.Phi : Vc) : (in.WallSection + in.PanelEndCount != 0 ? 1.0 : 0.8) * Vc;
    // A shear of 30000 kg against 20000 kg of concrete, on 2500 cm² at 3650 kg/cm², needs 0.0011;
    // a MinRatio of 0.002 then wins below.
    const double rho1 = Vcs < V1k ? (V1k - Vcs) / (Ac * fyd) : r.MinRatio;
    const double rho2 = Vcs < V2k ? 1.1 * q * (V2k - Vcs) / (Ac * fyd) : r.MinRatio;
    double rho = rho1 < rho2 ? rho2 : rho1;
    if (r.MinRatio > rho) rho = r.MinRatio;
    // Stays the shear ratio for walls and columns with panel ends, which skip the confinement
    // block.
    double rhoC = rho1;
    const double Nmax = std::max({0.0, in.SeismicAxialForceX, in.SeismicAxialForceY});

    if (in.PanelEndCount == 0 && in.WallSection == 0) {
        r.ConfinementRan = true;
        const double kc = in.HighDuctility == 0 && in.SeismicCodeIndex > 5 ? 0.5 : 1.0;
        const double ratio = fyk > 0 ? fck / fyk : 0;
        double Ack;
        if (circle) {
            Ack = (b - 2 * cc) * (b - 2 * cc) * 3.14 / 4;
            rhoC = model::ConfinementAreaRuleOfCircles(in.ConfinementShapeMask) && Ack > 0 ? kc * 0.45 * (Ac / Ack - 1) * ratio : 0.0025;
            const double rhoC2 = model::ConfinementStrengthRuleOfCircles(in.ConfinementShapeMask) ? kc * 0.12 * ratio : 0;
            rhoC = std::max(rhoC, rhoC2);
            // The tie of a confined circle runs round its circumference.
            dl *= 3.14;
        } else {
            if (polygon) {
                Ack = Ac - cc * in.PolygonPerimeter;
                // A value of 8100 makes the core 0.81 Ac, in place of the area less a cover strip.
                if (in.EquivalentAreaRatio > 0) Ack = Ac * in.EquivalentAreaRatio / 10000.0;
            } else {
                Ack = (b - 2 * cc) * (h - 2 * cc);
            }
            // Keeps the core from reaching zero or below when the cover is deep for the section;
            // Ac / Ack - 1 is then 1.
            if (static_cast<float>(0.5 * Ac) > static_cast<float>(Ack)) Ack = 0.5 * Ac;
            rhoC = model::ConfinementAreaRuleOfRectangles(in.ConfinementShapeMask) ? kc * 0.3 * (Ac / Ack - 1) * ratio : 0.0025;
            // A 50 x 50 cm column with Cover 3 has cc = 1.5 and a core of 2209 cm². With fck / fyk
            // = 1/14, kc = 1 and both rules on, the area rule gives 0.0028 and the strength rule
            // 0.0054, so the second holds.
            const double rhoC2 = model::ConfinementStrengthRuleOfRectangles(in.ConfinementShapeMask) ? kc * 0.075 * ratio : 0.002;
            rhoC = std::max(rhoC, rhoC2);
        }
        r.CoreArea = Ack;
        // A largest axial force below 150 t, for 2500 cm² and fck = 300, takes a third off: 0.0054
        // becomes 0.0036.
        if (0.2 * Ac * fck > 1000 * Nmax) rhoC = 2 * rhoC / 3;
        // The mix exceeds rho only when rhoC does: 0.0036 with rho = 0.002 gives 0.0026.
        if (0.35 * rhoC + 0.65 * rho > rho) rho = 0.35 * rhoC + 0.65 * rho;
    }
    r.ConfinementRatio = rhoC;
    if (rho < r.MinRatio) rho = r.MinRatio;
    r.Ratio = rho;
    r.DesignCheckValue = Ac * rho * L / dl;
    return r;
}

ColumnShearResistanceRules PrintedShearResistanceRules(bool newCode) {
    ColumnShearResistanceRules rules;
    rules.DefaultSpacing = 30;
    rules.WholeLegs = true;
    rules.NewCodeCrushingLimit = newCode;
    return rules;
}

ColumnShearResistance ColumnShearResistanceOf(const ColumnShearResistanceInput& in, const ColumnShearResistanceRules& rules) {
    ColumnShearResistance r;
    const double Ac = in.Ac;
    if (in.Aci) {
        r.Fcd = in.fck;
        r.r = std::sqrt(std::max(in.ClassValue, 0.0));
        r.Fyd = in.fyk;
        const double Nu = in.DeadFactor * in.N1 + in.LiveFactor * in.N2;
        r.Vc = Ac > 0 ? 0.5376 * r.r * Ac / 1000 * (1 + Nu / Ac / 0.14) : 0;
        r.Vmax = Ac * 2.2 * r.r / 1000;
    } else {
        r.Fcd = in.ConcreteFactor > 0 ? in.fck / in.ConcreteFactor : in.fck;
        r.r = in.TensionFactor > 0 ? 1.106 * std::sqrt(std::max(in.fck, 0.0)) / in.TensionFactor : 0;
        r.Fyd = in.SteelFactor > 0 ? in.fyk / in.SteelFactor : in.fyk;
        r.Vc = 0.65 * r.r * Ac / 1000;
        r.Vmax = rules.NewCodeCrushingLimit ? 0.85 * 10.197 * std::sqrt(std::max(in.fck, 0.0) / 10) * Ac / 1000
                                            : 0.22 * Ac * r.Fcd / 1000;
    }
    double s = in.TieSpacing > in.ConfinedSpacing && in.ConfinedSpacing > 0 ? in.ConfinedSpacing : in.TieSpacing;
    // s divides the tie shares below, so a zero must not get through.
    if (s == 0) s = rules.DefaultSpacing;
    r.Spacing = s;
    const double d = in.TieDiameter;
    const double legsX = rules.WholeLegs ? common::RoundUp(in.LegsX) : in.LegsX;
    const double legsY = rules.WholeLegs ? common::RoundUp(in.LegsY) : in.LegsY;
    // 0.00785 d² is the area of one leg in cm² for d in mm: four legs of 10 mm give 3.14 cm².
    const double AswX = legsX * 0.00785 * d * d, AswY = legsY * 0.00785 * d * d;
    const double VwX = AswX * in.DimX * r.Fyd / s / 1000, VwY = AswY * in.DimY * r.Fyd / s / 1000;
    r.AswX = AswX;
    r.AswY = AswY;
    r.VwX = VwX;
    r.VwY = VwY;
    if (in.Aci) {
        // Phi scales concrete and ties alike, while k below scales the concrete only; the cap at
        // Vmax follows either.
        r.Vrx = in.Phi * (r.Vc + VwX);
        r.Vry = in.Phi * (r.Vc + VwY);
    } else {
        const double k = in.Wall + in.PanelEndCount != 0 ? 1.0 : 0.8;
        r.Vrx = k * r.Vc + VwX;
        r.Vry = k * r.Vc + VwY;
    }
    r.Vrx = std::min(r.Vrx, r.Vmax);
    r.Vry = std::min(r.Vry, r.Vmax);
    return r;
}

NonRcShear NonRcShearStress(const CaseValues& shearX, const CaseValues& shearY, double N1, double N2, double A,
                            double fx, double fy, double tau0, double deadFactor, double liveFactor,
                            double frictionFactor) {
    NonRcShear r;
    if (A <= 0) A = 10;
    auto gravity = [&](const CaseValues& v) { return std::abs(v[2]) * liveFactor + std::abs(v[1]) * deadFactor; };
    auto seismic = [&](const CaseValues& v, double f, double start) {
        double held = start;
        // Gravity enters unfactored and with its signs: V1 = 10 and V2 = -4 add 6 here, whereas
        // gravity() adds magnitudes. Starting from the factored gravity shear keeps the result
        // from falling below it.
        for (std::size_t k = 9; k <= 16; ++k) held = std::max(held, std::abs(v[k]) * f + std::abs(v[1] + v[2]));
        return held;
    };
    const double V0x = gravity(shearX), V0y = gravity(shearY);
    r.GravityStressX = V0x * 1000 / A;
    r.GravityStressY = V0y * 1000 / A;
    r.Vx = seismic(shearX, fx, V0x);
    r.Vy = seismic(shearY, fy, V0y);
    r.V = r.Vx > r.Vy ? r.Vx : r.Vy;
    r.SeismicStressX = r.Vx * 1000 / A;
    r.SeismicStressY = r.Vy * 1000 / A;
    r.Allowable = static_cast<float>(tau0 + frictionFactor * (N1 + N2) * 1000 / A);
    return r;
}

double ColumnTieSpacing(double sideB, double sideH, bool circular, std::int32_t wallSection, double barDiameter,
                        double cover, double circularTieOption, double sideDivisor, double highDuctility,
                        std::int32_t modernSeismicCode) {
    double d = static_cast<float>(std::min(sideB, sideH));
    if (d < 20) d = 20;
    double s = 15;
    if (circular) {
        const double r = Nearest(sideB - cover);
        // SideB 40 and cover 3 leave 37: option 1 gives 7.4, otherwise 12.3 is cut to 10.
        if (circularTieOption == 1.0) {
            s = r / 5;
            if (s > 8) s = 8;
        } else {
            s = r / 3;
            if (s > 10) s = 10;
        }
    } else if (wallSection != 0) {
        s = 10;
    } else {
        // Without a side divisor the side sets no limit.
        if (sideDivisor > 0) {
            // The 0.1 forgives a quotient just short of a whole number: 11.95 counts as 12, and so
            // does 12.5.
            const double q = std::floor(d / sideDivisor + 0.1);
            if (q < 15) s = q;
        }
        const double f = highDuctility == 1.0 ? 0.6 : 0.8;
        // A 14 mm bar allows 8 cm when highDuctility is 1, otherwise 11. Circles and walls do not
        // reach this limit.
        if (modernSeismicCode == 1 && s > std::floor(barDiameter * f)) s = std::floor(barDiameter * f);
    }
    if (s < 5) s = 5;
    return static_cast<float>(s);
}

}  // namespace engineering
