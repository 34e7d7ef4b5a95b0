#pragma once
// The column confinement-zone chapter: the columns shear strength table,
// then the check of the transverse bars of the columns' confinement zones
// against the rules the options put in force (tie areas of rectangular
// columns, volumetric ratios of circular ones).

#include <string>

namespace dralip::joints {

void PrintColumnConfinementCheck();

// The rows of one column of the confinement table (without the frame), as
// they are printed before the printer-font conversion; empty for a column
// that takes no part. Reads the column's records itself.
struct ConfinementRows {
    std::string Rows[3];
    bool Eligible = false;
};
ConfinementRows ColumnConfinementRows(int column);

}  // namespace dralip::joints
