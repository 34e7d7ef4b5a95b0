#pragma once
// The picture of the beam window: the beam in elevation with its supports,
// bar lines and neighbour stubs, and where the window's boxes, arrow
// buttons and section labels go around it.

#include <array>
#include <string>

#include "platform/gui/picture.h"
#include "virmon/toolwindows/beam_tool_checks.h"
#include "virmon/toolwindows/beam_tool_state.h"

namespace virmon {

struct PlacedControl {
    double Left = 0, Top = 0;
    bool Visible = false;
};

// What the redraw sets on the window's controls.
struct BeamToolLayout {
    std::array<PlacedControl, BeamToolBoxCount> Boxes{};
    std::array<std::string, BeamToolBoxCount> BoxTexts{};
    std::array<std::string, 15> AreaTexts{};  // beside boxes 0 to 14, empty: hidden
    std::array<PlacedControl, 8> Arrows{};
    std::array<gui::Color, 8> ArrowColours{};
    // Section labels: Left is the left edge, or the right edge when RightAligned.
    std::array<PlacedControl, 9> Labels{};
    std::array<bool, 9> LabelRightAligned{};
    BeamToolCheck Check;
    PlacedControl Check1, LockMon;
    bool MontageBoxShort = false;
    bool OkShown = false;
    BeamToolNotes Notes;
};

// Redraws the beam of BeamTool on the picture (its scale in pixels) and
// returns the placing of the controls; updates the checks of the state.
BeamToolLayout DrawBeamToolPicture(gui::Picture& p, BeamToolState& s, const BeamToolOptions& o);

// The red dimension of a support whose bars are limited to diameter d.
void DrawAnchorageMark(gui::Picture& p, double x1, double x2, double y, float d);

}  // namespace virmon
