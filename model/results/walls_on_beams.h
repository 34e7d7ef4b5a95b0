#pragma once
// Shear walls that stand on beams: a wall record of ".COL" above the base,
// with no member below it and the wall-on-beam mark, whose lower joint no
// other vertical member reaches from below (no other record has it as its
// top joint).

#include <vector>

namespace model {

// The column-table indexes of such walls, in record order; none when
// ".COL" is not open.
std::vector<long> ShearWallsOnBeams();

}  // namespace model
