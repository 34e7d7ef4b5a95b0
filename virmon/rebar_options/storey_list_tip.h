#pragma once
// The tips of the storey common reinforcement dialog's two lists. Over the
// storey list a tip shows when the row under the pointer (the whole part of
// y / 255 + 1, y in twips) differs from the row of the last tip; while it is
// shown the pointer's moves wait, and the first move more than 2 seconds
// after it appeared removes it. A move over the dialog itself forgets the
// last row. Over the pick list the first move starts a clock and a move more
// than 2 seconds later removes the list's tip text. Times are whole seconds.

#include <cstdint>

namespace virmon {

struct StoreyListTipState {
    int LastRow = 0;             // row of the last tip, 0 none
    bool Shown = false;
    std::int64_t ShownAt = 0;
    bool PickClockRunning = false;
    std::int64_t PickClockStart = 0;
};

enum class TipStep { None, Show, Remove };

// A move over the storey list at y (twips).
TipStep StoreyListTipMove(StoreyListTipState& s, double yTwips, std::int64_t nowSeconds);
// A move over the dialog's own surface.
void StoreyDialogTipMove(StoreyListTipState& s);
// A move over the pick list: true when its tip text is to be removed now.
bool PickListTipMove(StoreyListTipState& s, std::int64_t nowSeconds);
// The pick list got its tip text again: its clock starts afresh.
void PickListTipRestored(StoreyListTipState& s);

}  // namespace virmon
