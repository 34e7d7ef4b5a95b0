#pragma once
// The table of the first-stage seismic analysis (walls carry all seismic
// effects, columns hinged at both ends): the end forces of the X and Y
// first-stage cases of every column acting as a wall and every wall panel.

namespace dralip::column_wall {

void PrintFirstStageSeismicTable();

// True when the project has a first-stage analysis under a code that asks
// for it (TBDY2018, IBC2015, ASCE7).
bool FirstStageTableDue();

}  // namespace dralip::column_wall
