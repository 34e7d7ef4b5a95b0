#pragma once
// One polygon of a contour picture filled band by band: the polygon split
// at the contour levels, each piece drawn in its band's colour, points as
// (X, Z, Y) for the graphics library; optionally the band boundaries drawn
// as lines. A small sphere for the pictures' markers.

#include <vector>

#include "virmon/fea/column_deflected_line.h"

namespace virmon {

// `corners` [1..n] (entry 0 unused), `values` [1..n] their values (changed
// where one sits on a level), `levels` [1..10]; the band colours of
// FeaDisplay divided by `colourDivisor`. With `boundaries` each piece's
// sides between points on different element edges are drawn in dark grey.
void DrawBandedPolygon(const std::vector<FeaPoint>& corners, std::vector<float>& values, const std::vector<float>& levels,
                       float colourDivisor, bool boundaries);

// A sphere of radius r at the origin of the current matrix (slices around,
// stacks from pole to pole), in graphics-library axes.
void DrawSphere(float r, int slices, int stacks);

}  // namespace virmon
