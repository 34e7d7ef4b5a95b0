#include "virmon/rebar_edit/stack_copy_services.h"

#include "model/project/project_model.h"
#include "model/project/project_save.h"
#include "virmon/columns/wall_base_capacities.h"
#include "virmon/rebar_edit/editor_services.h"

namespace virmon {

std::vector<std::string> StackCopyCalls;

void StackCopyCapacityUpdate(std::int32_t column) {
    StackCopyCalls.push_back("CapacityUpdate " + std::to_string(column));
    // The column capacities are kept under the codes whose start-up checks
    // the stored base capacities of wall-like columns.
    if (model::Model.SpectrumCodeFlag == 1) StoreWallBaseCapacities(column);
}
void StackCopyAfterCopy(std::int32_t column) {
    // The existing-bar recheck belongs to the options window (not built yet);
    // the joint and shear checks run on the column that took the bars.
    StackCopyCalls.push_back("AfterCopy " + std::to_string(column));
    RefreshMemberChecks(column);
}
void StackCopyCapacitiesChanged() { model::SaveState.DuctilityRecheckFlag = 1; }

}  // namespace virmon
