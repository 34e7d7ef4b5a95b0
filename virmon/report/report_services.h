#pragma once
// The report window RAPOR as the start-up uses it. Until the report window
// is built it does nothing.

namespace virmon {

// Loads the report window (hidden).
void LoadReportWindow();

}  // namespace virmon
