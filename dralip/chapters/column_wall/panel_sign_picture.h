#pragma once
// The sign-convention picture of the panel analysis chapter: a shear-wall
// panel between its two edge columns with its joints and the positive end
// forces and moments the table prints. 256 x 178 pixels, in a Turkish and an
// English version.

#include <QImage>

namespace dralip::column_wall {

QImage PanelSignPicture(bool english);

// Paints the picture with its top left corner at (x, y) on the page (mm) in
// printer output, stores its picture record in graphic page output and does
// nothing in text-file output.
void PlacePanelSignPicture(double x, double y);

}  // namespace dralip::column_wall
