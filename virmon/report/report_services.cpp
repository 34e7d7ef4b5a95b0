/*
 * Loads the report window without showing it, dropping the returned reference.
 */
#include "virmon/report/report_services.h"

#include "virmon/report/report_window.h"

namespace virmon {

void LoadReportWindow() {
    LoadedReportWindow();
}

}  // namespace virmon
