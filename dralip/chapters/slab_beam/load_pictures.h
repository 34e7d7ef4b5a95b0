#pragma once
// The small sketches beside the heads of the member load tables: a beam
// with a point load and a trapezoidal load with their dimensions, and a
// column with the positive directions of its forces and moments. The printer
// gets the drawing, the graphic page file a picture item of the sketch's
// fixed picture number, the text file nothing.

#include <QImage>

namespace dralip::slab_beam {

enum class LoadPicture { BeamLoads, ColumnLoads };

// The drawing at 10 pixels a millimetre (about 50 x 12 mm and 25 x 24 mm).
QImage MakeLoadPicture(LoadPicture kind);

// Places the sketch with its top left corner at (x, y) mm; y does not move.
void PlaceLoadPicture(LoadPicture kind, double x, double y);

}  // namespace dralip::slab_beam
