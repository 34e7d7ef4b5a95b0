#pragma once
// The beam's sheet on tool3 (virmon/rebar_options/size_window.h): a click
// on a cell of the chart takes its size, the restore button gives the beam
// its starting size back and the apply button gives the chosen size to the
// beam's span line and redesigns it.

#include <cstdint>

#include "virmon/rebar_options/size_window.h"

namespace virmon {

// Cell c of the chart: its trial width (row 1) or depth (row 2) becomes the
// current beam's and the sheet is drawn again. False when there is no such
// cell or no current beam.
bool PickBeamSizeCell(std::int32_t c);
// The same for the cell under (x, y).
bool PickChartSize(double x, double y);
// Gives the current beam back the size kept before the optimisation.
void RestoreBeamSize();
// The current beam's size goes to the elements of its span line that still
// have the starting size, with the line load changed by the self weight;
// they are redesigned and written.
void ApplyBeamSize();
// The apply button: ApplyBeamSize, the line's deflection and shear checks
// run again, then the beam sheet.
void ApplyBeamSizeFromWindow();
// Whether a resized beam's shear is checked again: the project's seismic
// zone coefficient is positive and a behaviour factor (X or Y) is above 6.
bool ResizedBeamShearRechecked(float zoneCoefficient, float behaviourX, float behaviourY);

}  // namespace virmon
