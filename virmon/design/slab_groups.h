#pragma once
// Groups of floor slabs of kinds 1 and 3 that meet across edges without a
// support: group numbers and group cases in the slab links, and the
// deflections of the lowered ordinary slabs of the groups.

#include <cstdint>
#include <vector>

namespace virmon {

// Case of a set of slabs: 2 when a kind-3 member carries the flag digit
// (2, 3, 6 or 7 as the last digit of its kind code), else 1 with a kind-3
// member, else 0.
std::uint8_t GroupCaseOf(const std::vector<std::int32_t>& slabs);

// Numbers the groups of every storey from the links in the table (when
// none exist yet; otherwise only recomputes the cases of the groups that
// exist). A walk that reaches its 100th slab abandons its group: the slabs
// walked keep the number and get no case.
void GroupLinkedSlabs();

// Gives the floor slabs the group numbers of their stair meshes (0 for a
// slab without one) and the group count the largest of them, so that the
// grouping that follows only works out the cases (the start-up, after the
// ".Stair" file is read).
void TakeStairMeshGroups();

// Loads the slab links from ".FLO" and groups the slabs (the start-up, once).
void BuildSlabGroups();

// Clears the computed deflection (".FLO") of the ordinary slabs of the
// groups that lie more than 20 cm below their storey.
void ClearGroupDeflections();

}  // namespace virmon
