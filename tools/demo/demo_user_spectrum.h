#pragma once
// BuildingSpec::userSpectrum: the project reads its design spectrum from its
// own file in the data folder, a table of spectral accelerations followed by
// the "/Vertical Acceralation/" rows of the vertical spectrum.

#include <string>

#include "tools/demo/demo_building.h"

namespace demo {

// The project text's spectrum file name, put into the model before its
// text is written.
void ApplyUserSpectrum(const BuildingSpec& spec);

// The spectrum file beside the project `basePath` and option 7.2 (the
// spectrum kind) of its options file set to 1, the file's accelerations.
void WriteUserSpectrum(const BuildingSpec& spec, const std::string& basePath);

}  // namespace demo
