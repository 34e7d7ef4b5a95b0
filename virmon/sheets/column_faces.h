#pragma once
// A column described by its four faces: their distances from the node point
// and temporary axes along them.

#include <cstdint>

namespace virmon {

// Scratch positions of the face axes in both axis families.
inline constexpr std::int32_t FaceAxisNeg = 900;
inline constexpr std::int32_t FaceAxisPos = 901;

// The face distances themselves: model::ColumnFaceDistances.

// Writes the four face lines as axes 900 (-x face) and 901 (+x face) of the
// first family and 900 (-y face) and 901 (+y face) of the second family,
// for the column turned by its node angle about the node's axis crossing.
void SetColumnFaceAxes(std::int32_t column, double d1, double d2, double d3, double d4);

}  // namespace virmon
