#pragma once
// The building data sheet: the project's general data (seismic parameters,
// load factors, soil, analysis and design options, spectrum file) and the
// concrete and steel data of every material class, drawn as labelled values
// on the first result picture.

namespace virmon {

// Draws the sheet on EKR(0) and leaves it there. Under the seismic codes 6
// and 8 the corner periods divide by Sds; a zero Sds is taken as 1 for the
// sheet only, the project keeps its value.
void ReportBuildingData();

}  // namespace virmon
