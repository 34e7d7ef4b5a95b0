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

}  // namespace model
