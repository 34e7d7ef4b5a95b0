#pragma once
// The polygon point list that element outlines are loaded from, and the
// section results PolygonAreaCentroid leaves for its callers. (The work
// polygon itself and its extents: common/geometry/work_polygon.h.)
//
// PolygonPointList: points 1..8000 of the polygon elements, X and Y in cm and
// Tag the number of the element a point belongs to (the OutlineTag of a
// polygon column); one element's points follow each other in outline order
// and the list ends where a point and the next both have tag 0. This is the
// project's one polygon point list: the project text reader fills it, the
// writer writes it back and resetting the project model empties it.
// Every call overwrites the results; a caller uses them before anything else
// measures an outline.
// Tests reset the state with `PolygonSections = PolygonSectionState{}`.

#include <cstdint>

#include "platform/rt/table.h"

namespace common {

struct PolygonPoint {
    float X = 0;
    float Y = 0;
    std::int32_t Tag = 0;
};

struct PolygonSectionState {
    rt::Table<PolygonPoint, 1, 8000> PolygonPointList;

    float SectionCentroidX = 0;
    float SectionCentroidY = 0;
    float SectionAreaHundredths = 0;      // the area / 100
    std::int32_t PolygonOrientation = 0;  // 1 clockwise, -1 counter-clockwise
};

extern PolygonSectionState PolygonSections;

}  // namespace common
