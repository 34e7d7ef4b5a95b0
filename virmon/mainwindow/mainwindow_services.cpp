#include "virmon/mainwindow/mainwindow_services.h"

namespace virmon {

void ShowOverviewZoomWindow() {}

void HideOverviewZoomWindow() {}

void UpdateZoomOverview() {}

}  // namespace virmon
