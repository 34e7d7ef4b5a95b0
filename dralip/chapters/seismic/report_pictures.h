#pragma once
// The pictures of the seismic report: the storey drift definition of the
// irregularity section and the non-structural members of their chapter.

#include <QImage>

namespace dralip::seismic {

// A frame under lateral loads, one storey with the displacements d(i-1),
// d(i) and the drift Δi between them, and a plan view (573 × 167 pixels).
QImage MakeDriftPicture();
// A house cut open with its chimney, boiler, radiators and ceiling.
QImage MakeNonStructuralPicture();
// A three-storey frame pushed sideways at its roof, with the roof
// displacement d (74 x 80 pixels), beside the pushover figure.
QImage MakePushoverPicture();

}  // namespace dralip::seismic
