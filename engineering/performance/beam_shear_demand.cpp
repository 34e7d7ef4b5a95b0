/*
 * Finds the design moments and shears at both ends of a beam for one of four earthquake
 * directions. Gravity values are formed first; the earthquake part then comes from the direction's
 * own results in a nonlinear analysis, or from end capacities and the larger of two load cases in
 * a linear one. Gravity is joined last, and each shear is limited by the one that the analysis
 * forces give.
 */
#include "engineering/performance/beam_shear_demand.h"

#include <algorithm>
#include <cmath>

namespace engineering {

namespace {

using B = model::BeamRecord;

double LargerOf(const B& r, model::CaseArray f, int c1, int c2) {
    return std::max(std::abs(static_cast<double>(r.Get(f, c1))), std::abs(static_cast<double>(r.Get(f, c2))));
}

}  // namespace

BeamShearDemand BeamShearDemandOf(const BeamShearDemandInput& in, int c, const BeamShearDemandRules& rules) {
    const B& S = *in.Start;
    const B& F = *in.End;
    const double n = in.LiveFactor, k = in.GravityFactor;
    const bool alongX = c <= 2;
    const double R = in.Nonlinear ? 1.0 : in.R;
    const double sign = in.Nonlinear || c == 1 || c == 3 ? 1.0 : -1.0;
    // Directions 1 and 2 share cases 9 and 10, directions 3 and 4 cases 11 and 12; within a pair
    // only the sign differs.
    const int c1 = alongX ? 9 : 11, c2 = c1 + 1;
    // Gravity end moments and shears, G + n·Q.
    double MgI = (n * S.Get(B::LeftMoment, 2) + S.Get(B::LeftMoment, 1)) * k;
    double MgJ = (n * F.Get(B::RightMoment, 2) + F.Get(B::RightMoment, 1)) * k;
    const double gI = n * S.Get(B::LeftShear, 2) + S.Get(B::LeftShear, 1);
    const double gJ = n * F.Get(B::RightShear, 2) + F.Get(B::RightShear, 1);
    if (in.Faces && rules.GravityMomentsAtFaces) {
        MgI -= in.FaceI * gI * k;
        MgJ -= in.FaceJ * gJ * k;
    }
    const double VgI = std::abs(gI), VgJ = std::abs(gJ);
    BeamShearDemand d;
    if (in.Nonlinear) {
        // The slot 8 + c is the direction's own case, so no envelope of two cases is taken here.
        d.MdI = S.Get(B::LeftMoment, 8 + c);
        d.MdJ = F.Get(B::RightMoment, 8 + c);
        d.VdI = std::abs(static_cast<double>(S.Get(B::LeftShear, 8 + c))) + VgI;
        d.VdJ = std::abs(static_cast<double>(F.Get(B::RightShear, 8 + c))) + VgJ;
    } else {
        const double capacity = rules.SingleCapacitySum ? static_cast<double>(in.CapacityI + in.CapacityJ)
                                                        : static_cast<double>(in.CapacityI) + in.CapacityJ;
        // Shear that balances both end capacities over the length: 20 and 16 over 6 give 6. L must
        // not be 0.
        const double Veq = std::abs(capacity) / in.L;
        d.VdI = std::abs(Veq + VgI);
        d.VdJ = std::abs(Veq + VgJ);
        d.MdI = LargerOf(S, B::LeftMoment, c1, c2) * R;
        d.MdJ = LargerOf(F, B::RightMoment, c1, c2) * R;
        if (in.Faces) {
            // V is taken before either moment changes, so both ends are reduced by the same shear:
            // moments of 30 and 30 over 6 give 10, and a face distance of 0.25 leaves 27.5.
            const double V = (d.MdI + d.MdJ) / in.L;
            d.MdI -= in.FaceI * V;
            d.MdJ -= in.FaceJ * V;
        }
    }
    d.MdI += sign * MgI;
    d.MdJ += sign * MgJ;
    // The signed gravity shear is used, so the earthquake can relieve it: with gI = 8, R = 4 and a
    // case shear of 5 the limit is 28 for a positive sign and 12 for a negative one.
    d.VdI = std::min(d.VdI, std::abs(gI + sign * R * LargerOf(S, B::LeftShear, c1, c2)));
    d.VdJ = std::min(d.VdJ, std::abs(gJ + sign * R * LargerOf(F, B::RightShear, c1, c2)));
    return d;
}

}  // namespace engineering
