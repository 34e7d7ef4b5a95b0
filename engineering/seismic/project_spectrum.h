#pragma once
// The design spectrum of the loaded project at a period: from the spectrum
// file when the settings name one and it covers the period, else the code
// formula of the spectrum option; the DD-3 spectral acceleration. Defaults
// the formulas take are kept in the model for the rest of the run. Both
// programs' seismic reports take their spectrum values from here.

#include <string>

#include "engineering/seismic/seismic_formulas.h"

namespace engineering {

// Where the spectrum settings come from: the two values of the options
// line of the spectrum (option first, then kind).
inline constexpr int SpectrumOptionsLine = 7;
int ProjectSpectrumOption();
int ProjectSpectrumKind();
// Seismic codes 6, 8 and 9 take the spectrum of Sds and Sd1.
bool ProjectUsesSds();
// The column-on-beam factor is taken off (1.0) under a code whose spectrum is
// from Sds once the vertical seismic analysis was done.
bool ColumnOnBeamFactorSwitchedOff();

// The spectrum values of the loaded project as the formulas take them.
SpectrumModel ProjectSpectrum();
// Writes the defaults a formula took back into the project.
void KeepSpectrumDefaults(const SpectrumModel& m);

// The spectrum file the settings ask for, with its folder; empty when the
// formula applies (spectrum option 0, kind 2 and above, no such file).
std::string SpectrumFilePath();
// The file's value at the period; `found` is false when there is no file or
// the period lies beyond its last row.
double SpectrumFileValue(double period, bool& found);

double DesignSpectrumValue(double period);
float SpectralAccelerationDD3(double period);

// How many times a spectrum file was read in this run (the file is read once
// and kept while it stays the same).
long SpectrumFileReads();

}  // namespace engineering
