#include "virmon/rebar_edit/stack_copy_services.h"

#include "model/project/project_save.h"

namespace virmon {

std::vector<std::string> StackCopyCalls;

void StackCopyCapacityUpdate(std::int32_t column) { StackCopyCalls.push_back("CapacityUpdate " + std::to_string(column)); }
void StackCopyAfterCopy(std::int32_t column) { StackCopyCalls.push_back("AfterCopy " + std::to_string(column)); }
void StackCopyCapacitiesChanged() { model::SaveState.DuctilityRecheckFlag = 1; }

}  // namespace virmon
