#pragma once
// The closing part of the capacity ratio run: the building's average stress
// under the gravity loads of the first storey above the basement, the
// column shear check (ordinary, brittle, framed and damaged columns per
// storey row and direction), the shear wall check (walls, brittle walls and
// their area over the floor area), the masonry reports of a building with
// masonry walls, and the plan redraw of the runs that change the members'
// damage codes.

#include <cstdint>

namespace virmon {

class ReportLines;

void ReportCapacityChecks(ReportLines& out, std::int32_t mode);

}  // namespace virmon
