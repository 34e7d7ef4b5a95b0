// The finite-element analysis option of the project (BuildingSpec::feaOption):
// value 1 of the analysis option word of the project text, with which the
// finite-element model's members are continuous, its supports shown and its
// strips end at the member ends.

#include "model/project/project_model.h"
#include "tools/demo/demo_project.h"

namespace demo {

void SetFeaAnalysisOption() { model::Model.OptionFlags2 |= 1; }

}  // namespace demo
