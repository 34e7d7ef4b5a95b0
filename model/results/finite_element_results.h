#pragma once
// Whether the results at hand are those of the finite-element analysis.

#include <cstdint>

#include "model/results/result_files.h"

namespace model {

// The marker of ".3dBackup" (read for a project whose analysis carried the
// finite-element model) is 1. The outside analysis swaps the two result sets
// of such a project, so the seismic files are read and reported in the
// finite-element mode by this marker, not by the project's finite-element
// value alone.
inline std::int32_t FiniteElementResults() { return ResultFiles.FeaResultsFlag == 1.0f ? 1 : 0; }

// The project's analysis mode as the beam design reads it: 1 while the
// results at hand are the finite-element model's (the ".3dBackup" marker is
// not 0), 0 for the frame analysis. The design run and the one-beam redesign
// read the slab strips' moment shares of ".BMC" only under mode 0, and the
// run's strip cantilever rule acts under mode 1.
inline std::int32_t AnalysisMode() { return ResultFiles.FeaResultsFlag != 0.0f ? 1 : 0; }

}  // namespace model
