#pragma once
// Bars of a rectangular section moved onto the curved plan outline of its
// column: a bar on a face of the bar rectangle goes to the same fraction of
// the inset outline between the two corners of that face.

#include <cstdint>

namespace dralip::combined {

// Builds the outline of column `member` on node `node` (2 cm wider on every
// side) with its corners, brings it to the section's axes (centred, the node
// angle undone, a quarter turn more when `turned`) and moves the bars of
// SectionWorkspace that lie on a face of the rectangle inset by `cover`
// (engineering::CarryBarsOntoOutline). The node angle is undone only when it
// rounds to a whole degree other than 0. The outline stays in the work
// polygon, in the section's axes also when it has no curved sides; then no
// bar moves.
void MapBarsOntoCurvedOutline(std::int32_t node, std::int32_t member, double cover, bool turned);

}  // namespace dralip::combined
