/*
 * Computes a beam chain's earthquake end moments and shears from its end capacities, and an end
 * section's steel balance ratio.
 */
#include "engineering/capacity/beam_chain_terms.h"

#include <algorithm>

namespace engineering {

BeamChainCaseTerms BeamChainEndTerms(double M1n, double M1p, double M2n, double M2p, double a1, double a2, double Ln,
                                     double cx, double cy) {
    BeamChainCaseTerms t;
    const double V13 = (std::max(M1n, 0.0) + std::max(M2p, 0.0)) / Ln;
    const double V24 = (std::max(M1p, 0.0) + std::max(M2n, 0.0)) / Ln;
    const double share[5] = {0, cx, cx, cy, cy};
    for (int c = 1; c <= 4; ++c) {
        const bool negativeFirst = c == 1 || c == 3;
        const double V = negativeFirst ? V13 : V24;
        // The shear's moment over the set-back is added to the capacity: M1n 10, M2p 6 and Ln 4
        // give V13 = 4, and with a1 0.25 and share 1 End1[1] is 11.
        t.End1[c] = (a1 * V + (negativeFirst ? M1n : M1p)) * share[c];
        t.End2[c] = (a2 * V + (negativeFirst ? M2p : M2n)) * share[c];
        t.Shear[c] = share[c] * V;
    }
    return t;
}

double BalancedRatio(double top, double bottom, double bw, double h, double fck, double fcd, double fyd) {
    double k1 = 0.85;
    // At fck 300, k1 is 0.85 - 50 * 0.0006 = 0.82.
    if (fck > 250) k1 = 0.85 - (fck - 250) * 0.0006;
    if (fyd == 0 || bw == 0 || h == 0) return 0;
    const double rhoB = 0.85 * k1 * 6000 / (6000 + fyd) * fcd / fyd;
    if (rhoB == 0) return 0;
    return (top - bottom) / bw / h / rhoB;
}

}  // namespace engineering
