#include "virmon/report/report_services.h"

namespace virmon {

void LoadReportWindow() {}

}  // namespace virmon
