/*
 * Reduces a critical section and the load-case forces to one punching verdict.
 * PunchingSectionProperties measures the section and PunchingCombinations builds the fourteen
 * rows; GoverningPunching then runs each row through PunchingEccentricityFactors, which converts
 * units and hands over to RowEccentricityFactors, and keeps the worst row per direction. The
 * section has to be measured before the rows are judged, because the factors read its extents,
 * centroid and inertias. Section lengths are in cm but eccentricities and moments in m, hence the
 * factors of 100 where they meet.
 */
#include "engineering/punching/punching_verdict.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/helpers/axis_geometry.h"

namespace engineering {

bool PunchingSectionProperties(const std::vector<CriticalSegment>& segments, double d, double h, PunchingSection& s) {
    double Up = 0, Ac = 0, sx = 0, sy = 0;
    for (const CriticalSegment& g : segments) {
        const double L = std::hypot(g.X2 - g.X1, g.Y2 - g.Y1);
        Up += L;
        Ac += L * d;
        sx += (g.X1 + g.X2) / 2 * L * d;
        sy += (g.Y1 + g.Y2) / 2 * L * d;
    }
    // Nothing has been written to s up to here, and the centroid below divides by Ac.
    if (segments.empty() || Ac == 0) return false;
    s.Up = Up;
    s.d = d;
    s.Xc = sx / Ac;
    s.Yc = sy / Ac;
    s.Ix = s.Iy = 0;
    double farX = -1, farY = -1, minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool first = true;
    for (const CriticalSegment& g : segments) {
        const double L = std::hypot(g.X2 - g.X1, g.Y2 - g.Y1);
        const double xm = (g.X1 + g.X2) / 2, ym = (g.Y1 + g.Y2) / 2;
        const double theta = common::VectorAngle(g.X1, g.X2, g.Y1, g.Y2);
        const double J = L * L * L * h / 12 + d * d * d * L / 12;
        // Ix gathers distances measured along x, so it is the inertia that goes with Mx and Xt,
        // and a piece running along x gives it all of its J. With L = 100, d = 20 and h = 25, J is
        // 2083333 + 66667 = 2150000.
        s.Ix += std::abs(std::cos(theta) * J) + L * d * (xm - s.Xc) * (xm - s.Xc);
        s.Iy += std::abs(std::sin(theta) * J) + L * d * (ym - s.Yc) * (ym - s.Yc);
        // farX starts at -1 so that the first segment sets Xt even when its X1 is 0. The distance
        // is taken from the column centre, the sign of the coordinate is kept, and the first of
        // equally far points stays.
        if (std::abs(g.X1) > farX) farX = std::abs(g.X1), s.Xt = g.X1;
        if (std::abs(g.Y1) > farY) farY = std::abs(g.Y1), s.Yt = g.Y1;
        if (first || g.X1 < minX) minX = g.X1;
        if (first || g.X1 > maxX) maxX = g.X1;
        if (first || g.Y1 < minY) minY = g.Y1;
        if (first || g.Y1 > maxY) maxY = g.Y1;
        first = false;
    }
    s.B1 = std::max(maxX - minX, 0.1);
    s.B2 = std::max(maxY - minY, 0.1);
    return true;
}

double PunchingTensileStrength(double fck, double materialFactor, bool aci, double classValue) {
    if (aci) return std::sqrt(std::max(classValue, 0.0));
    // A material factor of 0 or less counts as 1. For fck = 250 and a factor of 1.5 the result is
    // 1.106 * 15.81 / 1.5 = 11.66.
    const double f = materialFactor > 0 ? materialFactor : 1;
    return 1.106 * std::sqrt(std::max(fck, 0.0)) / f;
}

std::array<PunchingRow, 14> PunchingCombinations(const PunchingCaseForces& c, const PunchingFactors& f,
                                                 double angle) {
    std::array<PunchingRow, 14> rows{};
    const double ca = std::cos(angle), sa = std::sin(angle);
    for (int w = 2; w <= 7; ++w) {
        PunchingRow& r = rows[static_cast<std::size_t>(w - 2)];
        r.Case = w;
        // The live reduction lowers the force but not the moments. With F[1] = 10, F[w] = 5, a
        // reduction of 0.8 and factors 1.4 and 1.6, Vd = 6.4 + 14 = 20.4.
        r.Vd = f.LiveFactor * f.LiveReduction * c.F[w] + f.DeadFactor * c.F[1];
        const double mx = f.LiveFactor * c.Mx[w] + f.DeadFactor * c.Mx[1];
        const double my = f.LiveFactor * c.My[w] + f.DeadFactor * c.My[1];
        r.Mx = ca * mx - sa * my;
        r.My = ca * my + sa * mx;
    }
    const double D = std::max(f.SeismicMultiplier, 1.0);
    std::size_t i = 6;
    for (int K = 9; K <= 12; ++K) {
        for (const int sign : {1, -1}) {
            PunchingRow& r = rows[i++];
            // The sign only marks the direction of the earthquake, so readers of Case must take
            // its absolute value to recognise a seismic row. Dead and live forces enter these rows
            // without their load factors.
            r.Case = sign * K;
            r.Vd = f.LiveReduction * c.F[2] + c.F[1] + sign * D * c.F[K];
            r.Mx = c.Mx[2] + c.Mx[1] + sign * D * c.Mx[K];
            r.My = c.My[2] + c.My[1] + sign * D * c.My[K];
        }
    }
    return rows;
}

void RowEccentricityFactors(double Vd, double ex, double ey, const EccentricitySection& s, double& gx, double& gy) {
    // Kind 3 matches no branch below and keeps these values.
    gx = gy = 1;
    if (Vd <= 0) return;
    if (s.Kind == 2) {
        if (s.D0 > 0) {
            gx = 1 / (1 + 2 * ex / s.D0);
            gy = 1 / (1 + 2 * ey / s.D0);
        }
    } else if (s.Kind == 1) {
        const double spread = s.Area > 0 ? 1.5 * (ex + ey) / std::sqrt(s.Area) : 0;
        // Along a perimeter much longer than wide the moment's share goes by
        // the centroid's distance; otherwise by the area.
        const auto factor = [&](double along, double across, double centroid, double e, double I, int code) {
            // The ratio can exceed 1.42 in one direction at most, so the other direction of a long
            // perimeter still goes by the area.
            if (across > 0 && along / across > 1.42) {
                if (I <= 0) return 1.0;
                // An along / across of 2.25 gives eta = 1 / (1 + 1.5) = 0.4; the 100 below turns e
                // from m into cm.
                const double eta = 1 / (1 + std::sqrt(along / across));
                return 1 / (1 + std::abs(centroid) * eta * 100 * e * s.Up * s.d / I);
            }
            double g = 1 / (1 + spread);
            // With Vpr = 100, Vd = 80 and g = 0.7 the product 70 is below Vd, so g becomes 0.88
            // and Vpr * g becomes 88.
            if (s.Vpr * g < Vd && s.DirectionCode == code && s.Vpr > 0) g = 1.1 * Vd / s.Vpr;
            return g;
        };
        gx = factor(s.B1, s.B2, s.Xc, ex, s.Ix, 2);
        gy = factor(s.B2, s.B1, s.Yc, ey, s.Iy, 1);
    }
    // The wall-direction factor passes 1 once Vd is above Vpr / 1.1: Vd = 95 against Vpr = 100
    // gives 1.045, which is cut to 1.
    gx = std::min(gx, 1.0);
    gy = std::min(gy, 1.0);
}

void PunchingEccentricityFactors(PunchingRow& row, const PunchingSection& s, double Vpr) {
    row.GammaX = row.GammaY = 1;
    // The eccentricities below divide by Vd, so this test has to come first.
    if (row.Vd <= 0) return;
    EccentricitySection e;
    e.Kind = s.NodeKind <= 1 ? 1 : s.NodeKind;  // kinds 0 and 1 are both rectangles
    e.Area = std::abs(s.Ap) * 0.0001;
    e.B1 = s.B1, e.B2 = s.B2, e.Xc = s.Xc, e.Yc = s.Yc, e.Ix = s.Ix, e.Iy = s.Iy, e.Up = s.Up, e.d = s.d;
    e.D0 = s.ColumnWidth / 100 + s.d / 100;
    e.DirectionCode = s.DirectionCode;
    e.Vpr = Vpr;
    // Only 0.4 of each moment acts as eccentricity: Mx = 5 and Vd = 20 give ex = 0.1 m.
    const double ex = 0.4 * std::abs(row.Mx) / row.Vd, ey = 0.4 * std::abs(row.My) / row.Vd;
    RowEccentricityFactors(row.Vd, ex, ey, e, row.GammaX, row.GammaY);
}

PunchingVerdict GoverningPunching(std::array<PunchingRow, 14>& rows, const PunchingSection& s, double Vpr,
                                  const PunchingFactors& f) {
    PunchingVerdict v;
    // These hold the ratio Vd / Vp in the ordinary check but the eccentric force itself under ACI.
    // The strict comparisons keep the first of equal rows.
    double bestX = 0, bestY = 0;
    for (PunchingRow& r : rows) {
        PunchingEccentricityFactors(r, s, Vpr);
        const double mx = 0.4 * std::abs(r.Mx), my = 0.4 * std::abs(r.My);
        if (!f.Aci) {
            const double vpx = Vpr * r.GammaX, vpy = Vpr * r.GammaY;
            if (vpx > 0 && r.Vd / vpx > bestX) {
                bestX = r.Vd / vpx;
                v.Vdx = r.Vd, v.MomentX = mx, v.GammaX = r.GammaX, v.Vpx = vpx;
            }
            if (vpy > 0 && r.Vd / vpy > bestY) {
                bestY = r.Vd / vpy;
                v.Vdy = r.Vd, v.MomentY = my, v.GammaY = r.GammaY, v.Vpy = vpy;
            }
        } else {
            const double beta = std::abs(r.Case) >= 9 ? f.SeismicReduction : f.GravityReduction;
            // The moment, turned into t·cm, becomes an edge stress and then a force over the area
            // Up * d. With an arm of 35, GammaX = 0.8, mx = 2, Ix = 2800000 and Up * d = 5600, it
            // adds 11.2 t to Vd. An inertia of 0 drops the term instead of dividing by it.
            const double vxd = r.Vd + (s.Ix != 0 ? std::abs(s.Xt - s.Xc) * (r.GammaX * 100 * mx) / s.Ix * s.Up * s.d : 0);
            const double vyd = r.Vd + (s.Iy != 0 ? std::abs(s.Yt - s.Yc) * (r.GammaY * 100 * my) / s.Iy * s.Up * s.d : 0);
            if (vxd > bestX) {
                bestX = vxd;
                v.Vdx = vxd, v.MomentX = mx, v.GammaX = r.GammaX, v.BetaX = beta, v.Vpx = beta * Vpr;
            }
            if (vyd > bestY) {
                bestY = vyd;
                v.Vdy = vyd, v.MomentY = my, v.GammaY = r.GammaY, v.BetaY = beta, v.Vpy = beta * Vpr;
            }
        }
    }
    // A force equal to its resistance passes.
    v.Result = v.Vdx > v.Vpx || v.Vdy > v.Vpy ? 1 : 0;
    return v;
}

}  // namespace engineering
