#pragma once
// The doors and windows of a wall standing on a beam: closed openings as
// grey blocks through the wall, cut openings splitting the wall into
// segments with reveals and gap closures, and glass panes in the cut
// openings.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "virmon/view3d/member_list_frame.h"

namespace virmon {

// One opening of a beam wall (cm), in table order.
struct BeamWallOpening {
    double Start = 0, Width = 0, Sill = 0, Height = 0;
    bool Closed = false;  // opening type 2: a block, not a hole
};

// The openings of the beam walls by opening key (the beam's row, or 27000 +
// the row past the beam count for a line member). Types above 2 are left out.
std::unordered_map<std::int32_t, std::vector<BeamWallOpening>> BeamWallOpeningsByKey();

// A piece of a straight wall between or beside its cut openings; part 0 is
// only a base, parts 1 and 2 are solid, numbered from the bottom.
struct WallPiece {
    double StartX = 0, StartY = 0, EndX = 0, EndY = 0;
    double BaseStart[3] = {}, TopStart[3] = {}, BaseEnd[3] = {}, TopEnd[3] = {};
    int Parts = 1;
    int Glass = 0;  // 0 none, 1 between parts 1 and 2, 2 from the base to part 1
};

// The wall in work: its ends, face offsets, levels, height (m) and slopes.
struct WallFrame {
    double P1x = 0, P1y = 0, P2x = 0, P2y = 0, ux = 0, uy = 0, L = 0;
    double oAx = 0, oAy = 0, oBx = 0, oBy = 0;
    double Zs = 0, Ze = 0, Ts = 0, Te = 0, H = 0;
    double kb = 0, kt = 0;  // slopes of the base and (under a beam above) the top
};

// The segments of the wall around every cut opening (sorted by start).
std::vector<WallPiece> CutBeamWall(const WallFrame& w, std::vector<BeamWallOpening> cut);

// The grey blocks of the closed openings (no DXF), inside an open GL_QUADS
// block; `grey` is the block colour.
void DrawClosedOpenings(const WallFrame& w, const std::vector<BeamWallOpening>& closed, double grey);

// The faces of the segments in the wall colour, inside an open GL_QUADS block.
void DrawWallPieces(const WallFrame& w, const std::vector<WallPiece>& pieces, const Rgb& colour, std::int32_t layer);

// The glass panes of the cut openings (layer "GLASS"); `highlight` tints them.
void DrawWallPanes(const WallFrame& w, const std::vector<WallPiece>& pieces, bool highlight);

// Ends the blending and the front-face culling of a see-through wall.
void LeaveSeeThroughWall();

}  // namespace virmon
