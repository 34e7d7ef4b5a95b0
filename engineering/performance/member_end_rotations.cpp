/*
 * Leads from the displacement file to the plastic rotations of a member's hinge ends. The motions
 * of the top and bottom ends and the clear length give one chord rotation per section axis; the
 * yield moments give the elastic part; PlasticRotationsOf subtracts that part and the end's own
 * rotation from the chord. Each function rounds for itself, so the same EndRotationRules belong in
 * every call of a chain. Nothing is kept between calls, and element 0 of the arrays stays 0.
 */
#include "engineering/performance/member_end_rotations.h"

#include <cmath>
#include <cstddef>

namespace engineering {

namespace {

// A value as the rules hold it.
template <class Real>
double Held(double v) {
    return static_cast<double>(static_cast<Real>(v));
}

// With θ = 0, e = 0.5, L = 3, a top translation of 0.03 and rotation of 0.002, and a bottom
// translation of 0.01, X is (0.031 − 0.01) / 3 = 0.007.
template <class Real>
ChordRotations Chords(const EndMotion& top, const EndMotion& bottom, double x, double y, double e, double L, double theta) {
    ChordRotations r;
    const Real length = static_cast<Real>(L);
    // The negated test also returns zero rotations for a length that is not a number.
    if (!(length > 0)) return r;
    // The plan point cancels between the two ends, but in single precision it is rounded together
    // with the motion, so taking it out of the sums would change the last digits of the results.
    const Real tx = static_cast<Real>(x + top.C[3] + top.C[1] * e), ty = static_cast<Real>(y + top.C[4] + top.C[2] * e);
    const Real bx = static_cast<Real>(x + bottom.C[3]), by = static_cast<Real>(y + bottom.C[4]);
    const Real e1x = static_cast<Real>(std::cos(theta)), e1y = static_cast<Real>(std::sin(theta));
    const Real e2x = e1y, e2y = -e1x;
    r.X = static_cast<double>(std::fabs((tx * e1x + ty * e1y) - (bx * e1x + by * e1y)) / length);
    r.Y = static_cast<double>(std::fabs((tx * e2x + ty * e2y) - (bx * e2x + by * e2y)) / length);
    return r;
}

template <class Real>
std::array<double, 5> Plastic(const ChordRotations& chord, const EndMotion& top, const EndMotion& bottom,
                              const std::array<double, 5>& yield) {
    // The chord rotations are already absolute, and the elastic parts are made so here. A chord of
    // 0.007 less 0.002 and 0.003 leaves 0.002; a chord smaller than its elastic parts gives a
    // negative value, which is passed on as it is.
    const Real cx = static_cast<Real>(chord.X), cy = static_cast<Real>(chord.Y);
    const auto part = [](double v) { return std::fabs(static_cast<Real>(v)); };
    return {0, static_cast<double>(cx - part(top.C[6]) - part(yield[1])),
            static_cast<double>(cx - part(bottom.C[6]) - part(yield[2])),
            static_cast<double>(cy - part(top.C[7]) - part(yield[3])),
            static_cast<double>(cy - part(bottom.C[7]) - part(yield[4]))};
}

}  // namespace

EndMotion EndMotionOf(const DisplacementRecord& read, const EndRecordLayout& layout, const EndPlace& end, int d, double R,
                      double x, double y, double xc, double yc, double jointAngle, const EndRotationRules& rules) {
    EndMotion m;
    // Returns before any read, since joint 0 would give record numbers ahead of the case's joint
    // block.
    if (end.Joint < 1) return m;
    // Direction 1 is load case 9, so eight cases lie ahead of it: with 100 records per case, joint
    // 2 has records 804 to 806.
    const long long base = static_cast<long long>(d + 7) * layout.CaseRecords;
    const long long joint = base + 3LL * (end.Joint - 1);
    const double a1 = read(joint + 1), a2 = read(joint + 2), a3 = read(joint + 3);
    const double ca = std::cos(jointAngle), sa = std::sin(jointAngle);
    // Each motion is worked in double and rounded once, after the factor R.
    const auto hold = [&rules](double v) { return rules.SinglePrecision ? Held<float>(v) : v; };
    m.C[1] = hold(R * a2);
    m.C[2] = hold(R * a1);
    if (end.Top || end.StoreyRow >= 1) {
        const long long storey = base + layout.JointRecords + end.StoreyRow;
        const double ux = read(storey), uy = read(storey + layout.StoreyRows), rz = read(storey + 2 * layout.StoreyRows);
        m.C[3] = hold(R * (ux + rz * (y - yc)));
        m.C[4] = hold(R * (uy + rz * (x - xc)));
    }
    m.C[5] = hold(R * a3);
    m.C[6] = hold(R * (a2 * ca - a1 * sa));
    m.C[7] = hold(R * (a2 * sa - a1 * ca));
    return m;
}

// A height of 3 with e = 3 gives 3.1 under LengthFallback, otherwise 0, for which the chord
// rotations are 0.
double ClearLength(double height, double e, const EndRotationRules& rules) {
    const double L = rules.SinglePrecision ? Held<float>(height - e) : height - e;
    if (L > 0 || !rules.LengthFallback) return L;
    return rules.SinglePrecision ? Held<float>(height + 0.1) : height + 0.1;
}

ChordRotations ChordRotationsOf(const EndMotion& top, const EndMotion& bottom, double x, double y, double e, double L,
                                double theta, const EndRotationRules& rules) {
    return rules.SinglePrecision ? Chords<float>(top, bottom, x, y, e, L, theta)
                                 : Chords<double>(top, bottom, x, y, e, L, theta);
}

std::array<double, 5> YieldRotationsOf(double L, const std::array<double, 5>& M, double EIx, double EIy,
                                       std::int32_t spanFlags, double Ls, const EndRotationRules& rules) {
    std::array<double, 5> t{};
    // Pairs each end with the other end of its axis: 1 with 2, 3 with 4.
    static constexpr std::size_t Partner[5] = {0, 2, 1, 4, 3};
    const auto hold = [&rules](double v) { return rules.SinglePrecision ? Held<float>(v) : v; };
    for (std::size_t i = 1; i <= 4; ++i) {
        const double EI = i <= 2 ? EIx : EIy;
        // Both values are divisors below, so a zero in either leaves the rotation at 0.
        if (M[i] == 0 || EI == 0) continue;
        // The signs of the moments matter: with L = 3, EI = 1000 and Mi = 10, an Mj of −10 gives
        // 0.015 and an Mj of 10 gives 0.005.
        t[i] = hold(L * M[i] / (3 * EI) * (1 - 0.5 * M[Partner[i]] / M[i]));
    }
    // Only one axis is replaced; when both bits are set, the X ends take the shear span and the Y
    // ends keep the value from the loop above.
    const std::size_t first = (spanFlags & 1) != 0 ? 1 : (spanFlags & 2) != 0 ? 3 : 0;
    if (first == 0) return t;
    const double EI = first == 1 ? EIx : EIy;
    for (std::size_t i = first; i <= first + 1; ++i)
        if (M[i] != 0 && EI != 0) t[i] = hold(Ls * M[i] / (3 * EI));
    return t;
}

std::array<double, 5> PlasticRotationsOf(const ChordRotations& chord, const EndMotion& top, const EndMotion& bottom,
                                         const std::array<double, 5>& yield, const EndRotationRules& rules) {
    return rules.SinglePrecision ? Plastic<float>(chord, top, bottom, yield) : Plastic<double>(chord, top, bottom, yield);
}

std::array<double, 5> HingeEndMomentSums(const model::VerticalMemberRecord& r) {
    using VM = model::VerticalMemberRecord;
    // Element 0 only fills the place, so that the index matches the end numbers; the loop starts
    // at 1.
    static constexpr decltype(VM::TopMomentX) Moments[5] = {VM::TopMomentX, VM::TopMomentX, VM::BottomMomentX, VM::TopMomentY,
                                                            VM::BottomMomentY};
    std::array<double, 5> sums{};
    // Absolute values keep load cases from cancelling: 5 and −5 add up to 10, so the end still
    // counts as loaded against UnloadedEndMoment.
    for (std::size_t k = 1; k <= 4; ++k)
        for (int lc = 1; lc <= 12; ++lc) sums[k] += std::fabs(r.Get(Moments[k], lc));
    return sums;
}

}  // namespace engineering
