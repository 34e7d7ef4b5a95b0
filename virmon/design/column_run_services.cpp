#include "virmon/design/column_run_services.h"

#include <algorithm>
#include <cmath>

#include "model/libraries/libraries.h"
#include "model/project/project_model.h"

namespace virmon {

void BeamDesignPass() {}
void DesignPanels() {}
void DesignPanelRods() {}
void RunJointChecks() {}

std::int32_t ColumnTieSpacing(std::int32_t column, double) {
    if (column < 1 || column > 15001) return 5;
    const auto& e = model::Model.ColumnTable[column];
    const double smaller = std::max<double>(std::min(e.SizeX, e.SizeY), 20);
    return std::clamp(static_cast<std::int32_t>(std::floor(smaller / 3 + 0.1)), 5, 15);
}

}  // namespace virmon
