#pragma once
// The critical punching section of a slab at a column, from the column's
// outline (cm about the column centre, the slab thickness and the slab
// marks kept per vertex): the perimeter at d/2 outside the outline, cut
// where the slab ends, its convex hull, the hull sides cut to the lengths
// that count, and the segments along free slab edges set apart. The
// viewer's punching sheet and design run and the printed punching chapter
// build it alike.

#include <cstdint>
#include <functional>
#include <vector>

#include "engineering/punching/punching_verdict.h"

namespace engineering {

// Points 1..Count, point Count repeating point 1 (index 0 and the rest are
// room for the copies). The per-vertex arrays are indexed like the points:
// Thickness the slab thickness acting there (0 where no slab carries the
// perimeter), VertexMark the slab that holds the vertex, EdgeMark the slab
// that holds the edge from vertex i to vertex i + 1, BeamSideFlag above 0 at
// the points a beam cut made (on a beam's side faces).
struct PunchingOutline {
    std::int32_t Count = 0;
    std::vector<double> X, Y, Thickness;
    std::vector<std::int32_t> VertexMark, EdgeMark, BeamSideFlag;
    // Room for Count + 2 entries of every array.
    void Resize(std::int32_t count);
};

// The slab (above 0) at a point of the column's frame (cm about its
// centre), or 0.
using LocalSlabLookup = std::function<std::int32_t(double x, double y)>;

struct CriticalSection {
    // The perimeter at d/2 before the hull, points 0..Count + 1 of the
    // outline (0 repeating Count - 1, Count repeating 1, Count + 1 repeating 2).
    std::vector<double> OffsetX, OffsetY;
    std::vector<double> PerimeterX, PerimeterY;  // hull vertices 1..H
    std::int32_t HullCount = 0;
    std::vector<engineering::CriticalSegment> Kept;     // the section
    std::vector<engineering::CriticalSegment> Dropped;  // along free slab edges
    double Ap = 0;                                      // signed area inside the perimeter (cm²)
};

// The column's values the section depends on.
struct CriticalSectionRules {
    double d = 0, h = 0;             // cm
    double OrientationSign = 1;      // 1 when the outline's signed area is negative, else -1
    std::int32_t SideFactor = 2;     // 3 under TS500-2000
    std::int32_t PanelEndCount = 0;  // above 0: the column stands at wall panels' ends, no side is cut
    // The column's wall direction code: above 0 the ends of a cut side
    // count as beam sides.
    std::int32_t DirectionCode = 0;
    bool Circle = false;             // every perimeter vertex stays in the hull
};

// Builds the section; the outline's thickness, edge marks and beam-side
// flags change as the rules say (an outline of fewer than 3 points gives an
// empty section and stays as it is).
CriticalSection BuildCriticalSection(PunchingOutline& o, const CriticalSectionRules& r, const LocalSlabLookup& slabAt);

}  // namespace engineering
