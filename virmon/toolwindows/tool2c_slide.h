#pragma once
// How the column and panel tool window comes and goes: it slides in from the
// right edge over the main window and out again (or jumps, with the
// animation switched off in the setting "Tool2C_Lock"), hides the windows it
// covers and shows them again when it is closed without an apply. The marks
// of the covered windows are the main window's re-show marks
// (Tool1HiddenBySheet, KoldHiddenBySheet), which the sheet menu reads too;
// the panel editor's close reads tool1's sheet mark (Tool1SheetMark), which
// the result sheets set when they hide it.

#include <cstdint>
#include <vector>

namespace virmon {

// 1 the window slides, 0 it jumps: the viewer setting "Tool2C_Lock".
std::int32_t Tool2CAnimation();

// The left-edge offsets (twips) from the main window's left, in order: in
// W, W - 600, W - 1200 ... while not negative; out 0, 600, 1200 ... up to
// W. W is `screenTwips` with the animation on, else 0 (one step in).
std::vector<double> SlideInOffsets(double screenTwips, std::int32_t animation);
std::vector<double> SlideOutOffsets(double screenTwips, std::int32_t animation);

// The editor has filled the window for a column (`column`) or a panel: the
// window slides in to the main window's left; then the hidden-by-sheet mark
// of tool1 (and of KOLD for a column) is cleared, and set again when the
// window was shown and is hidden here.
void SlideTool2CIn(bool column);

// The window slides out and ends at the right edge plus 30 twips; the
// re-show mark of tool2 is cleared.
void SlideTool2COut();

// The close button: tool1 and KOLD come back as their hidden-by-sheet marks
// say (a panel's tool1 only).
void ReshowCoveredWindows(std::int32_t kind);

// LockMove clicked: the animation follows the button and is kept at once in
// the settings store.
void Tool2CLockMoveClicked(bool pressed);

}  // namespace virmon
