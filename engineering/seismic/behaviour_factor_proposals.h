#pragma once
// The behaviour factors R the structural-system rules propose from the
// walls' shares αx, αy of the base overturning moment (TDY97, TDY2007):
// for high ductility 10 − 4α of the direction with the larger share when
// either share is above 0.75, else 7 (walls present) or 8; for nominal
// ductility 6 when both shares reach 0.67, 4 + 1.5·α·(6 − 4) of the
// direction with the smaller candidate when both reach 0.4, else 4. The
// viewer's seismic report and the printed one propose alike; where they
// differ, the difference is a rule of BehaviourFactorRules.

namespace engineering {

struct BehaviourFactorRules {
    // A high-ductility R below 6.01 from the share formula is raised to 6.01.
    bool RaiseHighDuctilityTo601 = false;
};

inline constexpr BehaviourFactorRules ScreenBehaviourFactorRules{true};
inline constexpr BehaviourFactorRules PrintedBehaviourFactorRules{false};

struct BehaviourFactorProposal {
    // High ductility: from the share formula (with its share), else 7 or 8.
    bool HighFromShare = false;
    double HighShare = 0, High = 0;
    // Nominal ductility: 2 both shares ≥ 0.67 (R = 6), 1 both ≥ 0.4 (the
    // formula, with its share), 0 otherwise (R = 4).
    int NominalCase = 0;
    double NominalShare = 0, Nominal = 0;
    // The smaller of the two directions' nominal candidates (6, 4 + 3α, or 0).
    double NominalCandidateMin = 0;
};

// momentX, momentY: the base overturning moments (a direction without one
// gives no formula value).
BehaviourFactorProposal BehaviourFactorsOf(double ax, double ay, double momentX, double momentY,
                                           const BehaviourFactorRules& rules);

}  // namespace engineering
