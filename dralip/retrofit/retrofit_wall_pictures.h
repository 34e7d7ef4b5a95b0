#pragma once
// The two pictures of the retrofitted shear-wall check: the rod and shear
// rib detail (229 x 351 pixels at 96 dots per inch) and the retrofit wall
// between existing columns and beams (423 x 468), in Turkish or English.
// The graphic page file names them by their numbers 11 and 10.

#include <QImage>

namespace dralip::retrofit {

const QImage& RodRibDetailPicture(bool english);
const QImage& RetrofitPanelPicture(bool english);

}  // namespace dralip::retrofit
