#pragma once
// The member tables of the printed nonlinear performance report: the beam
// plastic-hinge strain table, then the column table with the wall panel
// rows in the same frame, which closes the member part with the ZUR column
// table and the retrofit lists. They fill the storey tables, counters and
// worst member of NonlinearReport and write the members' check codes back.

#include <cstdint>

namespace dralip::nonlinear {

// Shear-stress factor of the concrete damage limits for a stress index
// tau: 1 up to 0.65, falling linearly to 0.5 at 1.3, 0.5 above.
float ShearStressLimitFactor(float tau);

// The beams up to `lastTableBeam`, the last ordinary BeamTable entry the
// report counted.
void PrintBeamHingeTable(std::int32_t lastTableBeam);

void PrintColumnHingeTable();

// The wall panel blocks, then the end of the member part.
void PrintPanelHingeRows();

// The last wall panel record whose beam entry lies in the BeamTable, the
// last block of the table; 0 when no panel prints one. The table's bottom
// rule follows that block (or the last column when it is 0).
std::int32_t LastTablePanel();

}  // namespace dralip::nonlinear
