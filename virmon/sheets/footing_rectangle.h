#pragma once
// A rectangle of a given size placed at a column and expressed along the
// axes of a single footing.

#include <cstdint>

namespace virmon {

// Where a footing-axis rectangle lies: a point at local footing coordinates
// (x, y) in cm is on the plan at (RefX + (x*C - y*S)/100, RefY + (x*S + y*C)/100).
struct FootingPlacement {
    double C = 0, S = 0;               // cos and -sin of the footing angle
    double ExtentNegX = 0, ExtentPosX = 0;   // cm from the reference point
    double ExtentNegY = 0, ExtentPosY = 0;
    double RefX = 0, RefY = 0;         // m
};

// Places a sizeX x sizeY (cm) rectangle at column `column` of node `node`:
// centred on the column (align 0), flush with its +x / +y side (1) or with
// its -x / -y side (any other value); then returns the rectangle along the
// axes of footing `footing` that bounds it (zero extents when it is wider
// than 1000 cm), and leaves that rectangle's outline on the plan (m) in the
// work polygon. For a polygon column (node kind 3) `column` is its entry in
// the polygon column table, and a zero size is replaced by the polygon's
// extent along the footing axes.
FootingPlacement AlignedFootingRectangle(std::int32_t footing, std::int32_t column, std::int32_t node,
                                         std::int32_t alignX, std::int32_t alignY, double& sizeX, double& sizeY);

}  // namespace virmon
