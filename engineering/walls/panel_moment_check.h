#pragma once
// The moment check of a shear-wall panel under the four seismic cases: per
// case and side (+E, −E) the panel's own moment capacity with the couple its
// end columns can carry, against the panel's design moment with the couple
// of the end columns' axial forces; the governing case is the one of the
// largest demand-to-capacity ratio. The viewer's panel check and the
// printed panel row take it alike; each gathers its own capacities and
// couples.

namespace engineering {

// Values by side (1 +E, 2 −E) and seismic case (1..4) of one direction.
struct PanelMomentCases {
    double Own[3][5] = {};     // the panel's moment capacity, t·m
    double Demand[3][5] = {};  // the panel's design moment
    // The capacity and demand couples of the end columns at end 1 and end
    // 2 (or of both ends in the first, the second left 0).
    double End1[3][5] = {}, End2[3][5] = {};
    double EndDemand1[3][5] = {}, EndDemand2[3][5] = {};
};

struct PanelMomentRules {
    // Under the one-sided (nonlinear or performance) results the +E side
    // stands even when no case governs, at the direction's first case.
    bool PlusSideWithoutGoverningCase = false;
};

inline constexpr PanelMomentRules ViewerPanelMomentRules{true};
inline constexpr PanelMomentRules PrintedPanelMomentRules{false};

struct PanelMomentVerdict {
    int Case = 1, Side = 0;    // the governing case and side (0 none)
    bool Governed = false;     // some case had positive resisting sums on both sides
    double Mr = 0, Md = 0;     // at the governing case and side (0 with no side); Mr with φ
    bool Passes = false;       // |Md| ≤ Mr; with no side both are 0 and the check passes
};

// The governing case of a direction, the direction's cases starting at
// `firstCase` (1 for X, 3 for Y). `oneSided`: the −E side takes the +E
// side's sums. `phi`: the strength reduction on the resisting sum (1 outside
// ACI 318).
PanelMomentVerdict GoverningPanelMoment(const PanelMomentCases& c, int firstCase, bool oneSided, double phi,
                                        const PanelMomentRules& rules);

}  // namespace engineering
