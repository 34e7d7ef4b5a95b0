#pragma once
// Report window services the start-up uses: the ratio note on help picture
// 34 and the loading of the report window RAPOR. Until the report window is
// built they do nothing.

namespace virmon {

// Writes the project's ratio note onto help picture 34.
void MarkRatioOnHelpPicture();
// Loads the report window (hidden).
void LoadReportWindow();

}  // namespace virmon
