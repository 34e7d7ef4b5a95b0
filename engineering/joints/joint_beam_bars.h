#pragma once
// The bars of a beam at a column-beam joint for the joint shear check: its
// top and bottom sets at the joint's end, its through bars, with what the
// beam that continues it across the joint adds there. One routine for the
// viewer's joint check and the printed joint chapter; where the two differ,
// the difference is a rule of JointBarRules. Each program puts a member's
// existing bars in its records first, by its own test.

#include <cstdint>

#include "model/results/records.h"

namespace engineering {

struct JointBarRules {
    // A strip's spacings become counts rounded half to even (else cut to the
    // whole number below).
    bool SpacingRoundsHalfEven = false;
    // The across beam's montage taken as support bars of this end is no
    // longer a through bar of this beam.
    bool MontageAsSupportClearsThrough = false;
    // Once the assessment weighs the existing bars of every member, the
    // beam itself takes its existing bars too (else only the beam across).
    bool OwnBeamExistingByAssessment = false;
};

inline constexpr JointBarRules ViewerJointBarRules{false, false, true};
inline constexpr JointBarRules PrinterJointBarRules{true, true, false};

// The beam across the joint: the one that continues the beam beyond the
// joint's end.
struct JointAcrossBeam {
    bool Present = false;
    bool Strip = false;          // its bars are given by spacing
    double Width = 0;            // cm
    double StartLevel = 0, EndLevel = 0;  // cm, its top at its two ends
    std::int32_t EndCondition = 0;        // ".BEA" end-support code
    std::int32_t StartColumn = 0, EndColumn = 0;
    model::BeamRebarRecord Bars;
};

struct JointBarInput {
    bool AtStart = true;                  // the joint at the beam's start
    double StartLevel = 0, EndLevel = 0;  // cm, the beam's top at its two ends
    double Tolerance = 0;                 // cm, the level difference two joined beams may have
    bool CantileversOut = true;           // the cantilever option at 0
    bool NeighbourMontage = true;         // the larger montage of a level neighbour counts
    model::BeamRebarRecord Bars;
    JointAcrossBeam Across;
};

// Bar areas at the joint (cm²).
struct JointBarAreas {
    double Top = 0;          // bent bars and the top support bars of the joint's end
    double Bottom = 0;       // the bottom support bars of that end
    double Through = 0;      // the straight bottom bars and those running on from across
    double Montage = 0;      // the top through bars (montage)
    double FarTop = 0, FarBottom = 0;  // the support bars of the beam's other end
    double TopCount = 0;     // the count of the start's top support bars
};

JointBarAreas JointBeamBarsOf(const JointBarInput& in, const JointBarRules& rules);

// Whether a beam at the joint of an existing building (`existing`) takes its
// existing bars: one of an existing material (`material` above 0), and any
// once the assessment weighs every member's existing bars (`everyMember`),
// the beam itself by OwnBeamExistingByAssessment, the beam across always.
bool JointBeamTakesExistingBars(bool existing, std::int32_t material, bool everyMember, bool across,
                                const JointBarRules& rules);

// The level difference (cm) within which two beams at a joint count as one:
// half the beam depth, or 30 cm per metre of the column's height up to 150.
double JointLevelTolerance(double beamDepth, double height);

}  // namespace engineering
