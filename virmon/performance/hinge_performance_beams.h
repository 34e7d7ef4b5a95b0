#pragma once
// The beam table of the plastic-hinge performance reports: for
// every beam, at both ends and in the four earthquake directions, the bars,
// the plastic rotation of the analysis (the linear report: the end rotation
// and the yield moment), the yield and total curvature, the
// neutral-axis depth, the steel and concrete strains with their damage
// zones and the end's damage category. Writes each beam's worst category
// into the ".BEA" records of its pieces and their beam-table rows, and
// counts the beams per storey row, direction and category (HingeReport).

namespace virmon {

class ReportLines;

// `linear`: the linear report's table (the end rotations from the joint
// rotations of ".DIS", open on the scratch file, and the yield moments).
void ReportBeamHingeTable(ReportLines& out, bool linear = false);

}  // namespace virmon
