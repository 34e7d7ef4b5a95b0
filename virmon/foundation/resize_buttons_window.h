#pragma once
// The re-sizing buttons of a foundation member on tool3: one row of seven
// candidate sizes per dimension of the member (the current size pressed)
// and the apply and cancel buttons. A click on a candidate gives the
// member's table entry that size and shows the buttons again; apply
// re-designs the member with it and draws its sheet; cancel, and closing
// the window by other ways, put back the sizes the member had before.
// Tests reset the state with `FoundationResize = FoundationResizeState{}`.

#include <array>
#include <cstdint>

namespace virmon {

struct FoundationResizeState {
    // The sizes before re-sizing, kept for the cancel (cm): continuous
    // footing web width, whole height and base width; tie beam width and
    // height; mat thickness. The single footing's height is
    // FootingHeightBeforeResize (single_footing_resize.h).
    std::int16_t ContinuousWidthBefore = 0, ContinuousHeightBefore = 0, ContinuousBaseWidthBefore = 0;
    std::int16_t TieWidthBefore = 0, TieHeightBefore = 0;
    std::int16_t MatThicknessBefore = 0;
    // The continuous footing's base slab depth (cm): before [0] and being chosen [1].
    std::array<float, 2> ContinuousFootingDepthPair{};
    // The member on the window: its kind (7 continuous footing, 8 single
    // footing, 9 tie beam, 10 mat), record number and table entry; Open
    // while its sizes differ from the kept ones by the window's doing.
    std::int32_t Kind = 0, Record = 0, Entry = 0;
    bool Open = false;
    // The sizes kept when the window opened for the member (the values
    // above and FootingHeightBeforeResize at that moment), put back by the
    // cancel: a sheet drawn again meanwhile, or the window opened for
    // another member, does not lose them.
    std::int16_t KeptSizes[3] = {0, 0, 0};
    float KeptDepth = 0;
};

extern FoundationResizeState FoundationResize;

// The set-up of the window for the member of kind `kind` (7 to 10) of
// record `record`; the four operations of the kinds call it.
void ShowFoundationResizeButtons(std::int32_t kind, std::int32_t record);
void ShowContinuousFootingResizeButtons(std::int32_t record);
void ShowTieBeamResizeButtons(std::int32_t record);
void ShowMatResizeButtons(std::int32_t record);
// (ShowSingleFootingResizeButtons: single_footing_resize.h.)

// The candidate sizes of a row: value k (1..7) of the row for the current
// size; `step` is 5 or 10 by the size for the continuous footing's first two
// rows (ResizeStep).
double ResizeStep(double size);
double ResizeCandidate(double current, double offset, double least, double step, int k);

// The rows of buttons (1 to 3) with the current size of each row: labels,
// buttons and their values; the button of the current size pressed.
void DrawResizeButtonGrid(int rows, double size1, double size2, double size3);

// tool3's handlers for these members: a click on button `cell`, apply,
// cancel, and the window closed by other ways.
void PickFoundationResizeButton(std::int32_t cell);
void ApplyFoundationResize();
void CancelFoundationResize();
void FoundationResizeClosed();

}  // namespace virmon
