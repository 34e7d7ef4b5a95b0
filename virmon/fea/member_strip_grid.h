#pragma once
// The slab strip of one member of the whole-building finite-element model:
// a regular grid from the member's start to its end and across its width
// from face to face, the plate moment in the member's direction at every
// grid point (from the four nearest slab joints of its storey) and that
// moment integrated across the strip at every station. Also the banded fill
// of one grid cell and the solid ring the member view marks its rotation
// centre with.
// Tests reset the grid with `StripGrid = StripGridState{}`.

#include <array>
#include <cstdint>
#include <vector>

#include "virmon/fea/column_deflected_line.h"

namespace virmon {

struct StripGridState {
    std::int32_t StripStationCount = 0;  // S: stations 0..S
    std::int32_t StripRowCount = 0;      // R: rows 1..R (row 0 unused)
    std::int32_t StripAxisRow = 0;       // the row on the member axis
    // (S + 1) x (R + 1) values, station-major.
    std::vector<std::array<float, 2>> Points;  // plan (X, Y)
    std::vector<float> Moments;
    std::vector<float> StripStationMoment;  // 0..S

    std::size_t At(int i, int j) const { return static_cast<std::size_t>(i) * static_cast<std::size_t>(StripRowCount + 1) + static_cast<std::size_t>(j); }
    const std::array<float, 2>& StripGridPoints(int i, int j) const { return Points.at(At(i, j)); }
    float StripGridMoment(int i, int j) const { return Moments.at(At(i, j)); }
};

extern StripGridState StripGrid;

// `member` a FeaMember record; the shown load case is FeaLoadCase.
void BuildMemberStripGrid(std::int32_t member);

// Cell (i, j) of the grid (i 1..S, j 2..R): corners 1..4 of `corners` are the
// grid nodes (i-1, j-1), (i-1, j), (i, j), (i, j-1) as (X, Y, level); points
// 0 and 5 become copies of 4 and 1. Filled with the legend's levels.
void DrawBandedGridCell(int i, int j, std::array<FeaPoint, 6>& corners);

// A solid ring of tube radius r and ring radius R about the current origin
// in the plane of the first two axes.
void DrawSolidTorus(double r, double R, int sides, int rings);

}  // namespace virmon
