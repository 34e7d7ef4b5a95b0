#pragma once
// The shear-wall rows of the capacity ratio run's first table: each
// reinforced-concrete wall panel's four cases, its corrosion line with its
// Hw/Lw, the per-storey tallies and its damage code.

namespace virmon {

class ReportLines;

// After the column rows; the last wall closes the table.
void ReportWallCapacityRatios(ReportLines& out);

}  // namespace virmon
