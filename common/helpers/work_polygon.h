#pragma once
// The work polygon's outlines and sections: loading an element's outline
// from the polygon point list, section properties (area, centroid, moments
// of inertia), and the direction analysis of a polygon column section. The
// work polygon itself, its extents and its rotation are in
// common/geometry/work_polygon.h.

#include <cstdint>

#include "common/geometry/work_polygon.h"
#include "common/helpers/polygon_section_state.h"

namespace common {

// Fills the work polygon with the outline of element `number` and closes it.
// A number below 100 gives an empty polygon. An element without points
// leaves one point (whatever point 1 held). More than 499 points: error 9.
void LoadElementPolygon(std::int32_t number);

// Area (positive) and the moments of inertia about the centroid, each
// divided by 10000; sets the centroid, the area / 100 and the orientation
// in PolygonSections.
void PolygonAreaCentroid(float& area, float& inertiaY, float& inertiaX, float& productXY);

// What PolygonAreaCentroid sets in PolygonSections.
struct OutlineMeasures {
    float SectionCentroidX = 0;
    float SectionCentroidY = 0;
    float SectionAreaHundredths = 0;
    std::int32_t PolygonOrientation = 0;
};
// The same for outline `w`, its centroid, area / 100 and orientation into
// `measures` (PolygonSections untouched).
void PolygonAreaCentroid(const WorkPolygonState& w, OutlineMeasures& measures, float& area, float& inertiaY,
                         float& inertiaX, float& productXY);

// Analyses the polygon column section in the work polygon (loaded, turned
// and measured by the caller) for the column whose section sizes (cm) and
// outline signature are passed: the extents along and across its longest
// edge; a clearly elongated section sets the two sizes; the signature is
// set unless the section is a circle or a ring.
void PolygonColumnDirection(std::int16_t& sizeX, std::int16_t& sizeY, std::int32_t& outlineSignature,
                            float& extentNormal, float& extentMain);

}  // namespace common
