#pragma once
// The section analysis of one design case of the column in work, drawn on
// the second result picture: the case's forces, the turned section with its
// compression zone and bar stresses, and the moment capacity.

#include <cstdint>

namespace virmon {

struct CaseForces {
    double N = 0, Mx = 0, My = 0;  // t, t·m
    double fx = 1, fy = 1;         // the magnifiers applied
};

// The forces of design case 1..6 from the shared record buffers: axial
// force, magnified major moment and the rigid-zone face moment about the
// other axis (zeros for another case).
CaseForces CombinationCaseForces(std::int32_t designCase);

// The sheet of design case `designCase` (1..6), direction 3 (normal) or 4
// (the section turned half a turn).
void ShowCombinationAnalysis(std::int32_t designCase, std::int32_t direction);

}  // namespace virmon
