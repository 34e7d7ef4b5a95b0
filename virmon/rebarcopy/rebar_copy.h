#pragma once
// The member rebar copy on a click on the storey plan while the copy dialog
// is open: the source's ticked bar groups go onto the clicked slab, beam,
// column or wall panel, the clicked member's steel is checked against its
// requirement, its records are written (and written back as they were when
// a beam or column copy falls short), and one line with the result goes to
// the dialog's list.

#include <cstdint>
#include <string>

#include "virmon/rebarcopy/rebar_copy_preview.h"

namespace virmon {

// The swaps of the dialog: L/R of a beam, X1/X2 and Y1/Y2 of a slab.
struct CopySwaps {
    bool LeftRight = false, X = false, Y = false;
};

struct CopyOutcome {
    bool Done = false;          // a line was made (false: nothing was copied)
    bool Insufficient = false;  // the member's steel falls short with the source's bars
    bool ClearListFirst = false;
    bool Listed = false;        // the member goes into the copied-members list
    double Ratio = 0;           // the smallest ratio of provided to required steel
    std::string Line;
};

// The copy from source `source` onto member `number` in pick mode `mode`
// (7 slabs, 6 columns, 5 beams or wall panels), with the dialog's boxes
// and swaps. Writes the records; the list is the caller's.
CopyOutcome CopyRebar(std::int32_t mode, std::int32_t source, std::int32_t number, const CopyBoxes& boxes,
                      const CopySwaps& swaps);

// A left click on the plan in the copy modes: the member under the mouse,
// unless it was copied to already, takes the source's bars; its line goes
// to the open dialog's list.
void CopyRebarToMember();

}  // namespace virmon
