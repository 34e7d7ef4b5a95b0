#include "virmon/fea/basement_levels.h"

#include <algorithm>

#include "virmon/project/project_model.h"

namespace virmon {

float MaxBasementLevel() { return std::min(Model.SeismicLoadLevel, Model.Setting7_6); }

float MinBasementLevel() { return std::max(Model.SeismicLoadLevel, Model.Setting7_6); }

}  // namespace virmon
