/*
 * Proposes a high-ductility and a nominal-ductility factor from the two wall shares in two
 * separate steps. The first follows the larger share, the second the smaller candidate.
 */
#include "engineering/seismic/behaviour_factor_proposals.h"

#include <algorithm>

namespace engineering {

BehaviourFactorProposal BehaviourFactorsOf(double ax, double ay, double momentX, double momentY,
                                           const BehaviourFactorRules& rules) {
    BehaviourFactorProposal p;
    if (ax > 0.75 || ay > 0.75) {
        const double rx = momentX > 0 && ax > 0.75 ? 10 - 4 * ax : 0;
        const double ry = momentY > 0 && ay > 0.75 ? 10 - 4 * ay : 0;
        // Equal shares go to Y.
        const bool xWins = ax > ay;
        p.HighFromShare = true;
        p.HighShare = xWins ? ax : ay;
        p.High = xWins ? rx : ry;
        // A share of 0.9 gives 6.4 and stays, while a share of 1 gives 6 and is raised.
        if (rules.RaiseHighDuctilityTo601 && p.High < 6.01) p.High = 6.01;
    } else {
        p.High = (ax != 0 || ay != 0) ? 7 : 8;
    }
    const auto candidate = [](double share, double moment) {
        if (share >= 0.67) return 6.0;
        // A share of 0.5 with a moment gives 5.5; without a moment it gives 0, whereas shares from
        // 0.67 need none.
        if (share >= 0.4 && moment > 0) return 4 + 2 * 1.5 * share;
        return 0.0;
    };
    const double rnx = candidate(ax, momentX), rny = candidate(ay, momentY);
    p.NominalCandidateMin = std::min(rnx, rny);
    if (ax >= 0.67 && ay >= 0.67) {
        p.NominalCase = 2;
        p.NominalShare = std::min(ax, ay);
        p.Nominal = 6;
    } else if (ax >= 0.4 && ay >= 0.4) {
        const bool xSmaller = rnx < rny;
        p.NominalCase = 1;
        p.NominalShare = xSmaller ? ax : ay;
        p.Nominal = xSmaller ? rnx : rny;
    } else {
        p.Nominal = 4;
    }
    return p;
}

}  // namespace engineering
