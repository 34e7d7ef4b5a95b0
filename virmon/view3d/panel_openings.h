#pragma once
// The doors and windows of a wall panel: the panel cut along its axis into
// pieces around its openings, their faces in place of the panel's bottom
// and sides, and the glass panes in the openings.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "virmon/view3d/beam_solids.h"
#include "virmon/view3d/member_list_frame.h"

namespace virmon {

// One opening of a panel (cm): start along the axis, width, sill, height.
struct PanelOpening {
    double Start = 0, Width = 0, Sill = 0, Height = 0;
};

// The panel openings of the opening table by panel row, each row's list in
// table order.
std::unordered_map<std::int32_t, std::vector<PanelOpening>> PanelOpeningsByRow();

// A piece of a panel between or around its openings: its ends on the axis
// and the bottom and top of bands 0..2 at both ends (band 0 only a bottom:
// the panel's bottom there).
struct PanelPiece {
    double StartX = 0, StartY = 0, EndX = 0, EndY = 0;
    double BottomStart[3] = {}, TopStart[3] = {}, BottomEnd[3] = {}, TopEnd[3] = {};
    int Bands = 1;  // 1 or 2
    int Flag = 0;   // 0 solid, 1 under and over a window, 2 over a door
};

// The pieces of a panel with the given geometry, height H (m) and extra
// height E (m) over its openings. Every opening is taken (sorted by its
// start); openings beginning past the panel's end are left out.
std::vector<PanelPiece> CutPanel(const BeamSolidGeometry& g, double H, double E, std::vector<PanelOpening> openings);

// The faces of the pieces (bands, sides, jambs and gap closures) in the
// member colour, inside an open GL_QUADS block; DXF copies on layer 2.
void DrawPanelPieces(const BeamSolidGeometry& g, const std::vector<PanelPiece>& pieces, const Rgb& colour);

// The glass panes of the openings (see-through, both faces of the panel).
void DrawPanelPanes(const BeamSolidGeometry& g, const std::vector<PanelPiece>& pieces);

}  // namespace virmon
