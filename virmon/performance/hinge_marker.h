#pragma once
// The small coloured, sunken-framed square that marks a hinge state, a
// damage zone or a legend entry on a result sheet.

namespace gui {
class Picture;
}

namespace virmon {

// On the current result picture of the main window; (x1, y1), (x2, y2) are
// the corners in the picture's scale units, colour a QBColor number 0..15.
// Nothing is drawn without a current result picture.
void DrawHingeMarker(double x1, double y1, double x2, double y2, int colour);
// The same on picture p.
void DrawHingeMarker(gui::Picture& p, double x1, double y1, double x2, double y2, int colour);

}  // namespace virmon
