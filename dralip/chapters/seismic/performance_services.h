#pragma once
// Routines of the nonlinear performance chapters that the seismic chapters
// call and that are not built yet: stand-ins of the registry, which print
// nothing and are named among the chapters the job left out.

namespace dralip::seismic {

// The base shear over top displacement figure of a direction.
void PrintPushoverCurve(int direction);

}  // namespace dralip::seismic
