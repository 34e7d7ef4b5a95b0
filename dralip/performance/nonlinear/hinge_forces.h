#pragma once
// The demand and capacity table of a column or wall panel that the hinge
// tables of the printed performance chapters read: per end-direction block
// b (1 X top, 2 X bottom, 3 Y top, 4 Y bottom), quantity q (1 axial force N
// in t, 2 moment M in t·m, 3 moment capacity in t·m) and seismic
// combination k (1..4, load cases 9..12).

#include <cstdint>

namespace dralip::nonlinear {

struct HingeCombinationTable {
    double Value[5][4][5] = {};
    double& operator()(int block, int quantity, int combination) { return Value[block][quantity][combination]; }
    double operator()(int block, int quantity, int combination) const { return Value[block][quantity][combination]; }
};

// The governing combination per side (1 direction 1, 2 direction 2) and
// pass (1 the first result set, 2 the second).
struct HingeSideTable {
    double Value[3][3] = {};
    double& operator()(int side, int pass) { return Value[side][pass]; }
    double operator()(int side, int pass) const { return Value[side][pass]; }
};

// The live-load factor of the demands: the project's live-load reduction
// for an existing building whose performance options leave bit value 2
// clear, else 1.
double HingeLiveLoadFactor();

// Column `column` (its ".COL" record number, 1..the column records): the
// gravity values of record `column`, the combinations of that record (pass
// 1) and of record column + the column records (pass 2), the capacities of
// its ".CAP" curves; the governing N and M per side and pass and the
// combination table of the last pass. Under the new codes without pushover
// results (the project's nonlinear analysis flag of the tab's dispatcher
// clear) only pass 1 runs, with the seismic part of N × R / 4.
void ColumnHingeForces(std::int32_t& column, HingeSideTable& criticalAxialForce, HingeSideTable& criticalMoment,
                       HingeCombinationTable& combinationForces);

// Wall panel `panel` (its ".SWL" and ".SW2" record): beamIndex receives
// the panel's BeamTable entry; the table holds the panel's N, M and section
// capacity (of the section in work) with the axial forces, lever moments and
// axial capacities of the columns at its two ends and their jackets. A
// panel beam entry outside the BeamTable leaves the table empty.
void PanelHingeForces(std::int32_t& panel, std::int32_t& beamIndex, HingeCombinationTable& combinationForces);

}  // namespace dralip::nonlinear
