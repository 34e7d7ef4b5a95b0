#pragma once
// The result sheet of a shell slab (dome, cone, vault): its loads and their
// factored sum, its plan radius and radius of curvature, the membrane
// forces, the least moment and the bars the slab design chose, with the
// membrane-force picture (or the finite-element deformed shape) below.

#include <cstdint>

namespace virmon {

// Writes the sheet of slab `slab` (slab-table index, the record number of
// its ".FLO" and ".DMX" records) on the result picture EKR(0). Reads and
// writes no file but those two records, and leaves the slab table as read.
void ReportShellDesign(std::int32_t slab);

}  // namespace virmon
