#pragma once
// Labels on the main window's plan picture: tiny texts beside plan items and
// texts turned along members and dimension lines. They draw on the screen
// picture only, never on report pages.

#include <string_view>

namespace gui {
class Picture;
}

namespace dralip {

// A 5-point Calibri text with its top at (x, y - 6) pixels, in a colour of
// the 16-colour palette, on the picture's transparent background.
void DrawTinyText(gui::Picture& scr, std::string_view text, double x, double y, int colour);

// A text in the face "ZOV light", `height` pixels high, turned `angle`
// degrees counter-clockwise; it starts 0.8 x height from (x, y) across the
// text towards its top edge. colour: a palette index below 16, else an RGB
// value.
void DrawRotatedLabel(gui::Picture& scr, std::string_view text, double x, double y, double height, long colour,
                      double angle);

}  // namespace dralip
