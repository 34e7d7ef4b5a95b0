#include "virmon/rebar_edit/stack_copy_services.h"

#include "engineering/seismic/project_spectrum.h"
#include "model/project/project_model.h"
#include "model/project/project_save.h"
#include "virmon/columns/wall_base_capacities.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "virmon/rebar_edit/editor_services.h"
#include "virmon/rebar_options/sufficiency_passes.h"

namespace virmon {

std::vector<std::string> StackCopyCalls;

void StackCopyCapacityUpdate(std::int32_t column) {
    StackCopyCalls.push_back("CapacityUpdate " + std::to_string(column));
    // The column capacities are kept under the codes whose start-up checks
    // the stored base capacities of wall-like columns.
    if (engineering::ProjectUsesSds()) StoreWallBaseCapacities(column);
}
void StackCopyAfterCopy(std::int32_t column, std::int32_t current) {
    // The existing bars of the column that took the copy, then its joint and
    // shear checks; the work buffer then holds the current column's bars again.
    StackCopyCalls.push_back("AfterCopy " + std::to_string(column));
    RecheckColumnBars(column);
    RefreshMemberChecks(column);
    if (current >= 1) ReadEditorRecord(model::VerticalRebarFileNo, current, model::WorkBuffers.Rebar[0]);
}
void StackCopyCapacitiesChanged() { model::SaveState.DuctilityRecheckFlag = 1; }

}  // namespace virmon
