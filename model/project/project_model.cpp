/*
 * Owns the one project model, returns it to its start values and gathers its scattered spectrum
 * settings by ground-motion level.
 */
#include "model/project/project_model.h"

#include "common/helpers/axis_state.h"
#include "common/helpers/polygon_section_state.h"

namespace model {

ProjectModel Model;

void ResetProjectModel() {
    Model = ProjectModel{};
    // These tables live outside the model, so the assignment above leaves the previous project's
    // entries in them.
    common::Axes.XAxisTable.Erase();
    common::Axes.YAxisTable.Erase();
    common::PolygonSections.PolygonPointList.Erase();
}

GroundMotionSpectra GroundMotionSpectraOf(const ProjectModel& m) {
    GroundMotionSpectra g;
    // Levels 1 and 4 come from group 12, levels 2 and 3 from group 11.
    g.Sds[1] = m.Setting12_2;
    g.Sd1[1] = m.Setting12_3;
    g.Sds[2] = m.SpectralAccelerationS;
    g.Sd1[2] = m.SpectralAcceleration1;
    g.Sds[3] = m.Setting11_9;
    g.Sd1[3] = m.Setting11_10;
    g.Sds[4] = m.Setting12_4;
    g.Sd1[4] = m.Setting12_5;
    return g;
}

}  // namespace model
