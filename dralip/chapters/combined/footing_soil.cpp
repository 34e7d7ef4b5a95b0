#include "dralip/chapters/combined/footing_soil.h"

#include <cmath>

#include "dralip/chapters/combined/panel_foundation_inputs.h"

namespace dralip::combined {

using model::SoilRecord;

void EvaluateEndSoil(const model::SoilJointIndex& soil, std::int32_t node, int direction, double lever, EndSoilValues& s) {
    const PanelFoundationInputs& in = Inputs;
    const double keep = s.MaxSoilPressure;
    s = EndSoilValues{};
    s.MaxSoilPressure = keep;
    // A joint without its settlement record has no soil values.
    if (!soil.HasSettlement(node)) return;
    const SoilRecord& v = soil.Settlement(node);
    const SoilRecord& w = soil.Rotation(node, direction);
    const auto V = [&](int c) { return std::fabs(static_cast<double>(v.Get(SoilRecord::Values, c))); };
    const auto W = [&](int c) { return lever * std::fabs(static_cast<double>(w.Get(SoilRecord::Values, c))); };
    s.vG = V(1), s.wG = W(1);
    s.vP = V(2), s.wP = W(2);
    s.vS = V(8), s.wS = W(8);
    const auto governing = [&](std::initializer_list<int> cases, double& vv, double& ww) {
        vv = ww = 0;
        for (const int c : cases)
            if (V(c) + W(c) > vv + ww) vv = V(c), ww = W(c);
    };
    if (in.SeismicAnalysisMethod == 2) governing({9, 10, 11, 12, 21, 22}, s.vD, s.wD);
    else governing({9, 10, 11, 12}, s.vD, s.wD);
    governing({13, 14}, s.vW, s.wW);
    const double ko = in.BeddingCoefficient;
    if (in.SoilDesignStressMode != 0) {
        s.vG += s.wG, s.vP += s.wP, s.vS += s.wS, s.vD += s.wD, s.vW += s.wW;
        for (const auto& f : in.Combinations) {
            const double p = ko * (f[0] * s.vG + f[1] * s.vP + f[2] * s.vS + f[3] * std::fabs(s.vD) + f[4] * std::fabs(s.vW));
            if (p > s.MaxSoilPressure) s.MaxSoilPressure = p;
        }
    } else {
        const double p1 = ko * (s.vG + s.vP + s.vS + s.wG + s.wP + s.wS);
        if (p1 > s.MaxSoilPressure) s.MaxSoilPressure = p1;
        const bool seismic = s.vD + s.wD > s.vW + s.wW;
        const double a = 1 + (seismic ? in.SeismicIncreaseRatio : in.WindIncreaseRatio);
        const double pl = ko * (seismic ? s.vD + s.wD : s.vW + s.wW);
        const double p2 = (p1 + pl) / a;
        if (p2 > s.MaxSoilPressure) s.MaxSoilPressure = p2;
    }
}

}  // namespace dralip::combined
