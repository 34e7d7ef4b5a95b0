#include "virmon/project/viewer_ports.h"

#include "virmon/project/load_case_adapter.h"
#include "virmon/project/plan_model_adapter.h"

namespace virmon {

void RegisterViewerPorts() {
    static PlanModelAdapter planModel;
    static LoadCaseAdapter loadCases;
    common::SetPlanModelPort(&planModel);
    common::SetLoadCasePort(&loadCases);
}

}  // namespace virmon
