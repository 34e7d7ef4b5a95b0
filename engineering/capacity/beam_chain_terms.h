#pragma once
// A beam chain's end moments and shears of the four earthquake cases from
// its end sections' moment capacities, and the balance ratio of an end
// section, as the capacity assessment of an existing building takes them.

namespace engineering {

// A beam chain's capacity end moments and shears of the four earthquake
// cases (index 1..4: cases 1 and 2 along X, 3 and 4 along Y) from its end
// sections' moment capacities (M1n, M1p at the first end, M2n, M2p at the
// second; an end without a support passes 0), its end set-backs a1, a2 and
// clear span Ln (m) and its direction shares cx, cy. Cases 1 and 3 take the first end's negative and
// the second end's positive capacity; only the shear sums clip them at 0.
struct BeamChainCaseTerms {
    double End1[5] = {}, End2[5] = {}, Shear[5] = {};
};
BeamChainCaseTerms BeamChainEndTerms(double M1n, double M1p, double M2n, double M2p, double a1, double a2, double Ln,
                                     double cx, double cy);

// (rho - rho') / rho_b of a beam end section (bar areas cm², sizes cm,
// strengths kg/cm²): 0 when the width, depth, steel strength or rho_b is 0.
double BalancedRatio(double top, double bottom, double bw, double h, double fck, double fcd, double fyd);

}  // namespace engineering
