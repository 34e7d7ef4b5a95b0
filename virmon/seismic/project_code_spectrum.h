#pragma once
// The code spectrum of the project as one table, the one the seismic report
// lists and the report window's spectrum picture draws.

#include "engineering/seismic/spectrum_table.h"

namespace virmon {

struct SeismicReportInputs;

struct ProjectCodeSpectrum {
    int Type = 2;  // the spectrum type of the table, 2..12
    int Count = 0;
    engineering::SpectrumTable Table;
    engineering::SpectrumInputs Given;   // the project's inputs
    engineering::SpectrumInputs Inputs;  // with the corner periods and defaults the table set
};

// The table of spectrum type `type` (a type below 2 or above 12 takes 2),
// its period rule taking the first modal period of the seismic results.
// The corner periods and defaults it sets are not written to the project:
// the caller keeps them (KeepSpectrumDefaults) when the table is the one in use.
ProjectCodeSpectrum CodeSpectrumOfProject(const SeismicReportInputs& in, double type);

}  // namespace virmon
