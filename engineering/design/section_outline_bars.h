#pragma once
// The bars of a rectangular section whose column has a real plan outline
// other than the plain rectangle (arched long sides): the layout made on the
// rectangle is carried onto the real outline. The outline is brought into
// the section's axes (moved to the centre of its base-rectangle corners and
// turned), every bar on an edge of the rectangle's bar line keeps its
// fraction of that edge and moves to the same fraction of the outline's
// cover path between the two outline corners of that edge. Pure geometry:
// the callers gather the outline and the bars and keep the results.

#include <array>
#include <cstdint>
#include <vector>

namespace engineering {

struct OutlinePoint {
    double x = 0, y = 0;
};

// What the viewer and the printed chapters do differently on purpose.
struct OutlineBarRules {
    // The inset points are held in single precision and a corner's half
    // angle sine is tested for 0.1 in single precision (the viewer's tables).
    bool SinglePrecision = false;
    // Whether bar point p lies on the bar edge a-b: each program's own test
    // (the viewer's counts a bar at either end of the edge, the printer's
    // only a bar short of both ends).
    bool (*OnEdge)(OutlinePoint p, OutlinePoint a, OutlinePoint b) = nullptr;
};

struct OutlineBarInput {
    std::array<OutlinePoint, 4> Rectangle;  // the laid-out rectangle's corners, section axes
    std::vector<OutlinePoint> Outline;      // the real outline, closed (last point repeats the first), plan axes
    std::array<OutlinePoint, 4> Corners;    // its base-rectangle corners, plan axes
    std::array<std::int32_t, 4> CornerPoints{};  // outline point number (1-based) at each corner; 0 none
    double Angle = 0;                       // the plan position's angle, degrees
    bool QuarterTurn = false;               // the section was laid out with its dimensions exchanged
    double Cover = 0;
};

struct OutlineBarResult {
    std::vector<OutlinePoint> Outline;          // in section axes, closed as given
    std::array<OutlinePoint, 4> PlainCorners;   // bar-line corners of the rectangle, matched to OutlineCorners
    std::array<OutlinePoint, 4> OutlineCorners; // the outline's corners moved in by the cover, clockwise
    std::array<std::int32_t, 4> CornerPoints{}; // outline point number at each of OutlineCorners
    std::vector<OutlinePoint> CoverPath;        // the outline moved in by the cover, closed
};

// The point `p` moved into the section by `cover` along the bisector of its
// two sides (to `prev` and to `next`); a corner whose half angle has a sine
// below 0.1 moves by the cover itself.
OutlinePoint InsetPoint(OutlinePoint prev, OutlinePoint p, OutlinePoint next, double cover,
                        const OutlineBarRules& rules);

// The point at fraction t of the closed path `path` (0-based) from point
// `from` to point `to` (1-based outline point numbers, from < to).
OutlinePoint PointAlongPath(const std::vector<OutlinePoint>& path, std::int32_t from, std::int32_t to, double t);

// Moves `bars` (section axes) onto the real outline. A bar on no edge of
// the bar line keeps its place, and so does a bar on an edge whose corners
// have no outline points (all bars when the outline has no marked corners);
// the outline is brought into the section's axes either way.
OutlineBarResult CarryBarsOntoOutline(const OutlineBarInput& in, std::vector<OutlinePoint>& bars,
                                      const OutlineBarRules& rules);

}  // namespace engineering
