#pragma once
// The tips of the storey common reinforcement dialog's two lists. Over the
// storey list a tip shows when the row under the pointer (the whole part of
// y / 255 + 1, y in twips) differs from the row of the last tip; while it is
// shown the pointer's moves wait, and the first move more than 2 seconds
// after it appeared removes it. A move over the dialog itself forgets the
// last row. Over the pick list the first move starts a clock and a move more
// than 2 seconds later removes the list's tip text. Times are seconds with
// their fractions: 2.5 seconds after is more than 2.

#include <cstdint>

namespace virmon {

struct StoreyListTipState {
    int LastRow = 0;             // row of the last tip, 0 none
    bool Shown = false;
    double ShownAt = 0;
    bool PickClockRunning = false;
    double PickClockStart = 0;
};

enum class TipStep { None, Show, Remove };

// A move over the storey list at y (twips).
TipStep StoreyListTipMove(StoreyListTipState& s, double yTwips, double nowSeconds);
// A move over the dialog's own surface.
void StoreyDialogTipMove(StoreyListTipState& s);
// A move over the pick list: true when its tip text is to be removed now.
bool PickListTipMove(StoreyListTipState& s, double nowSeconds);
// The pick list got its tip text again: its clock starts afresh.
void PickListTipRestored(StoreyListTipState& s);

}  // namespace virmon
