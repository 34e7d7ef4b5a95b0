#include "virmon/view3d/result_sheet_services.h"

#include "virmon/beam/beam_results.h"

namespace virmon {

ResultSheetCallState ResultSheetCalls;

namespace {
void Remember(const char* sheet, std::int32_t argument) {
    ResultSheetCalls.LastSheet = sheet;
    ResultSheetCalls.LastArgument = argument;
    ++ResultSheetCalls.Calls;
}
}  // namespace

void ShowSlabResults(std::int32_t slab, std::int32_t) { Remember("slab", slab); }
void BeamResults(std::int32_t beam, std::int32_t mode) {
    Remember("beam", beam);
    beam::BeamResults(beam, static_cast<std::int16_t>(mode));
}
void ColumnResults(std::int32_t column, std::int32_t) { Remember("column", column); }
void ShowFoundationResultPanel(std::int32_t record) { Remember("foundation", record); }
void DrawPileResultSheet(std::int32_t pile) { Remember("pile", pile); }

}  // namespace virmon
