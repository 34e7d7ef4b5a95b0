#pragma once
// Whether the ties of a column or the stirrups of a beam confine the
// member's concrete in the capacity assessment of an existing building.

#include <cstdint>

namespace engineering {

// The confinement flag of a column: kind (1 rectangle), whether it is wall
// like (the column table's wall flag or the record's panel link), the tie
// rule switch, the end-zone spacing s and the middle spacing s2 (cm) and
// the smaller section side d (cm).
std::uint8_t ColumnConfinementFlag(std::int32_t kind, bool wallLike, bool tieRule, std::int32_t s, std::int32_t s2,
                                   double d);

// A beam chain's stirrup flag from its dense-zone spacing and its spacing
// (cm): the dense-zone spacing when it is 1..12, else 1 for a spacing of at
// most 12, else 0.
std::uint8_t BeamConfinementFlag(std::int32_t endSpacing, std::int32_t spacing);

}  // namespace engineering
