/*
 * Works both sides of the ratio: the demand as a running maximum over earthquake cases and signs,
 * the capacity as ten points thinned from an interaction table. The demand templates are
 * instantiated in single precision, and the results widen to double only when stored. A curve is
 * first made by FixedEkoCurve or ChosenEkoCurve, and LowerEkoCurve can then reduce its moments in
 * place, leaving its axial forces alone.
 */
#include "engineering/performance/eko_ratios.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engineering/capacity/curve_point_selection.h"

namespace engineering {

namespace {

// Tests one end in one earthquake case. With a gravity face moment of 10, R = 2 and an earthquake
// face moment of −8, plus is 6 and minus 26, so 26 stands. On a tie the earlier candidate keeps
// its Nd.
template <class T>
void Candidates(const EkoEnd& e, int k, double r, double caseN, EkoDemand& d) {
    const auto face = [&e](int c) {
        const std::size_t i = static_cast<std::size_t>(c);
        return static_cast<T>(e.M[i]) - static_cast<T>(e.V[i]) * static_cast<T>(e.a);
    };
    const T R = static_cast<T>(r);
    const T mgq = face(1) + face(2), me = face(k);
    const T plus = std::fabs(mgq + R * me), minus = std::fabs(mgq - R * me);
    if (plus > d.Md) d.Md = plus, d.Nd = caseN;
    if (minus > d.Md) d.Md = minus, d.Nd = caseN;
}

template <class T>
EkoDemand Demand(std::span<const EkoEnd> ends, const std::array<double, 23>* N, double r, double rn) {
    EkoDemand d;
    const T ngq = N ? static_cast<T>((*N)[1]) + static_cast<T>((*N)[2]) : T(0);
    for (int k = 9; k <= 12; ++k) {
        // The axial force is worked once per case and serves every end and both signs.
        const T n = N ? ngq + static_cast<T>(rn) * static_cast<T>((*N)[static_cast<std::size_t>(k)]) : T(0);
        for (const EkoEnd& e : ends) Candidates<T>(e, k, r, n, d);
    }
    return d;
}

EkoCurve CurveOf(std::span<const double> N, std::span<const double> M, double kc, const std::array<std::int32_t, 10>& points) {
    EkoCurve c;
    for (std::size_t p = 0; p < 10; ++p) {
        // The clamp keeps a chosen point number inside the table, whose index 0 is not a point.
        const std::size_t t = static_cast<std::size_t>(std::clamp(points[p], 1, 41));
        c.N[p] = N[t] / 1000;
        c.M[p] = kc * M[t] / 100000;
    }
    return c;
}

}  // namespace

void AddEkoCandidates(const EkoEnd& e, int k, double r, double caseN, const EkoRules&, EkoDemand& d) {
    Candidates<float>(e, k, r, caseN, d);
}

EkoDemand EkoEndsDemand(std::span<const EkoEnd> ends, const std::array<double, 23>* N, double r, double rn,
                        const EkoRules&) {
    return Demand<float>(ends, N, r, rn);
}

double EkoRatio(double md, double mr) { return mr > 0 ? md / mr : 0.0; }

double EkoBeamRatio(double ekoI, double ekoJ, double mri, double mrj) {
    const int ends = (mri > 0 ? 1 : 0) + (mrj > 0 ? 1 : 0);
    return ends > 0 ? (ekoI + ekoJ) / ends : 0.0;
}

EkoCurve FixedEkoCurve(std::span<const double> N, std::span<const double> M, double kc) {
    return CurveOf(N, M, kc, {1, 5, 9, 13, 17, 21, 25, 29, 33, 41});
}

EkoCurve ChosenEkoCurve(std::span<const double> N, std::span<const double> M, double kc) {
    return CurveOf(N, M, kc, SelectCurvePoints(N, M, RatioTableCurvePointRules));
}

void LowerEkoCurve(EkoCurve& curve, std::span<const double> N2, std::span<const double> M2, double kc) {
    for (std::size_t p = 1; p <= 8; ++p) {
        // The curve holds t and the table kg, hence the factor 1000 on the way in.
        double m = 0;
        if (!CurveMomentAtForce(N2, M2, curve.N[p] * 1000, m)) continue;
        if (kc * m / 100000 < curve.M[p]) curve.M[p] = kc * m / 100000;
    }
}

}  // namespace engineering
