/*
 * Loads the three ten-point curves of one column into the shared CapacityCurves and reads moments
 * from them, either at a given axial force or where a load path crosses a curve. Both readers work
 * on whatever was loaded last, so ReadColumnCapacityCurves has to run for the right column first.
 */
#include "dralip/chapters/capacity/capacity_curve.h"

#include <cmath>

#include "common/geometry/segment_crossing.h"
#include "engineering/capacity/capacity_curve_interpolation.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::capacity {

CapacityCurveState CapacityCurves;

void ReadColumnCapacityCurves(std::int32_t column) {
    // Cleared before the file test, so that a closed file cannot leave the previous column's
    // curves in place.
    CapacityCurves = CapacityCurveState{};
    if (!rt::Files.IsOpen(model::ColumnCapacityFileNo)) return;
    model::ColumnCapacityRecord r;
    rt::Get(model::ColumnCapacityFileNo, column, r);
    using C = model::ColumnCapacityRecord;
    for (int i = 0; i <= 29; ++i) {
        CapacityCurves.N[i] = r.Get(C::CurveAxialForce(i));
        CapacityCurves.M[i] = r.Get(C::CurveMoment(i));
    }
}

double InterpolateCurve10(int row, double n, int& outside) {
    bool beyond = false;
    const double m = engineering::CapacityCurveMoment([row](int k) { return CapacityCurves.N[10 * row + k]; },
                                                      [row](int k) { return CapacityCurves.M[10 * row + k]; }, n, beyond);
    outside = beyond ? 1 : 0;
    return m;
}

CurvePoint CurveCapacityPoint(const model::VerticalMemberRecord& member, int direction, double t) {
    using V = model::VerticalMemberRecord;
    // Load cases: 1 dead, 2 live; 9 the X and 11 the Y earthquake.
    const bool first = direction == 1;
    // The direction doubles as the curve row, so it has to stay within 0..2: row 2 already reaches
    // the last point, 29.
    const int row = first ? 1 : direction;
    const int quake = first ? 9 : 11;
    const auto top = first ? V::TopMomentX : V::TopMomentY;
    const auto bottom = first ? V::BottomMomentX : V::BottomMomentY;
    const double N0 = member.Get(V::AxialForce, 1) + member.Get(V::AxialForce, 2) * t;
    const double M1 = member.Get(top, 1) + member.Get(top, 2) * t, e1 = member.Get(top, quake);
    const double M2 = member.Get(bottom, 1) + member.Get(bottom, 2) * t, e2 = member.Get(bottom, quake);
    const double dN = member.Get(V::AxialForce, quake);
    const double s1 = M1 > 0 ? 1 : -1, s2 = M2 > 0 ? 1 : -1;
    // The earthquake moment is added with the sign of the gravity moment. With M1 = 10, e1 = 30
    // and M2 = -20, e2 = 25 the ends reach 40 and 45, so the second end is taken.
    const bool second = std::fabs(s2 * e2 + M2) >= std::fabs(s1 * e1 + M1);
    const double M = second ? M2 : M1, s = second ? s2 : s1, e = second ? e2 : e1;
    double dM = s * e;
    // The axial force takes the same sign as the moment, so both belong to one sense of the
    // earthquake.
    const double dNs = s * dN;
    // Without an earthquake moment the path gets a tenth of the gravity moment, 5 for M = 50, so
    // that it still has a direction along the moment axis.
    if (dM == 0) dM = M / 10;
    CurvePoint p;
    p.N = N0;
    if (M == 0) return p;
    const double x1 = std::fabs(M), y1 = N0, x2 = std::fabs(M + dM), y2 = N0 + dNs;
    // Ten points make nine segments; the first one crossed, counted from point 0, gives the
    // result.
    for (int k = 0; k <= 8; ++k) {
        const int a = 10 * row + k;
        double X = 0, Y = 0, distance = 0;
        std::int32_t status = 0, nearEnd = 0;
        common::SegmentIntersection(x1, y1, x2, y2, CapacityCurves.M[a], CapacityCurves.N[a], CapacityCurves.M[a + 1], CapacityCurves.N[a + 1], X,
                                    Y, status, nearEnd, distance, 1);
        if (status == 2) {
            p.M = X;
            p.N = Y;
            p.Found = 1;
            return p;
        }
    }
    return p;
}

}  // namespace dralip::capacity
