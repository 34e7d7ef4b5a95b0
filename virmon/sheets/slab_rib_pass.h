#pragma once
// State of the rib pass of the floor slab drawing, shared by the rib grid and
// the figures drawn with it (void formers, clear-distance mark, edge ribs).

#include <cstdint>

#include "platform/gui/picture.h"
#include "virmon/sheets/slab_drawing.h"

namespace virmon::slabdraw {

// Values fixed for the whole rib pass of one slab.
struct RibSlab {
    std::int32_t slab = 0;
    gui::Picture* picture = nullptr;
    std::int32_t pointCount = 0;
    SchemeColours scheme;
    double w = 0, p = 0;   // rib width and spacing, cm
    double wpx = 0;        // rib width, pixels
    double gap = 0;        // clear space between ribs, pixels
};

// One direction of ribs: pass 1 ribs are X-axis lines, pass 2 Y-axis lines.
struct RibPass {
    int number = 1;
    std::int32_t ref = 0;           // reference axis id (the ribs run parallel to it)
    bool cross = false;             // the reference beam runs across this pass's ribs
    double cs = 0, sn = 0;          // rib direction
    double k = 1;                   // across-rib distance -> picture x (pass 1) or y (pass 2)
    double ax = 0, ay = 0;          // anchor point A, pixels
    int dir = 1;                    // side of the reference line the slab lies on
    int step = 1;
    gui::Color shade = 0;           // fill of the void formers
    bool ribDrawn = false;
    // Second face of the last rib drawn: first and last crossing, y1 <= y2.
    bool haveChord = false;
    double chordX1 = 0, chordY1 = 0, chordX2 = 0, chordY2 = 0;
};

// The void formers of the gap whose middle is `mid` (pixels from A across
// the ribs); r2 is the result of the current rib's second face.
void DrawGapFormers(const RibSlab& rs, const RibPass& ps, double mid, std::int32_t r2);

// The dimension of the clear distance between the last rib of pass 1 and the
// supporting beam.
void DrawClearDistanceMark(const RibSlab& rs, const RibPass& ps);

// Edge ribs along the free sides.
void DrawEdgeRibs(const RibSlab& rs);

}  // namespace virmon::slabdraw
