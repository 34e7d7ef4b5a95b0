#pragma once
// The footing, tie-beam and raft screens on tool2: what they hand to the
// screen frame and take back from it.

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/gui/colors.h"
#include "virmon/rebar_edit/foundation_edit_common.h"
#include "virmon/rebar_edit/screen_frame.h"

namespace virmon {

// tool2 cleared and captioned for a new screen, its two buttons placed
// (pixels), the group boxes without extra height.
void OpenFoundationScreen(std::string_view caption, int applyX, int applyY, int discardX, int discardY);

// The frame's choice set from a menu (title, requirement, current choice,
// limits); the panel's items dropped.
void MenuToScreen(const EditorMenu& menu);
// The previous, current and next choices into the frame, and back.
void ChoicesToScreen(const EditorChoices& choices);
EditorChoices ChoicesFromScreen();
// The panel cell clicked (1..8), or 0 for a choice-grid item.
int ClickedCell();

// Texts written straight on tool2 in the bar lines' font; `colour` of the
// text; a box filled with button face.
void PrintOnEditWindow(std::string_view text, double x, double y, gui::Color colour);
void ClearEditWindowStrip(double left, double top, double right, double bottom);

// Runs a save; a result file that cannot be read or written gives its
// message and false (the apply counts as refused).
bool SaveWithMessage(const std::function<void()>& save);

}  // namespace virmon
