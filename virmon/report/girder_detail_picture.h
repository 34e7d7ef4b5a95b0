#pragma once
// The lattice girder of a panel slab, the background of the first stage of
// the construction stages window (the detail picture "HNPGirder"(0)).

namespace gui {
class Picture;
}

namespace virmon {

// Draws the girder on `p` (512 x 388 pixels, white ground): its elevation
// with the top bar, the diagonals and the two bottom bars in their concrete
// strip, the height H between the bars, and its cross-section below. The
// top bar's diameter is written on it at (347, 10) by the window.
void DrawLatticeGirder(gui::Picture& p);

}  // namespace virmon
