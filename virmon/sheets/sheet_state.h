#pragma once
// The lists the sheet drawing and geometry routines fill and their callers
// read right after the call (screen outline, crossings, quadrilaterals), and
// the deferred diagram labels.
// Tests reset them with `Sheets = SheetState{}`.

#include <cstdint>
#include <string>

#include "platform/gui/picture_region.h"
#include "model/geometry/column_outline.h"
#include "platform/rt/table.h"

namespace virmon {

struct DiagramLabel {
    std::string LabelText;        // 15 characters
    std::int32_t LabelX = 0;      // pixels
    std::int32_t LabelY = 0;      // the text's top is drawn LabelSize pixels above it
    std::int32_t LabelColour = 0; // standard colour number
    std::int32_t LabelSize = 0;   // points
};

struct Point3S {
    float x = 0, y = 0, z = 0;
};

using model::PointS;

// A point of a polyline with the length of the segment that ends at it.
struct PathPoint {
    float X = 0, Y = 0;
    float SegLength = 0;
    float V4 = 0;
};

inline constexpr std::int32_t DiagramLabelLimit = 5000;

struct SheetState {
    // Labels 1..DiagramLabelCount (element 0 unused).
    rt::Table<DiagramLabel, 0, DiagramLabelLimit> DiagramLabels;
    std::int32_t DiagramLabelCount = 0;

    // Pixel outline of a polygon fill or a slab, from element 0.
    rt::Table<gui::PointApi, 0, 5000> ScreenPoints;

    // Crossings of a clipped line: position 0's x holds the count.
    rt::Table<gui::PointApi, 0, 100> ClipPoints1;
    rt::Table<gui::PointApi, 0, 100> ClipPoints2;
    // Nearest and second-nearest crossing of a segment with a 3D outline (position 1).
    rt::Table<Point3S, 0, 10> CrossPoint1;
    rt::Table<Point3S, 0, 10> CrossPoint2;

    // The quadrilateral of a rib face or a square void former (positions 0..3).
    rt::Table<gui::PointApi, 0, 100> QuadPoints;
    // Rib direction of the last slab drawn, degrees (-90..90).
    double SlabAngle = 0;

    // Polylines of the column section routines, read by the point-at-fraction routines.
    rt::Table<PathPoint, 0, 100> PathPoints;
    rt::Table<float, 0, 200> BarPointX;
    rt::Table<float, 0, 200> BarPointY;
};

extern SheetState Sheets;

}  // namespace virmon
