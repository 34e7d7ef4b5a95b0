/*
 * Measures a polygon outline with shoelace sums, then finds the section's strength from trial
 * neutral-axis depths. For a trial depth the compressed part of the outline is clipped off, bar
 * stresses follow from a straight strain line, and forces and moments are summed about the
 * centroid. The curve routine does this at fixed depths and reads capacities off the table, with
 * elastic stresses instead for unreinforced sections; the capacity routine bisects the depth until
 * the force matches. Both read the stored extents and centroid, so MeasurePolygonSection has to
 * run first and again after the outline changes.
 */
#include "engineering/design/polygon_section.h"

#include <algorithm>
#include <cmath>

#include "engineering/design/outline_clipping.h"

namespace engineering {

void MeasurePolygonSection(PolygonSection& s) {
    // These start values assume coordinates within ±1000 cm. With no points they stay as they are,
    // leaving the maxima below the minima.
    s.MaxX = s.MaxY = -1000;
    s.MinX = s.MinY = 1000;
    const std::size_t n = std::min(s.X.size(), s.Y.size());
    for (std::size_t i = 0; i < n; ++i) {
        s.MaxX = std::max<double>(s.MaxX, s.X[i]);
        s.MinX = std::min<double>(s.MinX, s.X[i]);
        s.MaxY = std::max<double>(s.MaxY, s.Y[i]);
        s.MinY = std::min<double>(s.MinY, s.Y[i]);
    }
    double A = 0, Sx = 0, Sy = 0;
    // The loop does not join the last point to the first, so the outline must already be closed.
    // The signed A is kept until the divisions because its sign cancels that of Sx and Sy, which
    // lets either winding work. A 30 by 50 rectangle from the origin gives A = 1500, Sx = 22500
    // and CentroidX = 15.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const double c = double(s.X[i]) * s.Y[i + 1] - double(s.X[i + 1]) * s.Y[i];
        A += c / 2;
        Sx += c * (double(s.X[i]) + s.X[i + 1]) / 6;
        Sy += c * (double(s.Y[i]) + s.Y[i + 1]) / 6;
    }
    s.Area = std::fabs(A);
    s.CentroidX = A != 0 ? Sx / A : 0;
    s.CentroidY = A != 0 ? Sy / A : 0;
    double ixx = 0, iyy = 0;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const double u0 = s.X[i] - s.CentroidX, v0 = s.Y[i] - s.CentroidY;
        const double u1 = s.X[i + 1] - s.CentroidX, v1 = s.Y[i + 1] - s.CentroidY;
        const double d = u0 * v1 - u1 * v0;
        ixx += (u0 * u0 + u0 * u1 + u1 * u1) * d;
        iyy += (v0 * v0 + v0 * v1 + v1 * v1) * d;
    }
    // InertiaX integrates x squared, so it serves bending that varies along X. For the 30 by 50
    // rectangle it is 50·30³/12 = 112500 cm⁴, held as 11.25, while InertiaY is 31.25.
    s.InertiaX = std::fabs(ixx / 12) / 10000;
    s.InertiaY = std::fabs(iyy / 12) / 10000;
}

namespace {

// s is the coordinate of the compressed face, r the centroid, g the direction from centroid to
// face and h the section depth. (coordinate - r)·g is then positive towards compression in every
// mode, so the sums need no case for each face.
struct Face {
    double s, r, g, h;
};

Face FaceOf(const PolygonSection& s, int mode) {
    switch (mode) {
    case 1: return {s.MaxX, s.CentroidX, 1, s.MaxX - s.MinX};
    case 2: return {s.MinX, s.CentroidX, -1, s.MaxX - s.MinX};
    case 3: return {s.MaxY, s.CentroidY, 1, s.MaxY - s.MinY};
    default: return {s.MinY, s.CentroidY, -1, s.MaxY - s.MinY};
    }
}

double BarCoordinate(const PolygonBar& b, int mode) { return mode <= 2 ? b.X : b.Y; }

// Steel stress (compression positive, uncapped) of a bar at y from the
// reference axis, with the compressed face at dc and the neutral axis c deep.
double BarStress(const PolygonSection& s, double y, double dc, double c) {
    // 6000 is the stress at the compressed face, a strain of 0.003 times 2000000 kg/cm². With dc =
    // 25 and c = 20, a bar at y = 25 gets 6000, one at y = 5 gets 0 and one at y = -15 gets -6000.
    // c must not be zero.
    if (s.DesignMethod != 0) return 6000 * ((y - dc) / c + 1);
    // Under allowable stress the same straight line has 15·Fcd at the face.
    return (y + c - dc) * 15 * s.Fcd / c;
}

double Single(double v) { return static_cast<float>(v); }

double Capped(double f, double fy) { return std::fabs(f) > fy ? std::copysign(fy, f) : f; }

}  // namespace

PolygonCurve InteractionCurvePoints(const PolygonSection& s, double N1, double N2, double N3, int mode) {
    PolygonCurve result;
    InteractionCurve& out = result.Curve;
    mode = std::clamp(mode, 1, 4);
    const Face f = FaceOf(s, mode);
    const double dc = (f.s - f.r) * f.g;
    double Nt = 0;
    if (!s.Unreinforced) {
        double sumA = 0;
        for (const PolygonBar& b : s.Bars) sumA += PolygonBarArea(b.Diameter);
        out.N[1] = Single(0.85 * s.Fcd * s.Area + s.Fyd * sumA);
        out.M[1] = 0;
        const double k1 = s.DesignMethod != 0 ? 0.85 : 1.0;
        const double step = 1.2 * f.h / CurvePointCount;
        for (int j = 1; j <= CurvePointCount; ++j) {
            // The extra 0.5 cm keeps the last depth above zero, since BarStress divides by it. For
            // h = 50 the step is 1.5 and c runs from 59 down to 0.5. Depth j is stored at point j
            // + 1, because point 1 is pure compression.
            const double c = 1.2 * f.h - j * step + 0.5;
            const ClippedOutline z = ClipSectionOutline(mode, f.s - k1 * c * f.g, s.X, s.Y);
            double N = 0, M = 0;
            if (z.Area != 0) {
                const double Fc = 0.85 * s.Fcd * z.Area;
                N = Fc;
                M = Fc * (z.Centroid - f.r) * f.g;
                for (const PolygonBar& b : s.Bars) {
                    const double y = (BarCoordinate(b, mode) - f.r) * f.g;
                    const double fi = Capped(BarStress(s, y, dc, c), s.Fyd);
                    const double a = PolygonBarArea(b.Diameter);
                    N += fi * a;
                    M += fi * a * y;
                }
            }
            out.N[static_cast<std::size_t>(j + 1)] = Single(N);
            out.M[static_cast<std::size_t>(j + 1)] = Single(M);
        }
        Nt = -sumA * s.Fyd;
    } else {
        const double I = mode <= 2 ? s.InertiaX : s.InertiaY;
        const double y1 = mode <= 2 ? s.MaxX - s.CentroidX : s.MaxY - s.CentroidY;
        const double y2 = mode <= 2 ? s.CentroidX - s.MinX : s.CentroidY - s.MinY;
        const double W1 = y1 > 0 ? I * 10000 / y1 : 0, W2 = y2 > 0 ? I * 10000 / y2 : 0;
        const double W = std::min(W1, W2);
        const double N0 = s.Area * s.Fcd;
        for (int i = 1; i <= CurvePointCount; ++i) {
            // The force falls in twentieths of N0: point 1 is N0, point 21 is zero and point 40 is
            // -0.95·N0. The moment uses up the stress the axial force leaves below Fcd, so it
            // peaks at Fcd·W at point 21. W is the smaller modulus, which makes opposite faces
            // share one curve.
            const double N = N0 - (i - 1) * N0 / 20;
            out.N[static_cast<std::size_t>(i)] = Single(N);
            out.M[static_cast<std::size_t>(i)] = Single(s.Area > 0 ? (N0 - std::fabs(N)) / s.Area * W : 0);
        }
        Nt = -N0;
    }
    for (int i = 1; i <= CurvePointCount; ++i)
        if (out.N[static_cast<std::size_t>(i)] < Nt) out.M[static_cast<std::size_t>(i)] = 0;
    Nt = Single(Nt);
    // This replaces the point computed at the smallest depth, so a reinforced curve ends at pure
    // tension too.
    out.N[41] = Nt;
    out.M[41] = 0;

    out.TensionLimit = Nt;

    // The capacities at the three forces, linear on the bracketing segment.
    result.Capacity1 = static_cast<float>(CurveMomentAt(out, N1));
    result.Capacity2 = CurveMomentAt(out, N2);
    result.Capacity3 = CurveMomentAt(out, N3);
    result.CapacityMax = result.Capacity1;
    if (static_cast<float>(result.Capacity2) > result.CapacityMax)
        result.CapacityMax = static_cast<float>(result.Capacity2);
    if (static_cast<float>(result.Capacity3) > result.CapacityMax)
        result.CapacityMax = static_cast<float>(result.Capacity3);

    if (!s.Unreinforced) {
        const double step = 1.2 * f.h / CurvePointCount;
        // The segment of the first force, from point 1 when that force is
        // not above the pure compression (a force below the pure tension
        // keeps it), else from point 40.
        int at = out.N[1] >= N1 ? 1 : CurvePointCount;
        // There is no break, so the last matching segment wins. A force equal to that of point 5
        // matches segments 4 and 5 and takes 5.
        for (int d = 1; d <= CurvePointCount; ++d)
            if (out.N[static_cast<std::size_t>(d)] >= N1 && out.N[static_cast<std::size_t>(d + 1)] <= N1) at = d;
        // Point at + 1 was computed with this same depth, so the stresses belong to the lower end
        // of the segment and are not interpolated.
        const double c = 1.2 * f.h - at * step + 0.5;
        result.BarStress.reserve(s.Bars.size());
        for (const PolygonBar& b : s.Bars)
            result.BarStress.push_back(BarStress(s, (BarCoordinate(b, mode) - f.r) * f.g, dc, c));
    }
    return result;
}

SectionCapacity PolygonMomentCapacity(const PolygonSection& s, double Nd) {
    SectionCapacity out;
    out.Stress1.assign(s.Bars.size(), 0.0);
    out.Stress2.assign(s.Bars.size(), 0.0);
    double Mside[2] = {0.1, 0.1};
    const double k1 = s.DesignMethod == 0 ? 1.0 : 0.85;
    const double yc = s.CentroidY, h = s.MaxY - s.MinY;
    for (int side = 3; side <= 4; ++side) {
        const double ye = side == 3 ? s.MaxY : s.MinY, g = side == 3 ? 1 : -1;
        std::vector<double>& stress = side == 3 ? out.Stress1 : out.Stress2;
        // The bisection relies on the section force growing with c. The first trial is 0.3·h, not
        // the middle of the bracket, and the bracket never opens beyond 1.2·h.
        double lo = 0, hi = 1.2 * h, c = 0.3 * h, Mp = 0.1;
        int corrections = 0;
        const double ee = (ye - yc) * g;
        for (;;) {
            const ClippedOutline z = ClipSectionOutline(side, ye - k1 * c * g, s.X, s.Y);
            // Leaving here on the first side keeps Stress2 at zeros of full length; on the second
            // side the moment already found for the first is dropped.
            if (z.Area == 0) {
                out.Moment = 0.1;
                return out;
            }
            const double Fc = 0.85 * s.Fcd * z.Area;
            double Np = Fc;
            Mp = Fc * (z.Centroid - yc) * g;
            for (std::size_t i = 0; i < s.Bars.size(); ++i) {
                const double a = PolygonBarArea(s.Bars[i].Diameter);
                const double e = (s.Bars[i].Y - yc) * g;
                const double si = s.DesignMethod == 0 ? 15 * s.Fcd * (c + e - ee) / c
                                                      : 0.003 * 2000000 * ((e - ee) / c + 1);
                // Each trial overwrites the stress, so the last depth tried is what remains, even
                // when the side ends without equilibrium.
                stress[i] = si;
                const double capped = Capped(si, s.Fyd);
                Np += a * capped;
                Mp += a * capped * e;
            }
            if (std::fabs(Np - Nd) <= 5) break;
            if (++corrections > 200) {
                Mp = 0.1;
                break;
            }
            (Np < Nd ? lo : hi) = c;
            // c has just become the lower bound if the force was too small, else the upper one.
            // With h = 50 the trial goes from 15 to 37.5 or to 7.5.
            c = (lo + hi) / 2;
            if (c < 0.01) {
                Mp = 0.1;
                break;
            }
        }
        Mside[side - 3] = Mp;
    }
    out.Moment = std::min(Mside[0], Mside[1]);
    return out;
}

}  // namespace engineering
