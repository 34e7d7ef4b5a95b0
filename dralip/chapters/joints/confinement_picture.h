#pragma once
// The rule picture of the confinement chapter: the four rules of the
// confinement zones, those in force ticked, the others struck out.

#include <QImage>

namespace dralip::joints {

// options: the confinement option bits (1 Asw1, 2 rho1, 4 Asw2, 8 rho2).
QImage ConfinementRulePicture(int options);

}  // namespace dralip::joints
