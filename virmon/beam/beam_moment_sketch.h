#pragma once
// The small moment sketch under the beam on the beam result sheet: a base
// line, the two end ordinates and one Bezier curve sagging to the span
// moment, for the factored dead and live load.

#include <array>
#include <cstdint>

#include "model/results/records.h"

namespace virmon {

struct MomentSketch {
    double ML = 0, MR = 0, Ms = 0;  // t·m
    double k = 0;                   // pixels per t·m
    int yL = 295, yR = 295;         // end ordinates
    std::array<int, 4> x{}, y{};    // the four Bezier points
};

// The sketch of the beam whose record is `r` between the pixel columns x0
// and x1, with the dead and live load factors.
MomentSketch MomentSketchOf(const model::BeamRecord& r, int x0, int x1, double deadFactor, double liveFactor);

// Draws the sketch of beam `beam` under it on the current result picture.
void DrawSheetMomentSketch(std::int32_t beam, int x0, int x1);

}  // namespace virmon
