/*
 * Sizes the bar ring of a solid or hollow circular column by trial and traces the interaction
 * curve of the result. Both rest on Section::Forces, which sums the concrete zone and the bar
 * stresses for one neutral-axis depth: the design inverts it by a secant search at the given axial
 * force, while the curve steps through depths. The design loop changes the bar positions and bar
 * area of one Section between trials, so both must be current before Capacity is called.
 */
#include "engineering/design/circular_column.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engineering {

namespace {

// Circular segment of radius r cut at distance h from the centre.
double Segment(double r, double h) {
    // b is half the chord and t half the angle it spans at the centre; the clamp keeps the root
    // real when h reaches r. With r = 25 and h = 15, b = 20, t = 0.927 and the area is 625 ·
    // (0.927 - 0.48) = 280.
    const double b = std::sqrt(std::max(r * r - h * h, 0.0));
    const double t = std::atan2(b, h);
    return r * r * (t - std::sin(t) * std::cos(t));
}
// Divides the segment's first moment, 2/3 b³, by its area; an empty segment returns 0.
double SegmentCentroid(double r, double h) {
    const double b = std::sqrt(std::max(r * r - h * h, 0.0));
    const double S = Segment(r, h);
    return S > 0 ? (2.0 / 3.0) * b * b * b / S : 0;
}

struct Section {
    double R, Ri, Fcd, Fyd;
    bool Ultimate;
    std::vector<double> x;
    double Ab;

    // Axial force and moment of the section with neutral-axis depth c.
    void Forces(double c, double& N, double& M) const {
        const ZoneArea z = CircularCompressionZone(R, Ri, Ultimate ? 0.85 * c : c);
        const double Fc = (Ultimate ? 0.85 : 1.0) * Fcd * z.A;
        N = Fc;
        M = Fc * z.Y;
        for (const double xi : x) {
            // Strain is linear, from its full value at the compressed face (x = R) to zero at x =
            // R - c. Under ultimate design with R = 25 and c = 20, a bar at x = 15 gets 6000 · 0.5
            // = 3000 in compression and one at x = -5 gets -3000, before the cut at Fyd. c must
            // not be zero.
            double s = Ultimate ? 6000 * (1 + (xi - R) / c) : 15 * Fcd * (xi + c - R) / c;
            if (std::abs(s) > Fyd) s = std::copysign(Fyd, s);
            N += Ab * s;
            M += Ab * s * xi;
        }
    }

    // Moment capacity at axial force Nd by the secant search on the depth.
    double Capacity(double Nd) const {
        double c = R / 2, cPrev = 0, dPrev = 0, M = 0;
        for (int e = 1; e <= 50; ++e) {
            double N;
            Forces(c, N, M);
            const double dN = N - Nd;
            double next;
            // The secant needs two points, so the first two steps just move by R / 10 towards the
            // target force.
            if (e <= 2) {
                next = dN > 0.5 ? c - R / 10 : c + R / 10;
            } else {
                // Two forces less than 1 kg apart end the search, which also keeps the divisor
                // below from vanishing.
                if (std::abs(dPrev - dN) < 1) break;
                next = c - (cPrev - c) * dN / (dPrev - dN);
            }
            cPrev = c;
            dPrev = dN;
            c = std::max(next, R / 20);
        }
        return M;
    }
};

}  // namespace

ZoneArea CircularCompressionZone(double R, double Ri, double a) {
    double A1 = 0, y1 = 0, A2 = 0, y2 = 0;
    if (a >= 2 * R) return {3.14 * (R * R - Ri * Ri), 0};
    if (a < R) {
        const double h = R - a;
        A1 = Segment(R, h);
        y1 = SegmentCentroid(R, h);
        if (Ri > 0 && a > R - Ri) {
            A2 = Segment(Ri, h);
            y2 = SegmentCentroid(Ri, h);
        }
    } else if (a == R) {
        A1 = 3.14 * R * R / 2;
        y1 = (2.0 / 3.0) * R * R * R / A1;
        if (Ri > 0) {
            A2 = 3.14 * Ri * Ri / 2;
            y2 = (2.0 / 3.0) * Ri * Ri * Ri / A2;
        }
    } else {
        // Past the centre the zone is the circle less the uncovered segment. The whole circle has
        // no moment about its centre, so the zone's moment equals the segment's in size, and
        // dividing it by A1 gives y1.
        const double h = a - R;
        const double S = Segment(R, h);
        A1 = 3.14 * R * R - S;
        y1 = A1 != 0 ? SegmentCentroid(R, h) * S / A1 : 0;
        if (Ri > 0) {
            if (Ri > h) {
                const double Si = Segment(Ri, h);
                A2 = 3.14 * Ri * Ri - Si;
                y2 = A2 != 0 ? SegmentCentroid(Ri, h) * Si / A2 : 0;
            } else {
                A2 = 3.14 * Ri * Ri;
                y2 = 0;
            }
        }
    }
    if (A2 == 0) return {A1, y1};
    const double A = A1 - A2;
    return {A, A != 0 ? (A1 * y1 - A2 * y2) / A : 0};
}

CircularRatio CircularMinimumRatio(const CircularRatioValues& v, double R, double Ri) {
    CircularRatio out;
    double rho = v.ColumnMinSteelRatio;
    if (v.OwnMaterialMinSteelRatio > 0 && v.ConcreteClass > 5) rho = v.OwnMaterialMinSteelRatio;
    if (v.ColumnMinRatioHalving == 1.0) rho /= 2;
    // The floor comes after the halving: 0.008 is halved to 0.004 and then raised to 0.005.
    if (rho < 0.005) rho = 0.005;
    out.Fyd = v.Fyd;
    if (v.SeismicTensionFlag == 1.0) {
        const double Nt = std::abs(std::min(v.MinAxialForceX, v.MinAxialForceY));
        out.Fyd = v.SteelMaterialFactor != 0 ? v.SteelStrength / v.SteelMaterialFactor : v.SteelStrength;
        const double Ag = 3.14 * (R * R - Ri * Ri);
        if (out.Fyd > 0 && Ag > 0) {
            double rhoT = 1000 * Nt / out.Fyd / Ag;
            if (v.ConcreteTensionRuleOption == 1) rhoT = std::max(rhoT, 1.5 * v.ConcreteTensionStrength / out.Fyd);
            rho = std::max(rho, rhoT);
        }
    }
    out.MinRatio = rho;
    return out;
}

InteractionCurve CircularInteractionCurve(const CircularCurveInput& in) {
    InteractionCurve c;
    const std::int32_t n = in.Count;
    if (n <= 0 || in.R <= 0) return c;
    const double twoPi = 8 * std::atan(1.0);
    const double rb = in.R - in.Cover;
    Section s{in.R, in.Ri, in.Fcd, in.Fyd, in.Ultimate, std::vector<double>(static_cast<std::size_t>(n), 0.0),
              in.Diameter * in.Diameter * in.AreaFactor / 127.38};
    for (std::int32_t i = 0; i < n; ++i) s.x[static_cast<std::size_t>(i)] = -rb * std::cos(i * twoPi / n);
    const double Ag = 3.14 * (in.R * in.R - in.Ri * in.Ri);
    c.N[1] = (in.Ultimate ? 0.85 : 1.0) * in.Fcd * Ag + in.Fyd * n * s.Ab;
    c.M[1] = 0;
    // For 40 depths and R = 25 the step is 60 / 41 = 1.46, so c runs from 59.0 down to 1.96 and
    // stays above zero, as Forces needs.
    const double step = 2.4 * in.R / (CurvePointCount + 1);
    for (int j = 1; j <= CurvePointCount; ++j) s.Forces(2.4 * in.R - j * step + 0.5, c.N[j + 1], c.M[j + 1]);
    c.TensionLimit = -n * s.Ab * in.Fyd;
    for (int i = 1; i <= 40; ++i)
        if (c.N[i] < c.TensionLimit) c.M[i] = 0;
    c.N[41] = c.TensionLimit;
    c.M[41] = 0;
    return c;
}

CircularDesign DesignCircularColumnBars(const CircularDesignInput& in) {
    CircularDesign out;
    // Without steel strength the count and diameter come back as given.
    out.Count = in.Count;
    out.Diameter = in.Diameter;
    const std::int32_t count = std::clamp(in.BarCount, 0, 13);
    if (in.Fyd <= 0 || count == 0 || in.R <= 0) return out;
    std::int32_t n = in.Count == 0 ? 8 : in.Count;
    double d = in.Diameter;
    const double Ag = 3.14 * (in.R * in.R - in.Ri * in.Ri);
    const double rhoMin = std::max(in.MinRatio, 0.005);
    const double Nd = 1000 * in.N, Md = 100000 * std::abs(in.M);
    const double twoPi = 8 * std::atan(1.0);
    Section s{in.R, in.Ri, in.Fcd, in.Fyd, in.Ultimate, {}, 0};
    auto first = [&](double least) {
        for (std::int32_t k = 1; k <= count; ++k)
            if (in.Bars[static_cast<std::size_t>(k)] >= least) return k;
        return 0;
    };
    for (;;) {
        // A new layout of n bars on the circle.
        s.x.assign(static_cast<std::size_t>(n), 0);
        const double rb = in.R - in.Cover;
        for (std::int32_t i = 0; i < n; ++i) s.x[static_cast<std::size_t>(i)] = -rb * std::cos(i * twoPi / n);
        bool restart = false;
        // Rows must rise in diameter for this to skip the thin ones. d carries over from the last
        // pass, so a new bar count does not go back to thinner bars.
        const std::int32_t start = std::max(std::max(first(in.MinBarDiameter), first(d)), 1);
        for (std::int32_t k = start; k <= count; ++k) {
            d = in.Bars[static_cast<std::size_t>(k)];
            s.Ab = d * d * in.AreaFactor / 127.38;
            const double As = n * s.Ab, Amin = rhoMin * Ag;
            // Short of the minimum, one or two more bars of this size are tried before a thicker
            // one. With Amin = 19.6 and 8 bars of 16 mm (2.01 each), 9 give 18.1 and 10 give 20.1,
            // so the layout restarts with n = 10.
            if (Amin > As) {
                if ((n + 1) * s.Ab > Amin) {
                    n += 1;
                    restart = true;
                    break;
                }
                if ((n + 2) * s.Ab > Amin) {
                    n += 2;
                    restart = true;
                    break;
                }
                continue;
            }
            const double N0 = 0.85 * in.Fcd * Ag + in.Fyd * As;
            if (N0 < Nd) break;
            const double Mr = s.Capacity(Nd);
            if (Mr > Md) {
                out.Found = true;
                out.Count = n;
                out.Diameter = d;
                out.Capacity = Mr;
                break;
            }
        }
        if (out.Found) break;
        if (restart) continue;
        n += n > 49 ? 2 : 1;
        if (n > 999) {
            out.Count = n;
            out.Diameter = d;
            return out;
        }
    }

    // The curve of the section found.
    CircularCurveInput ci;
    ci.R = in.R;
    ci.Ri = in.Ri;
    ci.Count = n;
    ci.Diameter = d;
    ci.Fcd = in.Fcd;
    ci.Fyd = in.Fyd;
    ci.Ultimate = in.Ultimate;
    ci.AreaFactor = in.AreaFactor;
    ci.Cover = in.Cover;
    out.Curve = CircularInteractionCurve(ci);
    const InteractionCurve& c = out.Curve;
    // A force beyond pure compression or pure tension lies off the curve, so the moment the search
    // ended on does not count.
    if (Nd > c.N[1] || Nd < c.TensionLimit) out.Capacity = 0;
    return out;
}

}  // namespace engineering
