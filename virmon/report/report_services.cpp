#include "virmon/report/report_services.h"

#include "virmon/report/report_window.h"

namespace virmon {

void LoadReportWindow() {
    if (!OpenReportWindow()) ShowReportWindow({});
    if (ReportWindow* w = OpenReportWindow()) w->Hide();
}

}  // namespace virmon
