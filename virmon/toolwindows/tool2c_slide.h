#pragma once
// How the column and panel tool window comes and goes: it slides in from the
// right edge over the main window and out again (or jumps, with the
// animation switched off in the setting "Tool2C_Lock"), hides the windows it
// covers and shows them again when it is closed without an apply.

#include <cstdint>
#include <vector>

namespace virmon {

struct Tool2CSlideState {
    // 1.0 when opening the window hid tool1 or the column size window KOLD,
    // to be shown again by the close button.
    double Tool1Reshow = 0, KoldReshow = 0;
};

extern Tool2CSlideState Tool2CSlide;

// 1 the window slides, 0 it jumps: the viewer setting "Tool2C_Lock".
std::int32_t Tool2CAnimation();

// The left-edge offsets (twips) from the main window's left, in order: in
// W, W - 600, W - 1200 ... while not negative; out 0, 600, 1200 ... up to
// W. W is `screenTwips` with the animation on, else 0 (one step in).
std::vector<double> SlideInOffsets(double screenTwips, std::int32_t animation);
std::vector<double> SlideOutOffsets(double screenTwips, std::int32_t animation);

// The window was just shown for a column (`column`) or a panel: tool1 (and
// KOLD for a column) shown are hidden with their re-show marks set, and the
// window slides in to the main window's left.
void SlideTool2CIn(bool column);

// The window slides out and ends at the right edge plus 30 twips; the
// re-show mark of tool2 is cleared.
void SlideTool2COut();

// The close button: tool1 and KOLD come back as their marks say (a panel's
// tool1 by the mark the result sheet left).
void ReshowCoveredWindows(std::int32_t kind);

// LockMove clicked: the animation follows the button and is kept at once in
// the settings store.
void Tool2CLockMoveClicked(bool pressed);

}  // namespace virmon
