#pragma once
// The print copy of the current view (printer output buttons 59 and 69 and
// the print-copy menu's "main menu", 70): the sheet picture is copied onto
// the spare result picture (3 or 4) in print colours with the report list
// drawn onto it, and the print-copy menu Frame(13) takes the place of the
// opener's frame until the copy is left again.

#include <cstdint>

namespace virmon {

struct PrintCopyState {
    std::int16_t Opener = 0;      // 59 or 69: the button that made the copy
    std::int32_t SavedSheet = 0;  // the sheet picture when the copy was made
};

extern PrintCopyState PrintCopy;

void MakePrintCopy(std::int32_t opener);
void LeavePrintCopy(std::int32_t argument = 0);

}  // namespace virmon
