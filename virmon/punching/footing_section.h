#pragma once
// The critical punching section of a single footing: the outline of the
// column (or column group) it carries, moved outward by half the effective
// depth, cut where it leaves the footing and reduced to its convex corners,
// with the section's properties. Coordinates in cm in the footing frame
// (origin at the footing's bottom-left corner, x along its width Bx).

#include <cstdint>
#include <vector>

#include "engineering/punching/footing_critical_section.h"

namespace virmon {

using engineering::FootingSectionPointLimit;
using engineering::FootingSectionSegment;

// The section (engineering::FootingCriticalSection) with what the viewer's
// check and display take besides.
struct FootingPunchingSection : engineering::FootingCriticalSection {
    bool Found = false;       // the footing carries a column
    double h = 0, d = 0;      // footing thickness and effective depth
    double Bx = 0, By = 0;    // footing size
    std::int32_t Node = 0;    // node of the first column
    std::int32_t Kind = 0;    // its section kind (1 rectangle, 2 circle, 3 polygon)
    // The enclosed area (cm²); the footing's area when the section has fewer
    // than 4 points or none to speak of.
    double A = 0;
    // The column outline in the footing frame (points 1..n, n repeating 1),
    // the node's position in that frame and the outline centroid about the node.
    std::vector<double> OutlineX, OutlineY;
    double NodeX = 0, NodeY = 0;
    double LabelX = 0, LabelY = 0;
};

// Steps after the outline: offsets the closed outline (points 1..n of xs /
// ys, n repeating 1, footing frame, cm) outward by d/2, clips it by the
// footing rectangle Bx × By, closes and prunes it and sums the properties
// into `s` (d, h, Bx, By set by the caller).
void FootingSectionFromOutline(const std::vector<double>& xs, const std::vector<double>& ys,
                               FootingPunchingSection& s);

// The whole build for entry `footing` of the single footing table and the
// current foundation record (model::WorkBuffers.Foundation[0]); uses the
// work polygon as scratch. `cover` is the foundation cover (cm).
FootingPunchingSection BuildFootingPunchingSection(std::int32_t footing, double cover);

}  // namespace virmon
