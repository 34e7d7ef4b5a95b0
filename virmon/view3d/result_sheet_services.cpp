#include "virmon/view3d/result_sheet_services.h"

#include "common/helpers/stand_ins.h"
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

namespace {
void Remember(const char* sheet, std::int32_t argument) {
    ResultSheetCalls.LastSheet = sheet;
    ResultSheetCalls.LastArgument = argument;
    ++ResultSheetCalls.Calls;
}
}  // namespace

// The slab sheet itself is not drawn yet; a prestressed panel slab shows
// its panel design in the report list, as the sheet does.
void ShowSlabResults(std::int32_t slab, std::int32_t mode) {
    Remember("slab", slab);
    common::ReachStandIn(common::StandIn::ShowSlabResults, slab);
    if (IsPrestressedPanelSlab(slab)) ShowPanelReport(slab);
    // The sheet's second picture: a deck of light-gauge profiles shows its
    // construction stages; any other slab hides a stages window left open.
    // Second system codes from 500 (but 900) end the picture there.
    if (mode != 0 || MainState.ScreenWidthPx <= 790) return;
    const std::int16_t code = slab >= 1 && slab <= model::Model.FloorCount ? model::Model.FloorTable[slab].V13 : 0;
    if (code >= 500 && code != 900) {
        if (code < 900) ShowLgpSlabStages(slab);
        return;
    }
    if (ToolWindows.Tool5 == 2) HideToolWindow(ToolWindowId::Tool5);
}
void BeamResults(std::int32_t beam, std::int32_t mode) {
    Remember("beam", beam);
    beam::BeamResults(beam, static_cast<std::int16_t>(mode));
    FindMatchingBeam(beam);  // for command 80: a second beam in the same place
}
void ColumnResults(std::int32_t column, std::int32_t mode) {
    Remember("column", column);
    column_results::ColumnResults(column, mode);
}
void DrawColumnSection(std::int32_t existing) { DrawColumnSection(MainState.CurrentMemberNumber, 0, 470, existing); }
void ShowFoundationResultPanel(std::int32_t record) {
    Remember("foundation", record);
    common::ReachStandIn(common::StandIn::ShowFoundationResultPanel, record);
}
void DrawPileResultSheet(std::int32_t pile) {
    Remember("pile", pile);
    common::ReachStandIn(common::StandIn::DrawPileResultSheet, pile);
}

}  // namespace virmon
