#pragma once
// The result sheets that a pick in the 3D view opens on the main window.
// Each remembers the last call (the pile sheet: virmon/foundation/pile_sheet.cpp;
// the foundation members: foundation_result_entry.h).
// Tests reset the record with `ResultSheetCalls = ResultSheetCallState{}`.

#include <cstdint>
#include <string>

namespace virmon {

struct ResultSheetCallState {
    std::string LastSheet;        // "slab", "beam", "column", "foundation", "pile"
    std::int32_t LastArgument = 0;
    std::int32_t Calls = 0;
};

extern ResultSheetCallState ResultSheetCalls;

// Notes a call of a result sheet (the sheets of other folders note theirs too).
void NoteResultSheetCall(const char* sheet, std::int32_t argument);

void ShowSlabResults(std::int32_t slab, std::int32_t mode);
void BeamResults(std::int32_t beam, std::int32_t mode);
void ColumnResults(std::int32_t column, std::int32_t mode);
// The section of the column in work again, designed (0) or existing (1) bars.
void DrawColumnSection(std::int32_t existing);
void DrawPileResultSheet(std::int32_t pile);

}  // namespace virmon
