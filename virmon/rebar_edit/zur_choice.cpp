/*
 * Offers the ZUR choices only if the project's switch is on, its block is off and the library
 * holds at least one product.
 */
#include "virmon/rebar_edit/zur_choice.h"

#include "model/libraries/libraries.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"

namespace virmon {

std::int32_t ZurSwitch() { return model::RetrofitProject(model::Model); }

std::int32_t ZurBlock() { return model::RiskyBuildingRules(model::Model); }

bool ZurOffered() { return ZurSwitch() * model::BarLibraries.ZurCount > 0 && ZurBlock() == 0; }

}  // namespace virmon
