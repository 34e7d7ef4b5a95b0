/*
 * Blanks the global project model and a few tables kept outside it by assignment, so one process
 * can run many inputs without building a model for each.
 */
#include "common/helpers/axis_state.h"
#include "common/helpers/polygon_section_state.h"
#include "fuzz/fuzz_support.h"
#include "model/project/project_model.h"

namespace fuzz {

void ResetProjectModelQuickly() {
    static const model::ProjectModel blank{};
    CopyIntoProjectModel(blank);
    // These three tables are not part of the project model, so the copy above does not reach them.
    common::Axes.XAxisTable.Erase();
    common::Axes.YAxisTable.Erase();
    common::PolygonSections.PolygonPointList.Erase();
}

void CopyIntoProjectModel(const model::ProjectModel& model) { model::Model = model; }

}  // namespace fuzz
