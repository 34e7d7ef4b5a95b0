#include "virmon/foundation/joint_soil_stresses.h"

#include <cmath>

namespace virmon {

namespace {

using model::SoilRecord;

// The governing slot of a lateral load: the largest axis value plus edge
// part, the first of equal ones, none (0, 0) when every sum is 0.
void Governing(const SoilRecord& a, const SoilRecord& b, double plate, std::initializer_list<int> slots, double& value,
               double& edge) {
    value = edge = 0;
    float best = 0;
    for (const int k : slots) {
        const double p = std::fabs(static_cast<double>(a.Get(SoilRecord::Values, k)));
        const double m = std::fabs(static_cast<double>(b.Get(SoilRecord::Values, k))) * plate;
        if (static_cast<float>(p + m) > best) {
            best = static_cast<float>(p + m);
            value = p;
            edge = m;
        }
    }
}

}  // namespace

JointSoilRows JointSoilStressRows(const model::SoilJointIndex& soil, std::int32_t joint, std::int32_t direction,
                                  double plate, const FoundationSheetValues& v) {
    JointSoilRows r;
    if (!soil.HasSettlement(joint)) return r;
    r.Found = true;
    // A joint without a record of the direction has no edge parts: its
    // lookup starts from zeros, never from another member's values.
    const SoilRecord& a = soil.Settlement(joint);
    const SoilRecord& b = direction == 1 || direction == 2 ? soil.Rotation(joint, direction) : SoilRecord{};
    const auto p = [&](int k) { return std::fabs(static_cast<double>(a.Get(SoilRecord::Values, k))); };
    const auto m = [&](int k) { return std::fabs(static_cast<double>(b.Get(SoilRecord::Values, k))) * plate; };
    r.G = p(1), r.mG = m(1);
    r.Q = p(2), r.mQ = m(2);
    r.S = p(8), r.mS = m(8);
    if (v.AnalysisCaseMode == 2) Governing(a, b, plate, {9, 10, 11, 12, 21, 22}, r.E, r.mE);
    else Governing(a, b, plate, {9, 10, 11, 12}, r.E, r.mE);
    Governing(a, b, plate, {13, 14}, r.W, r.mW);
    r.VerticalSeismic = a.Get(SoilRecord::Values, 20);
    return r;
}

double RaiseSoilStress(const JointSoilRows& r, const FoundationSheetValues& v, double sigmaMax) {
    if (!r.Found) return sigmaMax;
    const double k = v.SoilStressFactor;
    if (v.UseLoadCombinationTable == 0) {
        const double s1 = (r.G + r.Q + r.S + r.mG + r.mQ + r.mS) * k;
        if (s1 > sigmaMax) sigmaMax = s1;
        const bool seismic = static_cast<float>(r.W + r.mW) < static_cast<float>(r.E + r.mE);
        const double pair = seismic ? r.E + r.mE : r.W + r.mW;
        const double ratio = 1 + (seismic ? v.SeismicStressIncrease : v.WindStressIncrease);
        if (ratio != 0) {
            const double s2 = (s1 + pair * k) / ratio;
            if (static_cast<float>(s2) > sigmaMax) sigmaMax = s2;
        }
        return sigmaMax;
    }
    const double G = r.G + r.mG, Q = r.Q + r.mQ, S = r.S + r.mS, W = r.W + r.mW;
    double E = r.E + r.mE;
    if (v.VerticalSeismicMode == 1) E += 0.2 * v.SpectralSds * G;
    else if (v.VerticalSeismicMode == 2) E += 0.2 * v.SpectralSds * r.VerticalSeismic;
    for (std::int32_t i = 1; i <= v.CombinationCount; ++i) {
        const auto& f = v.Combinations[static_cast<std::size_t>(i)];
        const double s = (G * f[0] + Q * f[1] + S * f[2] + E * f[3] + W * f[4]) * k;
        if (s > sigmaMax) sigmaMax = s;
    }
    return sigmaMax;
}

}  // namespace virmon
