#pragma once
// The heading picture of the column shear chapter: a column between its two
// joints with the end moments and the capacity shear, Ve = (Ma + Mu) / Ln,
// and the strength it is checked against; the ACI 318 variant names φ·Vn.

#include <QImage>

namespace dralip::joints {

QImage ColumnShearHeadingPicture(bool aci);

}  // namespace dralip::joints
