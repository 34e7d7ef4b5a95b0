#pragma once
// The chapter "COLUMN DESIGN RESULTS": per column six rows (two under
// allowable stresses) with the axial force, the moments, the concrete
// stress, the steel ratio and the steel area of each design combination,
// beside the column's label, size, joints, height and magnifiers, and the
// reinforcement, warning and check texts on the right; a legend follows.

#include <cstdint>
#include <string>

namespace dralip::column_wall {

// The chapter index entry of the chapter.
inline constexpr int ColumnDesignChapter = 18;

void PrintColumnDesign();

// True when a column of reinforced concrete (or of mesh-reinforced
// concrete) is there to print; a building of masonry, steel, unreinforced
// concrete or timber columns has none.
bool HasReinforcedColumns();

// The Ck cell (10 characters) of a column standing on a beam: blank unless
// the support kind is above 0 and Ck above 1.
std::string ColumnOnBeamCell(int supportKind, double factor, bool modernVertical);

}  // namespace dralip::column_wall
