#pragma once
// The viewer's answers to the shared helpers' ports: the plan model port of
// the plan outline helpers, the load-case port of the load-case table and
// the help picture window.
// The start-up registers them once, before anything draws a plan or a sheet.

namespace virmon {

// Registers the viewer's plan model and load-case adapters and its help
// window with the shared helpers (common::SetPlanModelPort,
// common::SetLoadCasePort, common::SetHelpPictureWindow).
void RegisterViewerPorts();

}  // namespace virmon
