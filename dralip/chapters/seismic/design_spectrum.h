#pragma once
// The design spectrum of the project at a period (shared with the viewer's
// seismic report) and the seismic load reduction factor Ra(T) of the
// printed chapters.

#include "engineering/seismic/project_spectrum.h"

namespace dralip::seismic {

using engineering::DesignSpectrumValue;
using engineering::KeepSpectrumDefaults;
using engineering::ProjectSpectrum;
using engineering::SpectralAccelerationDD3;
using engineering::SpectrumFilePath;
using engineering::SpectrumFileReads;
using engineering::SpectrumOptionsLine;

double SeismicReductionFactor(double period);

}  // namespace dralip::seismic
