#pragma once
// The section in work of a polygon column: its outline (work polygon with
// extents and centroid) and its bars in the section workspace, the bars
// found in the member when it has a material of its own and the survey
// holds them, else its design bars.

#include <cstdint>

namespace dralip::strain {

void LoadPolygonColumnSection(std::int32_t column, std::int32_t material);

}  // namespace dralip::strain
