#pragma once
// The critical section of a column from its work outline (cm about the
// column point, slab marks and thickness kept per vertex): the perimeter at
// d/2 cut where the slab ends, its convex hull, the hull sides cut to the
// lengths that count, and the segments along free slab edges set apart.

#include <cstdint>
#include <functional>
#include <vector>

#include "engineering/punching/punching_verdict.h"

namespace dralip::shear_punching {

// Points 1..Count, point Count repeating point 1 (index 0 and the rest are
// room for the copies). The per-vertex arrays are indexed like the points;
// EdgeMark[i] marks the edge from vertex i to vertex i + 1.
struct PunchingOutline {
    std::int32_t Count = 0;
    std::vector<double> X, Y, Thickness;
    std::vector<std::int32_t> VertexMark, EdgeMark, BeamSideFlag;
    // Room for Count + 2 entries of every array.
    void Resize(std::int32_t count);
};

// The slab (above 0) at a local point (cm), or 0.
using LocalSlabLookup = std::function<std::int32_t(double x, double y)>;

struct CriticalSection {
    std::vector<double> PerimeterX, PerimeterY;   // hull vertices 1..H
    std::int32_t HullCount = 0;
    std::vector<engineering::CriticalSegment> Kept;     // the section
    std::vector<engineering::CriticalSegment> Dropped;  // along free slab edges
    double Ap = 0;                                      // signed area inside the perimeter (cm²)
};

struct CriticalSectionRules {
    double d = 0, h = 0;              // cm
    double OrientationSign = 1;       // 1 when the outline's signed area is negative, else -1
    std::int32_t SideFactor = 2;      // 3 under TS500-2000
    std::int32_t WallJoinCount = 0;   // above 0: no side is cut
    std::int32_t WallDirections = 0;  // above 0: the cut ends count as beam sides
    bool Circle = false;              // every perimeter vertex stays in the hull
};

// Builds the section; the outline's thickness, edge marks and beam-side
// flags change as the rules say.
CriticalSection BuildCriticalSection(PunchingOutline& o, const CriticalSectionRules& r, const LocalSlabLookup& slabAt);

}  // namespace dralip::shear_punching
