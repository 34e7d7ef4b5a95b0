#pragma once
// The explanatory picture of the beam shear check: the beam between two
// columns with its two pairs of probable end moments, the clear span and the
// capacity shear formulas; the ACI 318 variant adds the strength limits.

#include <QImage>

namespace dralip::shear_punching {

QImage BeamShearPicture(bool aci);

// The picture at the current line in printer and graphic page output (a
// fixed picture, or under ACI 318 a loaded slot); y then moves 25 mm.
void PlaceBeamShearPicture();

}  // namespace dralip::shear_punching
