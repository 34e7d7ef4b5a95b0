#pragma once
// The part of a closed section outline on one side of a line parallel to an
// axis: its points, area and centroid across the line. Pure geometry.

#include <cstddef>
#include <vector>

namespace engineering {

struct ClippedOutline {
    std::vector<float> X, Y;  // closed: the last point repeats the first
    int PointCount = 0;       // closing repeat included; 1 when nothing is kept
    double Area = 0;          // >= 0
    double Centroid = 0;      // across the line; 0 without area
};

// mode 1 keeps X >= c, 2 X <= c, 3 Y >= c, 4 Y <= c; other modes keep nothing.
// The outline is closed (its last point repeats the first), either orientation.
ClippedOutline ClipSectionOutline(int mode, double c, const std::vector<float>& x, const std::vector<float>& y);

// How the points of the cut are held while their area is summed: rounded
// to float as the clipped outline stores them, or in double precision (the
// compressed zone of the capacity tables).
enum class CutPoints { StoredAsFloat, Double };

// The Area and Centroid of ClipSectionOutline for the n points at x, y,
// without building the clipped outline (for solvers that cut the same
// section many times); with CutPoints::Double the points of the cut are not
// rounded to float.
void ClippedSectionArea(int mode, double c, const float* x, const float* y, std::size_t n, double& area,
                        double& centroid, CutPoints points = CutPoints::StoredAsFloat);

}  // namespace engineering
