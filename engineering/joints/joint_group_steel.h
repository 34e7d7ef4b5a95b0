#pragma once
// The steel that a group of beams pulls through a column-beam joint in each
// sense of sway: every beam's bars at the joint (its montage, through, top
// and bottom sets) times the cosine of its direction, the sets of a
// continuing beam of a pair carried across to the other side, a wide
// beam's continuing sets cut to the share of its bars within the group's
// narrowest width. One routine for the viewer's joint check and the printed
// joint chapter; each program gathers the group's beams by its own rules.

#include <cstdint>
#include <vector>

namespace engineering {

// One beam of the group, in the group's order.
struct JointGroupBeam {
    bool FirstSide = true;        // on the first side of the joint (X: 1, Y: 3)
    double Cosine = 0;            // |cos| (X) or |sin| (Y) of its direction
    double Montage = 0, Through = 0, Top = 0, Bottom = 0;  // cm², its bars at the joint
    bool Continues = false;       // a span continues it beyond the joint
    bool TopStepped = false, BottomStepped = false;        // its top / bottom off its partner's
    double Projected = 0;         // cm, its width over the cosine
    double BarCount = 0;          // bars of its top set
};

// A beam's terms (cm², times its cosine; the continuation terms also times
// the pair factor and the bar share).
struct JointGroupBeamTerms {
    double Montage = 0, Through = 0, Top = 0, Bottom = 0;
    double TopContinuation = 0, BottomContinuation = 0;
};

// The sums by the side of the joint (A the first, B the second): the through
// and the bottom bars, the top bars, the largest montage term; each after
// the beams up to and including one beam of the group in `Running`.
struct JointGroupSums {
    double ThroughA = 0, ThroughB = 0, BottomA = 0, BottomB = 0, TopA = 0, TopB = 0, MontageA = 0, MontageB = 0;
};

struct JointGroupSteel {
    std::vector<JointGroupBeamTerms> Terms;  // by beam, in the group's order
    std::vector<JointGroupSums> Running;     // by beam: the sums after it
    JointGroupSums Sums;
    // The steel pulled through in the two senses of sway (cm²).
    double Sum1 = 0, Sum2 = 0;
};

// `narrowest` the group's least projected width (cm); `wideBeamShare` cuts
// the continuing sets of a beam wider than 1.5 times it to the bars within
// it (rounded half to even). A group of one beam carries nothing across.
JointGroupSteel JointGroupSteelOf(const std::vector<JointGroupBeam>& beams, double narrowest, bool wideBeamShare);

// The bar areas a beam's yield record takes from its group's sums just after
// the beam was added (`running`): its top bars are the largest montage term
// of its own side with the top bars pulled from the other side (that side's
// top sets and its own side's continuations); its bottom bars are its own
// side's through and bottom bars. `TopRaise` / `BottomRaise` is what a beam
// across the joint without bars of that set of its own takes as well.
struct JointYieldAreas {
    double Top = 0, Bottom = 0, TopRaise = 0, BottomRaise = 0;
};
JointYieldAreas JointYieldAreasOf(const JointGroupSums& running, bool firstSide);

}  // namespace engineering
