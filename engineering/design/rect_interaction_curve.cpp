/*
 * Turns a rectangular section's materials and bars into a 41-point axial force and moment curve,
 * then reads moments off it. RectangularCurveMaterials supplies the strengths and bar-area factor
 * that RectangularInteractionCurve works with, and CurveMomentAt interpolates on the segment that
 * CurveSegmentAt finds. Points are stored from element 1, the force falling from pure compression
 * to pure tension, and the readers rely on that order. CurvePointsMomentAt reads plain spans in a
 * similar way, with its own limit on the segments searched.
 */
#include "engineering/design/rect_interaction_curve.h"

#include <cmath>

namespace engineering {

CurveMaterials RectangularCurveMaterials(const CurveMaterialValues& v) {
    CurveMaterials m;
    m.Ultimate = v.DesignMethod != 0;
    m.Unreinforced = v.SteelClass >= 6 && v.SteelClass <= 10;
    // A factor of 0 leaves the strength unreduced, which also avoids a division by zero.
    m.Fcd = v.ConcreteFactor != 0 ? v.ConcreteStrength / v.ConcreteFactor : v.ConcreteStrength;
    m.Fyd = v.DesignMethod == 1 && v.SteelFactor != 0 ? v.SteelStrength / v.SteelFactor : v.SteelStrength;
    if (v.SpecialSteelStrength > 0 && v.SpecialSteelModulus > 0 && v.SteelClass == 5) m.Es = v.SpecialSteelModulus;
    const double missing = v.WallSection != 0 ? v.WallMissingPercent : v.ColumnMissingPercent;
    if (v.Existing) {
        // An existing member carries with its actual strengths.
        m.Fcd = v.ConcreteStrength;
        m.Fyd = v.SteelStrength;
        // The two losses multiply: 10 % corrosion and 20 % missing bars leave 0.9 * 0.8 = 0.72 of
        // the steel area.
        if (v.CorrosionPercent + missing > 0 && v.ExistingRebarMode == 1 && v.MaterialIndex != 0)
            m.AreaFactor = (1 - v.CorrosionPercent / 100) * (1 - missing / 100);
        // Linked to a member of the project's own concrete: at least 0.9 of it.
        if (v.LinkedMember > 0 && v.LinkedMaterialIndex == 0 && v.ExistingRebarMode == 1 && v.AssessmentBit2 == 0 &&
            0.9 * v.ProjectConcreteStrength > m.Fcd)
            m.Fcd = 0.9 * v.ProjectConcreteStrength;
    }
    return m;
}

InteractionCurve RectangularInteractionCurve(double h, double b, const std::vector<CurveBar>& bars,
                                             const CurveMaterials& m, const InteractionCurveRules& rules) {
    InteractionCurve c;
    if (m.Unreinforced) {
        const double A = b * h, W = b * h * h / 6, N0 = m.Fcd * A;
        for (int i = 1; i <= 40; ++i) {
            // N falls from N0 through 0 at point 21 to -0.95 N0 at point 40. M is the moment that
            // brings the edge stress up to Fcd, so it peaks at N0 * h / 6 where N is 0.
            c.N[i] = N0 - (i - 1) * N0 / 20;
            c.M[i] = A > 0 ? (N0 - std::abs(c.N[i])) / A * W : 0;
        }
        c.TensionLimit = -N0;
    } else {
        std::vector<double> area(bars.size());
        double sumA = 0;
        for (std::size_t i = 0; i < bars.size(); ++i) {
            // Diameters in mm give cm² here: 16 mm is 256 / 127.38 = 2.01 cm² before the area
            // factor.
            area[i] = bars[i].Diameter * bars[i].Diameter * m.AreaFactor / 127.38;
            sumA += area[i];
        }
        const double k1 = m.Ultimate ? 0.85 : 1.0;
        c.N[1] = k1 * m.Fcd * b * h + m.Fyd * sumA;
        c.M[1] = 0;
        const double span = rules.DepthSpan * h, step = span / CurvePointCount;
        const int steps = rules.StepsToTheLastPoint ? CurvePointCount : CurvePointCount - 1;
        for (int j = 1; j <= steps; ++j) {
            // The 0.5 cm keeps the depth above zero at the last step, as the stresses below divide
            // by it. With h = 50 and a span of 1.9 h, the depth runs from 93.125 down to 0.5.
            const double depth = span - j * step + 0.5;
            double Fc, ec;
            if (m.Ultimate) {
                // The stress block cannot be deeper than the section; once it covers all of h, its
                // lever arm ec is 0.
                const double a = 0.85 * depth < h ? 0.85 * depth : h;
                Fc = 0.85 * m.Fcd * a * b;
                ec = h / 2 - a / 2;
            } else if (depth > h) {
                // With the neutral axis outside the section the stress is a trapezoid, s2 being
                // the stress at the far face. For h = 50 and depth = 100, s2 is half of Fcd and ec
                // is 2.78 cm.
                const double s2 = m.Fcd * (depth - h) / depth;
                Fc = (m.Fcd + s2) * h * b / 2;
                ec = m.Fcd + s2 > 0 ? h / 2 - h * (m.Fcd + 2 * s2) / (3 * (m.Fcd + s2)) : 0;
            } else {
                Fc = m.Fcd * depth * b / 2;
                ec = h / 2 - depth / 3;
            }
            double N = Fc, M = Fc * ec;
            for (std::size_t i = 0; i < bars.size(); ++i) {
                const double x = bars[i].X;
                // Stress is zero at x = h / 2 - depth, positive towards the compressed face and
                // negative beyond the axis. The next step caps it at Fyd in either direction.
                double s = m.Ultimate ? 0.003 * m.Es * ((x - h / 2) / depth + 1)
                                      : 15 * m.Fcd * (x + depth - h / 2) / depth;
                if (std::abs(s) > m.Fyd) s = std::copysign(m.Fyd, s);
                N += area[i] * s;
                M += area[i] * s * x;
            }
            c.N[j + 1] = N;
            c.M[j + 1] = M;
        }
        c.TensionLimit = -sumA * m.Fyd;
    }
    for (int i = 1; i <= 40; ++i)
        if (c.N[i] < c.TensionLimit) c.M[i] = 0;
    c.N[41] = c.TensionLimit;
    c.M[41] = 0;
    return c;
}

int CurveSegmentAt(const InteractionCurve& c, double N) {
    int at = CurvePointCount;
    // The search does not stop at the first match, so a force equal to an inner point's N takes
    // the later segment.
    for (int d = 1; d <= 40; ++d)
        if (c.N[d] >= N && c.N[d + 1] <= N) at = d;
    return at;
}

double CurveMomentAt(const InteractionCurve& c, double N, const InteractionCurveRules& rules) {
    const int at = CurveSegmentAt(c, N);
    double M = c.M[at];
    const double dN = c.N[at + 1] - c.N[at];
    if (rules.SinglePrecisionFlatSegment ? static_cast<float>(dN) != 0 : dN != 0) M = c.M[at] + (N - c.N[at]) * (c.M[at + 1] - c.M[at]) / (c.N[at + 1] - c.N[at]);
    // This must follow the interpolation: a force outside the curve falls back to segment 40 and
    // would otherwise return an extrapolated moment.
    if (N < c.TensionLimit || N > c.N[1]) M = 0;
    return M;
}

double CurvePointsMomentAt(std::span<const double> N, std::span<const double> M, double force, const CurveReadingRules& rules) {
    // Segment k reads point k + 1, so a limit of 40 and spans of at least 42 elements keep each
    // access in range.
    if (N.size() < 42 || M.size() < 42 || rules.LastSegment < 1 || rules.LastSegment > 40) return 0;
    if (force > N[1] || force < N[41]) return 0;
    std::size_t f = static_cast<std::size_t>(rules.LastSegment);
    for (std::size_t k = 1; k <= static_cast<std::size_t>(rules.LastSegment); ++k)
        if (N[k] >= force && force >= N[k + 1]) f = k;
    if (N[f + 1] == N[f]) return M[f];
    return M[f] + (M[f + 1] - M[f]) * (force - N[f]) / (N[f + 1] - N[f]);
}

}  // namespace engineering
