#pragma once
// The shear-wall to diaphragm shear transfer chapter: for every wall column
// and shear-wall panel the storey shear jump the floor must take over, the
// faces where slabs and beams touch the wall with their concrete and bar
// capacities, the totals with their pass marks and a plan sketch.

#include <cstdint>

namespace dralip::wall_effect {

// The chapter: nothing at all without a wall column or a panel.
void PrintWallDiaphragmCheck();

// One member's block: kind 0 a wall column (a column-table index), 1 a
// panel (a beam-table index).
// `index`: the storeys' members (optional, see FindWallContacts).
struct StoreyMemberIndex;
void PrintWallTransferBlock(std::int32_t member, int kind, const StoreyMemberIndex* index = nullptr);

// 1 for a column modelled as a wall (its ".COL" record's wall direction).
bool IsWallColumn(std::int32_t column);

}  // namespace dralip::wall_effect
