#include "virmon/project/project_model.h"

#include "common/helpers/axis_state.h"
#include "common/helpers/polygon_section_state.h"

namespace virmon {

ProjectModel Model;

void ResetProjectModel() {
    Model = ProjectModel{};
    common::Axes.XAxisTable.Erase();
    common::Axes.YAxisTable.Erase();
    common::PolygonSections.PolygonPointList.Erase();
}

}  // namespace virmon
