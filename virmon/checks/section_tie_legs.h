#pragma once
// The gross section of a column or wall-like column for its shear checks:
// its area, its two sides, the tie legs its shear reinforcement counts along
// each side, and whether it acts as a shear wall.

#include <cstdint>

namespace virmon {

// member: column-table index; n: its number within its storey. legsB act
// parallel to side b (their number follows from side h), legsH parallel to
// side h. The tie diameter comes from the ".SMX" buffer
// (model::WorkBuffers.Rebar[0]) and, for a polygon, the least half extent
// from the ".COL" buffer (Vertical[0]). A polygon of fewer than three points
// leaves area, legs and sides as they were.
void SectionTieLegs(std::int32_t member, std::int32_t n, double& area, double& legsB, double& legsH, double& sideB,
                    double& sideH, std::int32_t& wallFlag);

}  // namespace virmon
