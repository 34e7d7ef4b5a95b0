/*
 * Builds a curve of axial force against moment in 41 points, from full compression at N[1] to full
 * tension at N[41], and reads the moments for n1 and n2 from it. Compression is positive.
 * Reinforced sections are followed by moving the neutral axis through the depth; steel classes 6
 * to 10 use a linear stress rule without bars. The polygon's extents, the centroid, the section
 * area, the bars and the current materials must be set beforehand. Strengths, moments and bar
 * stresses stay in SectionWorkspace.
 */
#include "dralip/plan/interaction_curve.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials.h"
#include "common/helpers/polygon_section_state.h"
#include "common/helpers/work_polygon.h"
#include "dralip/plan/section_workspace.h"

namespace dralip {

namespace {

// E is the coordinate of the most compressed edge, s the sign pointing towards it, r the centroid
// and h the section's full extent in that direction.
struct Direction {
    double E = 0, s = 1, r = 0, h = 0;
};

// Codes 1 and 2 compress the +X and -X edges, 3 and 4 the +Y and -Y edges. With X from -20 to 30,
// code 1 gives E = 30 and code 2 gives E = -20, both with h = 50.
Direction DirectionOf(int code) {
    const common::WorkPolygonState& w = common::WorkPolygon;
    const common::PolygonSectionState& p = common::PolygonSections;
    Direction d;
    const bool y = code == 3 || code == 4;
    const double maxV = y ? w.PolygonMaxY : w.PolygonMaxX, minV = y ? w.PolygonMinY : w.PolygonMinX;
    d.s = code == 2 || code == 4 ? -1 : 1;
    d.E = d.s > 0 ? maxV : minV;
    d.r = y ? p.SectionCentroidY : p.SectionCentroidX;
    d.h = maxV - minV;
    return d;
}

// Bar stresses at neutral-axis depth c, limited to fyd when `limit`.
void BarForces(const Direction& d, double c, bool ultimate, double fcd, double fyd, bool limit, const double* areas,
               double& N, double& M) {
    SectionWorkspaceState& s = SectionWorkspace;
    // Distance from the centroid to the compressed edge; e - yb is then a bar's depth below that
    // edge.
    const double e = d.s * (d.E - d.r);
    for (std::int32_t b = 1; b <= s.SectionBarCount; ++b) {
        const double yb = (s.SectionBarAxisPos[b] - d.r) * d.s;
        // Both laws are linear and zero at depth c. With c = 20, a bar at depth 45 gets 6000 * (1
        // - 45 / 20) = -7500, which is tension.
        double sigma = ultimate ? 6000 * ((yb - e) / c + 1) : 15 * fcd * (yb + c - e) / c;
        // Stored before the limit is applied, so the workspace can show stresses above fyd.
        s.SectionBarStress[b] = sigma;
        if (limit && std::fabs(static_cast<float>(sigma)) > fyd) sigma = std::copysign(fyd, sigma);
        const double F = sigma * areas[b];
        // N and M are added to, not reset, which lets the caller start them with the concrete's
        // share.
        N += F;
        M += F * yb;
    }
}

// The segment k (1..39) whose ends hold the force, the last one that does;
// 39 when none does (extrapolation on it).
int SegmentOf(const CurveArray& N, double force) {
    int k = 39;
    for (int i = 1; i <= 39; ++i)
        if (N[i] >= force && N[i + 1] <= force) k = i;
    return k;
}

double Capacity(const CurveArray& N, const CurveArray& M, double force, double tension) {
    if (force < tension || force > N[1]) return 0;
    const int k = SegmentOf(N, force);
    // A level segment would divide by zero below, so its first moment is used.
    if (N[k + 1] == N[k]) return M[k];
    return M[k] + (M[k + 1] - M[k]) * (force - N[k]) / (N[k + 1] - N[k]);
}

}  // namespace

void SectionInteractionCurve(double n1, double n2, int direction, CurveArray& N, CurveArray& M) {
    SectionWorkspaceState& s = SectionWorkspace;
    const common::MaterialState& mat = common::Materials;
    const bool ultimate = mat.DesignMethod == 1;
    const double fc = common::ConcreteStrength(mat.CurrentConcreteClass);
    const double fy = common::SteelStrength(mat.CurrentSteelClass);
    // Strengths are stored in single precision and read back, so the calculation uses the same
    // values the workspace holds.
    s.Fcd = static_cast<float>(fc / common::MaterialFactor(3));
    s.Fyd = static_cast<float>(ultimate ? fy / mat.CurrentSteelFactor : fy);
    s.CurveSteps = 40;
    const double fcd = s.Fcd, fyd = s.Fyd;
    const Direction d = DirectionOf(direction);
    const std::int32_t steel = mat.CurrentSteelClass;
    const bool reinforced = steel <= 5 || steel >= 11;
    double tension;
    std::vector<double> areas;
    const double step = 1.2 * d.h / 40;
    if (reinforced) {
        areas.assign(static_cast<std::size_t>(s.SectionBarCount) + 1, 0);
        double sumAs = 0;
        for (std::int32_t b = 1; b <= s.SectionBarCount; ++b) {
            // Equals pi / 4 * d² in cm² for a diameter in mm: 16 gives 256 / 127.38 = 2.01.
            areas[static_cast<std::size_t>(b)] = s.SectionBarDiameter[b] * s.SectionBarDiameter[b] / 127.38;
            sumAs += areas[static_cast<std::size_t>(b)];
        }
        N[1] = 0.85 * fcd * s.SectionArea + fyd * sumAs;
        M[1] = 0;
        for (int i = 1; i <= 40; ++i) {
            // The added 0.5 keeps c above zero, as BarForces divides by it. For h = 50 the step is
            // 1.5 and c runs from 59 down to 0.5.
            const double c = 1.2 * d.h - i * step + 0.5;
            std::int16_t count = 0;
            double acomp = 0, g = 0;
            // The cut lies c inwards from the compressed edge: E = 30 with c = 20 cuts at 10 for
            // code 1.
            CompressionZoneCut(static_cast<std::int16_t>(direction), d.E - c * d.s, count, acomp, g);
            const double Cc = 0.85 * fcd * acomp;
            double n = Cc, m = (g - d.r) * d.s * Cc;
            BarForces(d, c, ultimate, fcd, fyd, true, areas.data(), n, m);
            N[i + 1] = n;
            M[i + 1] = m;
        }
        tension = -sumAs * fyd;
    } else {
        float area = 0, iFirst = 0, iSecond = 0, product = 0;
        common::PolygonAreaCentroid(area, iFirst, iSecond, product);
        const bool y = direction == 3 || direction == 4;
        const double I = y ? iSecond : iFirst;
        const common::WorkPolygonState& w = common::WorkPolygon;
        const double centre = y ? common::PolygonSections.SectionCentroidY : common::PolygonSections.SectionCentroidX;
        const double dPlus = (y ? w.PolygonMaxY : w.PolygonMaxX) - centre;
        const double dMinus = centre - (y ? w.PolygonMinY : w.PolygonMinX);
        const double wPlus = dPlus > 0 ? I * 10000 / dPlus : 0, wMinus = dMinus > 0 ? I * 10000 / dMinus : 0;
        // The smaller modulus governs, so opposite directions give the same curve in this branch.
        const double W = std::min(wPlus, wMinus);
        const double t = area * fcd;
        for (int i = 1; i <= 40; ++i) {
            N[i] = t - (i - 1) * t / 20;
            // The moment uses the stress the axial force leaves over. At i = 21 the force is 0 and
            // the moment is fcd * W; at i = 1 it is 0.
            M[i] = area != 0 ? (t - std::fabs(N[i])) / area * W : 0;
        }
        tension = -t;
    }
    for (int i = 1; i <= 41; ++i)
        if (N[i] < tension) M[i] = 0;
    // The last point is replaced by pure tension, which must happen before Capacity reads the
    // curve.
    N[41] = tension;
    M[41] = 0;
    s.InteractionMomentA = static_cast<float>(Capacity(N, M, n1, tension));
    s.InteractionMomentB = Capacity(N, M, n2, tension);
    if (reinforced) {
        const int k1 = SegmentOf(N, n1);
        // This is the depth that produced point k1 + 1, the far end of the segment holding n1.
        const double c = 1.2 * d.h - k1 * step + 0.5;
        std::int16_t count = 0;
        double acomp = 0, g = 0;
        CompressionZoneCut(static_cast<std::int16_t>(direction), d.E - c * d.s, count, acomp, g);
        double n = 0, m = 0;
        // Run for its side effect: SectionBarStress held the values of the last curve step and now
        // gets those near n1. The sums n and m are dropped.
        BarForces(d, c, ultimate, fcd, fyd, false, areas.data(), n, m);
    }
}

}  // namespace dralip
