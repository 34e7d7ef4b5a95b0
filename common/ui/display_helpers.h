#pragma once
// Small helpers of the drawing and report code: the foot of a perpendicular
// on a segment (the one on an infinite line is ProjectPointOnLine of
// common/geometry/line_foot.h), the adjustment of a form's controls to the
// screen's pixel density, and the pending list of coloured report lines.
// Tests reset the list with `PendingReportLines = PendingLineState{}`.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rt/table.h"

namespace gui {
class Control;
class Form;
}

namespace common {

inline constexpr std::int32_t PendingLineLimit = 1000;

struct PendingLineState {
    std::int32_t PendingLineCount = 0;
    rt::Table<std::string, 1, PendingLineLimit> PendingLineText;
    rt::Table<std::uint8_t, 1, PendingLineLimit> PendingLineColour;  // passed on to the report list
};

extern PendingLineState PendingReportLines;

// Moves (px, py) to the foot of the perpendicular on the line through the
// two points and returns the distance from the point to its foot; the
// whole number 10000 when the foot lies off the segment (0.001 of
// tolerance on the summed distances). Single precision.
float ProjectPointOnSegment(float x1, float y1, float x2, float y2, float& px, float& py);

// Shrinks or grows a form's controls for the screen's pixel density: f = 15
// / the screen's twips per pixel; nothing happens when f is 1 (which it
// always is on this system's fixed 15 twips per pixel).
void ScaleControlsForDpi(gui::Form& form);
// The same with a given factor: labels, option buttons and text boxes have
// their font size, width, height, left and top divided by f; check and list
// boxes likewise with the font size divided by f x 1.01; combo boxes their
// font size, width, left and top (not the height). Other controls keep theirs.
void ScaleControls(const std::vector<gui::Control*>& controls, float f);

// Appends a line with its colour code to the pending list; error 9 when it
// holds 1000 lines already.
void AddListEntry(const std::string& text, std::uint8_t colour);

// Empties the pending list.
void ClearListEntries();

}  // namespace common
