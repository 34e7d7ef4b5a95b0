/*
 * Opens the beam and column result sheets and draws the column section again, handing the work to
 * the beam and column modules. The two sheet functions first note the call in one shared record,
 * which holds just the latest sheet and argument plus a running count.
 */
#include "virmon/view3d/result_sheet_services.h"

#include "model/project/project_model.h"
#include "virmon/beam/beam_results.h"
#include "virmon/beam/matching_beam.h"
#include "virmon/column_results/column_section_drawing.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/design/construction_stages_window.h"
#include "virmon/design/panel_report.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/toolwindows/toolwindow_services.h"

namespace virmon {

ResultSheetCallState ResultSheetCalls;

void NoteResultSheetCall(const char* sheet, std::int32_t argument) {
    ResultSheetCalls.LastSheet = sheet;
    ResultSheetCalls.LastArgument = argument;
    ++ResultSheetCalls.Calls;
}

void BeamResults(std::int32_t beam, std::int32_t mode) {
    NoteResultSheetCall("beam", beam);
    beam::BeamResults(beam, static_cast<std::int16_t>(mode));
    FindMatchingBeam(beam);  // for command 80: a second beam in the same place
}
void ColumnResults(std::int32_t column, std::int32_t mode) {
    NoteResultSheetCall("column", column);
    column_results::ColumnResults(column, mode);
}
// Calls the four-argument overload, not itself; the column is whichever member the main window
// currently holds.
void DrawColumnSection(std::int32_t existing) { DrawColumnSection(MainState.CurrentMemberNumber, 0, 470, existing); }
// DrawPileResultSheet: virmon/foundation/pile_sheet.cpp.

}  // namespace virmon
