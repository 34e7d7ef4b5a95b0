#pragma once
// The longitudinal bars of the shown beam line in elevation: one top and one
// bottom bar line, their continuations into neighbours at the same level,
// legs at free ends, segments that follow the kinks of a stepped or sloped
// line, the haunch bars and the bars of drop panels.

#include <cstdint>
#include <vector>

namespace virmon {

// The bar segment of beam i (1-based) of the line starting with beam
// `first`, between stations xa and xb (in and out) at depths ya and yb (in
// and out), clipped or extended at the kinks to the neighbouring beams'
// stop lines, by at most 0.8 m; bar 1 top, 2 bottom. `stations` holds the
// line's joints (element 0 = 0).
void ClipBarAtKink(std::int32_t first, int i, double& xa, double& xb, double& ya, double& yb, int bar,
                   const std::vector<double>& stations);

// Draws the bars of the line first..last of beam `beam`, `length` m long,
// after its elevation (it reads the values the elevation left).
void DrawBeamLineBars(std::int32_t beam, std::int32_t first, std::int32_t last, double length);

}  // namespace virmon
