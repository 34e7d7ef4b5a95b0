#pragma once
// The faces where the slabs and beams of a shear wall's storey touch the
// wall's plan outline, for the shear-wall to diaphragm transfer check.

#include <cstdint>
#include <vector>

#include "dralip/chapters/wall_effect/contact_capacity.h"

namespace dralip::wall_effect {

struct WallContacts {
    std::vector<ContactRecord> Faces;  // sorted by edge and along it
    std::int32_t ConnectedSlabs = 0;   // slabs that gave two contact points or more
    bool FillSlab = false;             // a slab of kind 4 met the wall
    bool Degenerate = false;           // the outline has no extent in x or y
};

// The contact search of member `member`: kind 0 a wall column (a column-table
// index), 1 a shear-wall panel (a beam-table index). Leaves the member's
// outline (m, closed) in the work polygon and its extents. Reads ".COL",
// ".BEA" and ".FLO"; writes no file and no axis of the tables.
WallContacts FindWallContacts(std::int32_t member, int kind);

}  // namespace dralip::wall_effect
