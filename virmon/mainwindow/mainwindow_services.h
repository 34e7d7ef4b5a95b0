#pragma once
// The overview zoom window DYNZOOM as the start-up uses it (dyn_zoom.h).

namespace virmon {

// DYNZOOM shown modeless over the main window, and hidden again.
void ShowOverviewZoomWindow();
void HideOverviewZoomWindow();

}  // namespace virmon
