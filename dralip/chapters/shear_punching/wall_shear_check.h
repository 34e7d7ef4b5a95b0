#pragma once
// The printed shear design check of shear walls: a heading with the
// formulas of the design codes, the explanatory figures and the options in
// force, then one table with two rows (X and Y) for every wall held as a
// vertical member and one row for every wall panel, each closed by its
// verdict mark.

#include <QImage>

namespace dralip::shear_punching {

// The wide figure of the code family (aci: the ACI 318 version) in the
// report's language, and the tall figure of the overstrength and dynamic
// factors.
QImage WallShearFigure(bool aci, bool english);
QImage WallFactorFigure();

void PrintWallShearCheck();

}  // namespace dralip::shear_punching
