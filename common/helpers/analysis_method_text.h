#pragma once
// The name of the seismic analysis method in the report language, as the
// viewer's building data sheet and the printed analysis options give it.

#include <string>

namespace common {

// method 0 single mode, 1 modal superposition, 2 time history; nonlinear not
// 0 names the nonlinear form of the first two. "" for any other method.
std::string AnalysisMethodText(int method, int nonlinear);

}  // namespace common
