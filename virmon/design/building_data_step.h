#pragma once
// The "building general data" step of the main button frame: the
// building-data frame over the main frame and the building data report.

namespace virmon {

// Puts the building-data button frame at the main frame's place, closes
// the tool views and writes the building data report.
void ShowBuildingData();

}  // namespace virmon
