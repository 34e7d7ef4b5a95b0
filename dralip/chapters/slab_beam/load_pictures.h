#pragma once
// The small sketches beside the heads of the member load tables: a beam
// with a point load and a trapezoidal load with their dimensions, and a
// column with the positive directions of its forces and moments. The printer
// gets the drawing, the graphic page file a picture item of the sketch's
// fixed picture number, the text file nothing.

#include <QImage>

namespace dralip::slab_beam {

enum class LoadPicture { BeamLoads, ColumnLoads, BeamSymbols, MasonryWall, SoilPressure, UniformSoilPressure };

// The drawing at 10 pixels a millimetre (about 50 x 12 mm and 25 x 24 mm).
QImage MakeLoadPicture(LoadPicture kind);

// The sketch of the beam properties table (picture number 20 of the graphic
// page file; LineY moves 20 mm down outside the text file) or of the masonry
// wall table (a picture of the page, placed at 17 mm); both at 30 mm on the
// printer.
void PlaceBeamPropertiesPicture(bool masonry);

// The pressure sketch of the horizontal loads on panels at (17, LineY): a
// page picture in the graphic page file; `large` for the 120 mm drawing of
// the older codes and of the Mononobe-Okabe pressure, else 80 mm. LineY moves
// below it outside the text file.
void PlaceSoilPressurePicture(bool large, bool uniform);

// Places the sketch with its top left corner at (x, y) mm; y does not move.
void PlaceLoadPicture(LoadPicture kind, double x, double y);

}  // namespace dralip::slab_beam
