#include "engineering/foundation/joint_soil_stress.h"

#include <cmath>
#include <initializer_list>

namespace engineering {

namespace {

using model::SoilRecord;

// a > b, in single precision when the rules ask for it.
bool Larger(double a, double b, const JointSoilRules& rules) {
    return rules.SinglePrecision ? static_cast<float>(a) > static_cast<float>(b) : a > b;
}

}  // namespace

JointSoilRows JointSoilStressRows(const model::SoilJointIndex& soil, std::int32_t joint, std::int32_t direction,
                                  double lever, const JointSoilSettings& s, const JointSoilRules& rules) {
    JointSoilRows r;
    if (!soil.HasSettlement(joint)) return r;
    r.Found = true;
    const SoilRecord& a = soil.Settlement(joint);
    const SoilRecord& b = direction == 1 || direction == 2 ? soil.Rotation(joint, direction) : SoilRecord{};
    const auto p = [&](int k) { return std::fabs(static_cast<double>(a.Get(SoilRecord::Values, k))); };
    const auto m = [&](int k) { return std::fabs(static_cast<double>(b.Get(SoilRecord::Values, k))) * lever; };
    r.G = p(1), r.mG = m(1);
    r.Q = p(2), r.mQ = m(2);
    r.S = p(8), r.mS = m(8);
    // The governing case of a lateral load: the largest axis value plus
    // edge part, the first of equal ones, none (0, 0) when every sum is 0.
    const auto governing = [&](std::initializer_list<int> cases, double& value, double& edge) {
        value = edge = 0;
        for (const int k : cases)
            if (Larger(p(k) + m(k), value + edge, rules)) value = p(k), edge = m(k);
    };
    if (s.TimeHistoryCases) governing({9, 10, 11, 12, 21, 22}, r.E, r.mE);
    else governing({9, 10, 11, 12}, r.E, r.mE);
    governing({13, 14}, r.W, r.mW);
    r.VerticalSeismic = a.Get(SoilRecord::Values, 20);
    return r;
}

double RaiseJointSoilStress(const JointSoilRows& r, const JointSoilSettings& s, const JointSoilRules& rules,
                            double largest) {
    if (!r.Found) return largest;
    const double k = s.SubgradeModulus;
    if (!s.CombinationTable) {
        const double s1 = (r.G + r.Q + r.S + r.mG + r.mQ + r.mS) * k;
        if (s1 > largest) largest = s1;
        // Earthquake against wind: the wind on equal sums.
        const bool seismic = Larger(r.E + r.mE, r.W + r.mW, rules);
        const double pair = seismic ? r.E + r.mE : r.W + r.mW;
        const double ratio = 1 + (seismic ? s.SeismicIncrease : s.WindIncrease);
        // A ratio of 0 (an increase of −1) raises nothing rather than divide by it.
        if (ratio != 0) {
            const double s2 = (s1 + pair * k) / ratio;
            if (Larger(s2, largest, rules)) largest = s2;
        }
        return largest;
    }
    const double G = r.G + r.mG, Q = r.Q + r.mQ, S = r.S + r.mS, W = r.W + r.mW;
    double E = r.E + r.mE;
    if (rules.VerticalSeismicShare) {
        if (s.VerticalSeismicMode == 1) E += 0.2 * s.SpectralSds * G;
        else if (s.VerticalSeismicMode == 2) E += 0.2 * s.SpectralSds * r.VerticalSeismic;
    }
    for (const auto& f : s.Combinations) {
        const double p = (G * f[0] + Q * f[1] + S * f[2] + E * f[3] + W * f[4]) * k;
        if (p > largest) largest = p;
    }
    return largest;
}

}  // namespace engineering
