#pragma once
// The part of the work polygon at or above a horizontal cut: its points
// (kept in MemberSection.ZoneX/ZoneY, closed), its area and the level of its
// centroid. Used by the capacity search of a column or wall section.

#include <cstdint>

#include "common/geometry/work_polygon.h"
#include "engineering/design/member_section_state.h"

namespace engineering {

// count includes the closing copy of the first point; area is never
// negative; centroidY is 0 for an empty zone. Also copies every section
// bar's Y into its lever source.
void CompressionZone(double cut, std::int32_t& count, double& area, double& centroidY);
// The same for outline `polygon`, the zone and the bars' lever sources in `section`.
void CompressionZone(const common::WorkPolygonState& polygon, MemberSectionState& section, double cut,
                     std::int32_t& count, double& area, double& centroidY);

}  // namespace engineering
