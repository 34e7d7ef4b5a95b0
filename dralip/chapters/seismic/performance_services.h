#pragma once
// Routines of the nonlinear performance chapters that the seismic chapters
// call.

namespace dralip::seismic {

// The base shear over top displacement figure of a direction.
void PrintPushoverCurve(int direction);

}  // namespace dralip::seismic
