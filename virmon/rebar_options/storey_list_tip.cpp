/*
 * Decides when the dialog's tips appear and go, from the state and time the caller passes in;
 * showing and removing them is left to the caller.
 */
#include "virmon/rebar_options/storey_list_tip.h"

#include <cmath>

namespace virmon {

TipStep StoreyListTipMove(StoreyListTipState& s, double yTwips, double nowSeconds) {
    if (s.Shown) {
        if (nowSeconds - s.ShownAt <= 2) return TipStep::None;
        // LastRow stays, so the next move shows a tip only over another row.
        s.Shown = false;
        return TipStep::Remove;
    }
    // At 300 twips, 300 / 255 + 1 is 2.18, row 2.
    const int row = static_cast<int>(std::floor(yTwips / 255 + 1));
    if (row == s.LastRow) return TipStep::None;
    s.LastRow = row;
    s.Shown = true;
    s.ShownAt = nowSeconds;
    return TipStep::Show;
}

void StoreyDialogTipMove(StoreyListTipState& s) { s.LastRow = 0; }

bool PickListTipMove(StoreyListTipState& s, double nowSeconds) {
    if (!s.PickClockRunning) {
        s.PickClockRunning = true;
        s.PickClockStart = nowSeconds;
        return false;
    }
    return nowSeconds - s.PickClockStart > 2;
}

void PickListTipRestored(StoreyListTipState& s) { s.PickClockRunning = false; }

}  // namespace virmon
