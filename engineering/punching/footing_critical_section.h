#pragma once
// The critical punching section of a single footing from the outline of the
// column (or column group) it carries: the outline moved outward by half the
// effective depth, cut where it leaves the footing, closed along the footing
// edges (with the footing corner between two crossed edges) and reduced to
// its convex corners, and the section's properties. The viewer's footing
// check and the printed footing punching chapter take it alike; each
// program builds its own outline. Coordinates in cm in the footing frame
// (origin at the footing's bottom-left corner, x along its width Bx).

#include <array>
#include <cstdint>
#include <vector>

namespace engineering {

struct FootingSectionSegment {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, Length = 0;
};

// The tables of the section hold at most this many points.
inline constexpr std::int32_t FootingSectionPointLimit = 100;

struct FootingCriticalSection {
    bool Overflow = false;    // the section would pass the point limit: not built
    // Section points 1..Count (index 0 not used); point Count + 1 repeats point 1.
    std::array<double, FootingSectionPointLimit + 2> X{}, Y{};
    std::int32_t Count = 0;
    std::int32_t Kept = 0;    // kept perimeter points at the head of the list
    bool Cut = false;         // the perimeter crossed a footing edge
    std::array<FootingSectionSegment, FootingSectionPointLimit + 2> Segments{};  // 1..Count
    // The segments that form the section. Where the perimeter is cut, the
    // list runs from the point where it re-enters the footing through the
    // kept perimeter points to the point where it leaves; the closing
    // segments along the footing edges take no part.
    std::int32_t SegmentCount = 0;
    double SignedArea = 0;    // shoelace area of the closed list (cm²)
    // Over the section's segments: Up = Σ L, Ac = Σ L d, the centroid, the
    // inertias; over its points 1..Kept (or the segments' start points, by
    // the rules): the farthest x and y, the widths (at least 0.1).
    double Up = 0, Ac = 0, xc = 0, yc = 0, Ix = 0, Iy = 0, xfar = 0, yfar = 0, bx = 0, by = 0;
};

// The effective depth of a footing of thickness h (cm) whose bottom bars lie
// `cover` (cm, to the bar centres) above its underside. Both programs pass
// the foundation cover of the options (the foundation group's longitudinal
// cover).
double FootingEffectiveDepth(double h, double cover);

// What the two programs take differently from the section.
struct FootingSectionRules {
    // The farthest x and y and the widths from the start points of the
    // section's segments (the printed chapter), not from its kept points
    // 1..Kept (the viewer). Where the perimeter is cut the two differ by the
    // point where it leaves the footing, the end of the last segment.
    bool ReachOfSegmentStarts = false;
};

// The section of the closed outline xs / ys (points 1..n, n repeating 1;
// index 0 not used) in a footing of Bx x By, effective depth d and thickness
// h (the segments' own inertia takes h).
FootingCriticalSection FootingCriticalSectionOf(const std::vector<double>& xs, const std::vector<double>& ys, double d,
                                                double h, double Bx, double By, const FootingSectionRules& rules = {});

}  // namespace engineering
