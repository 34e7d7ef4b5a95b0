#include "model/passes/basement_levels.h"

#include <algorithm>

#include "model/project/project_model.h"

namespace model {

float MaxBasementLevel() { return std::min(Model.SeismicLoadLevel, Model.Setting7_6); }

float MinBasementLevel() { return std::max(Model.SeismicLoadLevel, Model.Setting7_6); }

}  // namespace model
