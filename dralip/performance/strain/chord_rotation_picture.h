#pragma once
// The picture of the chord rotation definitions that opens the member
// tables of the strain performance report: a deformed member between its
// joints i and j with the chord length and the drift, the chord, plastic
// and yield rotations and the total curvature, and the wall over twice its
// shear span; and the page that carries it.

#include <QImage>

namespace dralip::strain {

// 752 by 172 pixels.
QImage ChordRotationPicture();

// A new page with the picture (printer and graphic pages; the text file
// prints nothing), the line position 45 mm further on.
void PrintChordRotationPage();

}  // namespace dralip::strain
