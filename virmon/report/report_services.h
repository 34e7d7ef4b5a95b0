#pragma once
// The report window RAPOR as the start-up uses it.

namespace virmon {

// Loads the report window (hidden).
void LoadReportWindow();

}  // namespace virmon
