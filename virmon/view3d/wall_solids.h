#pragma once
// The pieces a wall's openings cut it into: full-height pieces between
// openings, the parts below and above a window, the part above a door.

#include <cstdint>
#include <vector>

namespace virmon {

struct BrickWallPiece {
    double StartX = 0, StartY = 0, EndX = 0, EndY = 0;  // on the axis line
    double Base[3] = {}, Top[3] = {};                   // parts 0..2 (part 0: its base only)
    int Parts = 1;                                      // solid parts 1 or 2, from the bottom
    int Glass = 0;  // 0 no pane; 1 between parts 1 and 2; 2 from the base to part 1
};

// The pieces of wall `wall` (its row) running from (x1, y1) to (x2, y2)
// between the levels zb and zt (height h cm); empty when the wall has no
// opening or the openings leave nothing standing.
std::vector<BrickWallPiece> CutWall(std::int32_t wall, double x1, double y1, double x2, double y2, double zb, double zt,
                               double heightCm);

}  // namespace virmon
