#include "virmon/mainwindow/mainwindow_services.h"

namespace virmon {

void ShowOverviewZoomWindow() {}

void HideOverviewZoomWindow() {}

}  // namespace virmon
