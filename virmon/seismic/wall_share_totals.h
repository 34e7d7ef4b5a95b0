#pragma once
// The closing half of the storey force pass: the coupled-wall group rows,
// the shear-wall totals and wall share ratios of the whole building, the
// single-mode nonlinear control line, the block loop that prints each
// block's shear-wall table with its TOTAL and ratio lines (and its summary
// line), the behaviour factors in use per block, and the base shears handed
// back to the caller.
//
// Reset with `BehaviourArrangement = BehaviourArrangementState{}`.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "virmon/seismic/storey_seismic_forces.h"

namespace virmon {

// A member whose own behaviour factor counts in the R of its block.
struct ArrangementMember {
    int32_t Storey = 0;
    int32_t Row = 0;   // diaphragm row (a beam: both ends in it), 0 none
    float OwnR = 0;    // 0: the project's
};

struct BehaviourArrangementState {
    // Per block 0..200: member count, R in use, R proposed for high ductility,
    // R proposed for nominal ductility. (0, 0) > 0: a tie-beam arrangement
    // is proposed; (0, 1) > 0: an R for the whole building.
    std::vector<std::array<float, 4>> Table = std::vector<std::array<float, 4>>(201);
    // -1 proposals disabled (the base rows do not match the blocks), 0 none,
    // 1 a block's R differs from its proposal.
    int32_t ArrangementNeeded = 0;
    int32_t ListButtonMode = 0;  // 1: the list button opens the arrangement dialog
    std::string ButtonCaption;
    bool ButtonVisible = false;
};

extern BehaviourArrangementState BehaviourArrangement;

// Runs after the panel passes (inside StoreySeismicForces).
void WallShareTotals(ReportLines& out, const SeismicReportInputs& in, const BaseCheckInputs& bc,
                     const std::vector<ArrangementMember>& members, StoreyForceResults& result, int mode);

// The summary file's line of the behaviour factor and the eccentricity
// (a ratio, 0.05 for 5 %), its numbers in the line writer's form.
std::string BehaviourFactorSummaryLine(float r, double eccentricity);

// The columns and line members of the project with their own R.
std::vector<ArrangementMember> ArrangementMembersOfProject();

}  // namespace virmon
