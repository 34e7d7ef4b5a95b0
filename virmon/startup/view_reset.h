#pragma once
// Switching the main window between the storey plan with its button panels
// and a member's result view (the result pictures with the tool windows
// around them). Called before every change of view.

#include <cstdint>

namespace virmon {

// Mode 1 closes or hides the tool windows and brings back the plan state;
// any other mode (callers pass 0) prepares the window for a member view.
// Nothing changes in mode 1 while a finite-element animation runs.
void CloseToolViews(int32_t mode);

}  // namespace virmon
