#pragma once
// The building symmetry check: for every storey the mirror partner about one
// X or Y axis of each column position, floor slab and beam segment on the
// lower side of that axis, with a report line for every member without a
// partner, every pair whose sections or loads differ and every pair whose
// analysis results differ by more than 5 %.

#include <cstdint>

namespace virmon {

class ReportLines;

// Mode 1 about X axis `xAxis`, mode 2 about Y axis `yAxis` (the other
// number is not used); the findings are lines of `out`. Reads the model and
// the open ".COL", ".FLO" and ".BEA" files only.
void WriteBuildingSymmetry(ReportLines& out, std::int32_t mode, std::int32_t xAxis, std::int32_t yAxis);

// The same in the main window's report list.
void CheckBuildingSymmetry(std::int32_t mode, std::int32_t xAxis, std::int32_t yAxis);

// The mirror image of axis id `axis` (either family) about the symmetry
// axis id `symmetry`: `axis` becomes the mirror's id and true is returned,
// or false when no axis of the project is that image.
bool MirrorAxis(std::int32_t symmetry, std::int32_t& axis);

}  // namespace virmon
