#pragma once
// What cutting a masonry wall into its piers takes from the wall as a whole:
// its length between the end crossings, how far its outer ends reach beyond
// them, the direction its piers are laid along and the in-plane shears of
// the two earthquakes. The viewer's masonry assessment and the printed
// masonry report cut their walls alike.

#include <cstdint>

#include "model/results/records.h"

namespace engineering::masonry {

struct WallPierFrame {
    double Length = 0;                      // m, between the end crossings
    double StartReach = 0, EndReach = 0;    // m, the outer ends beyond the crossings
    double Angle = 0;                       // the axis direction, radians
    double Ux = 0, Uy = 0;                  // the piers' direction, from the start crossing to the end crossing
    std::uint8_t Direction = 1;             // 1 along an axis of the second family (x), 2 of the first (y)
    double ShearX = 0, ShearY = 0;          // t, in-plane shears of the earthquakes in x and in y
    bool StartJoined = false, EndJoined = false;  // members meet the wall's start, its end
};

// The frame of the wall of line record `line` on axis `axis` (slope
// coefficient `slope`) between its crossings (x1, y1) and (x2, y2), m, with
// the wall's panel record `wall`. The direction is the axis's: atan(slope)
// for an axis id above 2000, π/2 − atan(slope) else; a component whose
// magnitude is below 1e-7 (compared in single precision) is 0, and the
// direction is turned about when it runs from the end crossing to the start.
// An outer end reaches the end support's outer value beyond a crossing
// without a continuing line, else half the outer less the inner value.
WallPierFrame WallPierFrameOf(std::int32_t axis, double slope, double x1, double y1, double x2, double y2,
                              const model::BeamRecord& line, const model::VerticalMemberRecord& wall);

}  // namespace engineering::masonry
