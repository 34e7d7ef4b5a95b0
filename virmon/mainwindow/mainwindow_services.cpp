/*
 * Forwards two overview zoom calls to the zoom window, which is shown modeless over the main
 * window.
 */
#include "virmon/mainwindow/mainwindow_services.h"

#include "platform/gui/form.h"
#include "virmon/mainwindow/dyn_zoom.h"
#include "virmon/mainwindow/zov_main.h"

namespace virmon {

void ShowOverviewZoomWindow() { ZoomOverviewWindow().Show(gui::vbModeless, MainWindow()); }

void HideOverviewZoomWindow() { HideZoomOverview(); }

}  // namespace virmon
