#include "virmon/report/report_services.h"

namespace virmon {

void MarkRatioOnHelpPicture() {}

void LoadReportWindow() {}

}  // namespace virmon
