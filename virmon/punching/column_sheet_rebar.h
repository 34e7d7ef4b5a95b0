#pragma once
// The punching reinforcement of the column sheet: the reinforced bands
// about the column, the ties on every band end that reaches a slab, the
// outer perimeter through the band ends and the "Lk=" dimension of its
// distance, as strokes in pixels of the sketch.

#include <cstdint>
#include <string>
#include <vector>

#include "virmon/punching/column_check.h"

namespace virmon {

// Pixels per cm and the place of the column centre on the result picture.
struct PunchingSketchFrame {
    double scale = 1, x0 = 0, y0 = 0;
    double X(double x) const { return x0 + x * scale; }
    double Y(double y) const { return y0 + y * scale; }
};

struct PunchingSketchStroke {
    enum Kind { Band, Tie, OuterPerimeter };
    Kind What = Band;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // pixels; a band is the box between the corners
    std::int32_t Colour = 9;                // palette colour
};

struct PunchingRebarSketch {
    std::vector<PunchingSketchStroke> Strokes;
    bool Dimension = false;
    double DimensionX = 0, DimensionY = 0, DimensionLength = 0;  // pixels
    std::string DimensionText;
    std::int32_t TiesPerEnd = 0;  // k + 1
};

// The sketch of the reinforcement that the check found (empty without one).
PunchingRebarSketch PunchingRebarStrokes(const ColumnPunchingState& st, const PunchingSketchFrame& f);

// Draws it on the current result picture.
void DrawPunchingRebarSketch(const PunchingRebarSketch& sketch);

}  // namespace virmon
