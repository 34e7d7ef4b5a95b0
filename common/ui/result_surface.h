#pragma once
// The small drawing helpers of the result surfaces (the pictures EKR(0..4)
// over the plan surface): colour indexes, colour scaling, clipped lines,
// filled polygons and a framed box; the copy of the plan into the overview
// zoom window; and the preparation of the dynamic zoom view, which copies
// the current result surface to the spare one and renders the report list
// onto it. The surfaces work in pixels.
// Tests reset the state with `ResultSurfaces = ResultSurfaceState{}`.

#include <cstdint>
#include <span>

#include "platform/gui/colors.h"
#include "platform/gui/picture_region.h"

namespace common {

struct ResultSurfaceState {
    std::int32_t OtherSurface = 4;  // the spare surface of the dynamic zoom
    double OverviewOffsetX = 0;     // the plan view as the overview window took it
    double OverviewOffsetY = 0;
    double OverviewScale = 1;
    std::int32_t LightBackground = 0;  // 1: the plan is drawn on a light background
    std::int32_t ListOnSurface = 0;    // 1 after the report list was rendered onto a surface
};

extern ResultSurfaceState ResultSurfaces;

// The viewer's colour of a colour index: its own colours for 1, 3, 4, 9, 10,
// 11, 12 and 14, the 16-colour palette for the other indexes below 16, the
// value itself from 16 on.
gui::Color ColorCode(std::int32_t index);

// Each of red, green and blue times factor plus offset, rounded, at most 255.
gui::Color ScaleColour(gui::Color colour, double factor, double offset);

// A line on the current result surface unless both ends lie beyond the same
// edge of the plan area.
void DrawEkrLine(double x1, double y1, double x2, double y2, gui::Color colour);

// On EKR(0): a rectangle filled with (0, 27, 53) and outlined in (0, 75, 101).
void DrawFramedBox(double x1, double y1, double x2, double y2);

// Fills and outlines the polygon of the first `count` points on the current
// surface in the colours (and pattern brush) of `kind`. Kinds 4 and 5 use
// only the first three points (count becomes 3).
void FillRegionPolygon(std::span<const gui::PointApi> points, std::int32_t& count, std::int32_t kind);

// Copies the plan view into the overview zoom window.
void UpdateZoomOverview();

// Makes the spare surface (3 or 4) current with the previous surface's
// image (inverted for print unless the plan is light), and renders the
// visible report list onto it: its texts, and its pictures with the report
// background turned white (each picture is also put on the clipboard, as
// the list holds it).
void PrepareZoomView();

}  // namespace common
