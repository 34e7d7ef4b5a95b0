/*
 * Sets shared project-model fields unconditionally, so a later call would replace values already
 * read.
 */
#include "dralip/startup/project_start_values.h"

#include "model/project/project_model.h"

namespace dralip {

void SetProjectStartValues() {
    model::ProjectModel& m = model::Model;
    m.BeamDivisor = m.ColumnDivisor = 100;
    m.DesignMethod = 1;
}

}  // namespace dralip
