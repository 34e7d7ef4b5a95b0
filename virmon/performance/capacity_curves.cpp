/*
 * Compares column loads with the ten-point curves of axial force and moment held in ColumnCurves.
 * InterpolateCurve10 gives the moment capacity at one axial force, and ColumnSeismicDemandPoints
 * calls it for each earthquake combination with a positive moment. All routines share the same
 * buffers, so the capacity record must be loaded first. ColumnSeismicDemandPoints overwrites
 * CurrentColumnRecord, and LoadPathCapacityPoint reads whatever record was left there.
 */
#include "virmon/performance/capacity_curves.h"

#include <cmath>

#include "common/geometry/segment_crossing.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "engineering/capacity/capacity_curve_interpolation.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "virmon/performance/performance_inputs.h"

namespace virmon {

ColumnCurveState ColumnCurves;

namespace {

using model::ColumnCapacityRecord;
using model::VerticalMemberRecord;

double CurveX(int index) { return ColumnCurves.ColumnCapacityBuffer.Get(ColumnCapacityRecord::CurveAxialForce(index)); }
double CurveY(int index) { return ColumnCurves.ColumnCapacityBuffer.Get(ColumnCapacityRecord::CurveMoment(index)); }

void CheckCurve(std::int32_t curve) {
    // The buffer is addressed as 10 × curve + point, so curve 2 ends at index 29.
    if (curve < 0 || curve > 2) rt::Raise(rt::ErrSubscript);
}

// The moment arrays of the moment cases 1..4.
constexpr rt::LoadCaseField MomentArrays[5] = {{0}, VerticalMemberRecord::TopMomentX, VerticalMemberRecord::BottomMomentX,
                                               VerticalMemberRecord::TopMomentY, VerticalMemberRecord::BottomMomentY};

}  // namespace

void InterpolateCurve10(std::int32_t /*member*/, std::int32_t curve, double x, double& yOut, std::int32_t& outside) {
    CheckCurve(curve);
    const int k = 10 * curve;
    bool beyond = false;
    yOut = engineering::CapacityCurveMoment([k](int i) { return CurveX(k + i); }, [k](int i) { return CurveY(k + i); }, x, beyond);
    // The flag is raised here but never cleared, so the caller sets it to 0 before the call.
    if (beyond) outside = 1;
}

void ColumnSeismicDemandPoints(std::int32_t column, AxisPassTable& govN, AxisPassTable& govM,
                               DemandPointTable& points) {
    govN = {};
    govM = {};
    points = {};
    const PerformanceInputState& in = PerformanceInputs;
    const double f = in.RetrofitProject == 1 && in.RiskyBuildingRules == 0 ? in.LiveLoadFactor : 1.0;
    int passes = 2;
    double a = 1;
    // Here one pass is enough, with the earthquake axial force scaled: a factor of 8 gives a = 2.
    // Otherwise a stays 1 and the second pass reads the record ColumnSetOffset further on.
    if (in.SeismicCodeGroupFlag == 1 && in.PlasticHingeMode == 0) {
        passes = 1;
        a = in.BehaviourFactorX / 4.0;
    }
    const std::int32_t material = model::Model.ColumnTable[column].MaterialNumber;
    const VerticalMemberRecord& g = ColumnCurves.CompanionColumnRecord;
    VerticalMemberRecord& r = ColumnCurves.CurrentColumnRecord;
    const auto A = VerticalMemberRecord::AxialForce;
    for (int p = 1; p <= passes; ++p) {
        rt::Get(model::ColumnFileNo, p == 1 ? column : column + in.ColumnSetOffset, r);
        common::SetElementMaterial(material);
        // Starting values for the search of the smallest ratio. A bending ratio of 1000 or more,
        // or an axial one of 100 or more, never governs and leaves the zeros in the output tables.
        double bendMin[3] = {0, 1000, 1000}, axialMin[3] = {0, 100, 100};
        for (int e = 9; e <= 12; ++e) {
            const int c = e - 8;
            const double n = g.Get(A, 1) + f * g.Get(A, 2) + a * r.Get(A, e);
            // Combinations 9 and 10 count for axis 1 in any case, 11 and 12 only if the X value is
            // at least the Y value; axis 2 is the mirror of this. With X 1 and Y 0.3, axis 1 takes
            // all four and axis 2 only 11 and 12.
            const bool counts[3] = {false, e == 9 || e == 10 || in.SeismicDirectionX >= in.SeismicDirectionY,
                                    e == 11 || e == 12 || in.SeismicDirectionY >= in.SeismicDirectionX};
            for (int m = 1; m <= 4; ++m) {
                const int axis = m <= 2 ? 1 : 2;
                const int curve = axis;
                const rt::LoadCaseField arr = MomentArrays[m];
                const double moment = common::ZeroIfTiny(g.Get(arr, 1) + f * g.Get(arr, 2) + r.Get(arr, e));
                if (moment > 0) {
                    double cap = 0;
                    std::int32_t outside = 0;
                    InterpolateCurve10(column, curve, n, cap, outside);
                    // Outside the curve the capacity is 0, so the ratio is 0 and that combination
                    // governs if it counts for the axis.
                    const double ratio = std::fabs(cap / moment);
                    if (p == passes) {
                        points[m][1][c] = n;
                        points[m][2][c] = moment;
                        points[m][3][c] = cap;
                    }
                    if (ratio < bendMin[axis] && counts[axis]) {
                        bendMin[axis] = ratio;
                        govN[axis][p] = n;
                        govM[axis][p] = moment;
                    }
                } else if (common::ZeroIfTiny(n) > 0) {
                    points[m][1][c] = n;
                    const double capacity = n > 0 ? CurveX(10 * curve) : CurveX(10 * curve + 9);
                    const double ratio = std::fabs(capacity / n);
                    if (ratio < axialMin[axis]) {
                        axialMin[axis] = ratio;
                        govN[axis][p] = n;
                        govM[axis][p] = 0;
                    }
                }
            }
        }
    }
}

void LoadPathCapacityPoint(std::int32_t /*member*/, std::int32_t direction, double factor, double& nOut, double& mOut,
                           std::int32_t& found) {
    CheckCurve(direction);
    const VerticalMemberRecord& r = ColumnCurves.CurrentColumnRecord;
    const int e = direction == 1 ? 9 : 11;
    const rt::LoadCaseField first = direction == 1 ? VerticalMemberRecord::TopMomentX : VerticalMemberRecord::TopMomentY;
    const rt::LoadCaseField second =
        direction == 1 ? VerticalMemberRecord::BottomMomentX : VerticalMemberRecord::BottomMomentY;
    const auto A = VerticalMemberRecord::AxialForce;
    const double n = r.Get(A, 1) + factor * r.Get(A, 2);
    double dn = r.Get(A, e);
    const double m1 = r.Get(first, 1) + factor * r.Get(first, 2);
    const double s1 = m1 > 0 ? 1 : -1;
    const double dm1 = r.Get(first, e);
    const double m2 = r.Get(second, 1) + factor * r.Get(second, 2);
    const double s2 = m2 > 0 ? 1 : -1;
    const double dm2 = r.Get(second, e);
    double m = 0, s = 0, dm = 0;
    // Adds the earthquake moment on the side of the gravity moment's sign and keeps the end with
    // the larger total; a tie takes the second end. A gravity moment of -40 with an earthquake
    // moment of 30 becomes -40 - 30, a total of 70.
    if (std::fabs(s2 * dm2 + m2) >= std::fabs(s1 * dm1 + m1)) {
        m = m2, s = s2, dm = s2 * dm2;
    } else {
        m = m1, s = s1, dm = s1 * dm1;
    }
    // Turning the earthquake moment round means turning the earthquake round, so its axial force
    // changes sign too.
    dn = s * dn;
    // With no earthquake moment, a tenth of the gravity moment gives the path a direction along
    // the moment axis.
    if (dm == 0) dm = m / 10;
    found = 0;
    mOut = 0;
    nOut = n;
    if (m == 0) return;
    const int k = 10 * direction;
    for (int i = 0; i <= 8; ++i) {
        double x = 0, y = 0;
        std::int32_t on = 0;
        // Moment is the first coordinate and axial force the second, which is why x goes to mOut.
        // The search runs from point 0 of the curve and stops at the first segment that is met.
        common::SegmentCrossPoint(std::fabs(m), n, std::fabs(m + dm), n + dn, CurveY(k + i), CurveX(k + i),
                                  CurveY(k + i + 1), CurveX(k + i + 1), x, y, on);
        if (on > 0) {
            mOut = x;
            nOut = y;
            found = 1;
            return;
        }
    }
}

}  // namespace virmon
