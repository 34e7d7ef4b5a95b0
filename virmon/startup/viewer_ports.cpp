/*
 * Gives the shared helpers the viewer's adapters and help window; the adapters are static so that
 * the pointers handed over stay valid after the call.
 */
#include "virmon/startup/viewer_ports.h"

#include "virmon/mainwindow/help_window.h"
#include "virmon/startup/load_case_adapter.h"
#include "virmon/startup/plan_model_adapter.h"

namespace virmon {

void RegisterViewerPorts() {
    static PlanModelAdapter planModel;
    static LoadCaseAdapter loadCases;
    common::SetPlanModelPort(&planModel);
    common::SetLoadCasePort(&loadCases);
    RegisterHelpPictureWindow();
}

}  // namespace virmon
