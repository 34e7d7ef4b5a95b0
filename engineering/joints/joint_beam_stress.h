#pragma once
// The stress record of a beam at a column-beam joint: the design moments of
// its bars at the joint's end, the forces they give over a lever arm of 0.8
// of the beam's depth, the stresses over the bars there and the steel's
// strength; and the link between two beams that continue each other across
// the joint. One routine for the viewer's joint check and the printed joint
// chapter; where the two differ, the difference is a rule of
// JointBeamStressRules.

#include <cstdint>

namespace engineering {

struct JointBeamStressRules {
    // The steel class of the beam's material is taken to the nearest whole
    // number, halves to even (else cut to the whole number below).
    bool SteelClassRoundsHalfEven = false;
};

inline constexpr JointBeamStressRules ViewerJointBeamStressRules{false};
inline constexpr JointBeamStressRules PrinterJointBeamStressRules{true};

struct JointBeamStressInput {
    double Dead = 0, Live = 0;  // t·m, the end's values 1 and 2
    double Seismic = 0;         // t·m, the largest |value| of the end's earthquake values 9 to 12
    double R = 0;               // behaviour factor
    double SDS = 0;             // spectral acceleration coefficient (vertical share 2/3 of it)
    double Depth = 0;           // cm
    double TopBars = 0;         // cm², the top bars at the joint with the far end's top support bars
    double BottomBars = 0;      // cm², the same for the bottom
};

struct JointBeamStress {
    double Seismic = 0;                     // t·m, R times the largest earthquake value
    double TopMoment = 0, BottomMoment = 0; // t·m
    double LeverArm = 0;                    // m
    double TopArea = 0, BottomArea = 0;     // cm², an empty set taken as 1
    double TopForce = 0, BottomForce = 0;   // t, 0 for a beam without depth
    double TopStress = 0, BottomStress = 0; // kgf/cm²
};

JointBeamStress JointBeamStressOf(const JointBeamStressInput& in);

// The strength of the steel class of a beam's material entry (0 the
// project's materials; an entry outside 0..10 counts as 0).
double JointBeamSteelStrength(std::int32_t material, const JointBeamStressRules& rules);

// Links the entry at list position n with every earlier entry (positions 1
// to n - 1) whose beam is `across`, the beam continuing it beyond the joint,
// both ways; the entry at n keeps the last of them. beamAt(j) gives the beam
// of entry j, link(j, k) makes entry k the partner of entry j.
template <class BeamAt, class Link>
void LinkAcrossTheJoint(int n, std::int32_t across, BeamAt beamAt, Link link) {
    if (across == 0) return;
    for (int j = 1; j < n; ++j)
        if (beamAt(j) == across) {
            link(j, n);
            link(n, j);
        }
}

}  // namespace engineering
