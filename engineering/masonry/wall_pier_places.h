#pragma once
// Where each pier of a masonry wall lies and what share of the wall's loads
// it carries, once the wall is cut at its openings. The viewer's masonry
// assessment and the printed masonry report lay their piers alike.

#include <cstdint>
#include <vector>

#include "engineering/masonry/wall_openings.h"
#include "engineering/masonry/wall_pier_frame.h"

namespace engineering::masonry {

struct WallPierPlace {
    // The cut's ends along the wall from its start crossing (m).
    double CutStartX = 0, CutStartY = 0, CutEndX = 0, CutEndY = 0;
    // The pier's ends: the cut's, but for the first pier's start and the
    // last pier's end, which reach over the end supports by the frame's
    // reaches (a wall of no length keeps its crossings).
    double StartX = 0, StartY = 0, EndX = 0, EndY = 0;
    // 1 the first pier where members meet the wall's start, + 2 the last
    // pier where members meet its end.
    std::uint8_t JoinedEnds = 0;
    // Its length over the total of the cuts (over 1 when they total 0).
    double Share = 0;
};

// The places of `cuts`, in their order, of the wall of frame `f` between its
// crossings (x1, y1) and (x2, y2), m.
std::vector<WallPierPlace> WallPierPlaces(const WallPierFrame& f, double x1, double y1, double x2, double y2,
                                          const std::vector<WallPierCut>& cuts);

}  // namespace engineering::masonry
