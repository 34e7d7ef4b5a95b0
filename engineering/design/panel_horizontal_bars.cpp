/*
 * Works out the horizontal steel of a shear-wall panel in two separate steps. PanelShearCapacity
 * finds the governing shear, raised by the seismic design shear when that option is on, and turns
 * the part the concrete does not carry into a steel area over the height. PanelEndBarArea searches
 * the bar table for a diameter and spacing that reach a given area. Neither keeps anything between
 * calls.
 */
#include "engineering/design/panel_horizontal_bars.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/rt/convert.h"
#include "model/settings/option_flags.h"

namespace engineering {

namespace {

// Gravity shear of a direction and its raise by the lateral cases 9..16:
// the shear and the axial force that goes with it.
void Envelope(const CaseValues& V, const CaseValues& N, const PanelShearOptions& o, double& Vg, double& Ng) {
    const double NGQ = N[1] + N[2];
    Vg = o.NonRcLiveFactor * std::abs(V[2]) + o.NonRcDeadFactor * std::abs(V[1]);
    Ng = o.NonRcLiveFactor * N[2] + o.NonRcDeadFactor * N[1];
    for (int k = 9; k <= 16; ++k) {
        // Lateral cases are added to unfactored gravity. A case replaces the factored gravity
        // shear only when strictly larger, and its axial force replaces Ng with it, so the two
        // stay a matching pair.
        const double v = std::abs(V[1] + V[2]) + std::abs(V[static_cast<std::size_t>(k)]);
        if (v > Vg) {
            Vg = v;
            Ng = std::abs(N[static_cast<std::size_t>(k)]) + NGQ;
        }
    }
}

// The seismic design shear of the panel's own direction (V, governing case
// c, factor R) with the orthogonal share of the other (W, case d, factor S).
double SeismicDesignShear(const CaseValues& V, std::size_t c, double R, const CaseValues& W, std::size_t d,
                          double S, double orthogonal, double f1, double f2, double Q, std::int32_t bits) {
    const double gravity = std::abs(V[1]) + std::abs(V[2]);
    double Va = gravity + std::abs(V[c]) + orthogonal * std::abs(W[d]);
    double Vb = gravity + R * std::abs(V[c]) + S * orthogonal * std::abs(W[d]);
    // Bit 1 of the options puts a floor of half the wall shear under Vb, before the two candidates
    // are compared.
    if (static_cast<float>(Q / 2) > static_cast<float>(Vb) && (bits & 2) != 0) Vb = Q / 2;
    Va = f1 * f2 * Va;
    // The smaller of the amplified shear and the behaviour-factor shear governs. With f1 or f2 at
    // 0 the amplified one is 0, so the caller keeps its envelope shear.
    if (Vb < Va) Va = Vb;
    return Va;
}

}  // namespace

PanelShearResult PanelShearCapacity(double b, double h, double H, double f1, double f2, const PanelShearForces& in,
                                    const PanelShearOptions& o) {
    PanelShearResult r;
    const double t1 = b / 100, t2 = h / 100;
    r.SectionArea = static_cast<float>(b * h);
    const double Ac = r.SectionArea;
    double Vx = 0, Nx = 0, Vy = 0, Ny = 0;
    Envelope(in.ShearX, in.AxialForce, o, Vx, Nx);
    Envelope(in.ShearY, in.AxialForce, o, Vy, Ny);

    if (o.WallShearFactorOption == 1.0) {
        const auto& X = in.ShearX;
        const auto& Y = in.ShearY;
        // The larger of the two cases of the direction governs: 9 and 10 for X, 11 and 12 for Y; a
        // tie keeps the first.
        const std::size_t cX = static_cast<float>(std::abs(X[10])) > static_cast<float>(std::abs(X[9])) ? 10 : 9;
        const std::size_t cY = static_cast<float>(std::abs(Y[12])) > static_cast<float>(std::abs(Y[11])) ? 12 : 11;
        const double theta = std::abs(std::atan(in.AxisSlope)) * 180 / std::numbers::pi;
        const double orthogonal = model::OrthogonalEffectOnWall(o.OrthogonalEffectMask, theta) ? 0.3 : 0;
        const double Rx = in.BehaviourX / 2, Ry = in.BehaviourY / 2;
        // Only the direction of the longer side is raised; a square section keeps its envelope
        // shears.
        if (t1 > t2) {
            const double Va = SeismicDesignShear(X, cX, Rx, Y, cY, Ry, orthogonal, f1, f2, in.WallShear,
                                                 o.WallShearOptionBits);
            if (Vx < Va) Vx = Va;
        } else if (t1 < t2) {
            const double Va = SeismicDesignShear(Y, cY, Ry, X, cX, Rx, orthogonal, f1, f2, in.WallShear,
                                                 o.WallShearOptionBits);
            if (Vy < Va) Vy = Va;
        }
    }

    double t = t1, L = t2;
    // A square section has no long side, so the larger shear decides the direction.
    bool alongX = t1 > t2 || (t1 == t2 && Vx > Vy);
    if (t1 > t2) {
        t = t2;
        L = t1;
    }
    // From t to kg, to match strengths in kg/cm²; Nd stays in t.
    r.Vd = 1000 * (alongX ? Vx : Vy);
    r.Nd = alongX ? Nx : Ny;
    // Guards the steel force below against a zero thickness; the section area is already fixed and
    // does not change.
    if (t == 0) t = 0.2;
    const double Vd = r.Vd, Nd = r.Nd;
    double A = 0;
    if (o.Ultimate) {
        const double fck = o.ConcreteStrength;
        double rho = o.WallMinWebRatio;
        r.Fyd = static_cast<float>(o.SteelFactor > 0 ? o.TieSteelStrength / o.SteelFactor : 0);
        r.Fcd = static_cast<float>(o.ConcreteFactor > 0 ? fck / o.ConcreteFactor : 0);
        const double fctd = 1.106 * std::sqrt(std::max(fck, 0.0)) / (o.TensionFactor > 0 ? o.TensionFactor : 1);
        // Without a steel strength or a length the bars carry nothing: the
        // minimum ratio stands.
        const double steel = t * 10000 * L * r.Fyd;
        if (o.Aci) {
            const double gamma = Nd > 0 ? 0.06 : 0.04;
            const double Vc = Ac > 0 ? (gamma * Nd / Ac + 1) * 0.65 * fctd * Ac : 0;
            const double phi = o.ShearPhi > 0 ? o.ShearPhi : 1;
            if (Vc / phi < Vd && steel > 0) rho = (Vd - Vc / phi) / steel;
        } else {
            double Vc = 0.65 * fctd * Ac;
            if (o.ConcreteTensionRuleOption != 0) {
                const double gamma = Nd > 0 ? 0.07 : 0.3;
                Vc = Ac > 0 ? (gamma * Nd / Ac + 1) * 0.65 * fctd * Ac : 0;
            }
            if (Vd > Vc && steel > 0) rho = (Vd - Vc) / steel;
        }
        // Compared as floats, so a ratio that differs from the minimum only beyond float precision
        // does not count as below it.
        if (static_cast<float>(rho) < static_cast<float>(o.WallMinWebRatio)) rho = o.WallMinWebRatio;
        // Ac / L is the steel section per metre of height. For 20 x 300 cm, H = 3 m and a ratio of
        // 0.0025: 6000 x 0.0025 x 3 / 3 = 15 cm².
        A = L > 0 ? Ac * rho * H / L : 0;
    } else {
        // The minimum web ratio is a plain ratio (0.0025): its area per metre
        // of height is the ultimate method's, ratio x Ac / L.
        const double rhoD = L > 0 ? o.WallMinWebRatio * Ac / L : 0;
        const double fct = 1.106 * std::sqrt(std::max(o.ConcreteStrength, 0.0));
        const double Vc = 0.25 * fct * Ac;
        if (Vc > Vd) {
            A = 0;
        } else if (static_cast<float>(o.TieSteelStrength) > 0 && L > 0) {
            // The shear over the panel's length, as in the ultimate method.
            A = (Vd - Vc) * H / (o.TieSteelStrength * L);
        }
        // The minimum also covers the cases where A stayed 0: concrete that carries the whole
        // shear, no steel strength or no length.
        if (A < rhoD * H) A = rhoD * H;
    }
    r.Area = static_cast<float>(A);
    return r;
}

// Takes the first pair that carries A, trying thin bars before thick ones and, for each bar, wide
// spacings before narrow ones. The result is therefore the thinnest sufficient bar, not the least
// steel.
PanelHorizontalBars PanelEndBarArea(double A, double H, double dL, const PanelBarTable& bars,
                                    const PanelBarOptions& o) {
    const double Lc = 100 * H;
    const double sMax = o.WallTieSpacing;
    double sMin = rt::RoundEven(o.ColumnMinTieSpacing);
    // The bar limit in whole cm: a 14 mm bar with factor 12 gives 16.9, cut to 16. It can only
    // lower the narrowest spacing, never raise it.
    const double e = rt::Int(dL * o.TieSpacingBarFactor / 10 + 0.1);
    if (e < sMin) sMin = e;
    // This floor also keeps the spacing above zero where it divides the height.
    if (sMin < 5) sMin = 5;
    // Row 0 is unused, so 13 is the last row the table can hold.
    const std::int32_t count = std::clamp(bars.Count, 0, 13);
    std::int32_t last = count;
    double lastSpacing = 0;
    bool reached = false;
    for (std::int32_t i = 1; i <= count; ++i) {
        const double d = bars.Diameter[static_cast<std::size_t>(i)];
        if (d < o.WallMinTieDiameter) continue;
        const double step = i < bars.From12 ? 5 : 1;
        for (double s = sMax; s >= sMin; s -= step) {
            // In 5 cm steps the narrowest spacing itself is passed over unless it is also the
            // widest: from 20 down to 10 only 20 and 15 are tried.
            if (step == 5 && sMax > sMin && s == sMin) continue;
            lastSpacing = s;
            reached = true;
            const double n = (rt::Int(Lc / s) + 1) * 2;
            // 127.3 turns d² in mm² into a bar area in cm². Over 3 m at 20 cm there are 16 bars on
            // each face, 32 in all; with 8 mm bars that is 32 x 64 / 127.3 = 16.1 cm², enough for
            // 15.
            if (n * d * d / 127.3 >= A) return {static_cast<float>(d), static_cast<std::int32_t>(s)};
        }
    }
    // No pair carried A: the last table row is returned with the last spacing tried, or with the
    // widest when none was tried. The result does not tell this from a found pair, so a caller
    // that must know has to check the area.
    PanelHorizontalBars r;
    r.Diameter = static_cast<float>(last >= 1 ? bars.Diameter[static_cast<std::size_t>(last)] : 0);
    r.Spacing = static_cast<std::int32_t>(reached ? lastSpacing : sMax);
    return r;
}

}  // namespace engineering
