#include "model/project/project_model.h"

#include "common/helpers/axis_state.h"
#include "common/helpers/polygon_section_state.h"

namespace model {

ProjectModel Model;

void ResetProjectModel() {
    Model = ProjectModel{};
    common::Axes.XAxisTable.Erase();
    common::Axes.YAxisTable.Erase();
    common::PolygonSections.PolygonPointList.Erase();
}

}  // namespace model
