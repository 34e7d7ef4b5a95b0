#pragma once
// The small sketches beside the heads of the member load tables: a beam
// with a point load and a trapezoidal load with their dimensions, and a
// column with the positive directions of its forces and moments. The printer
// gets the drawing, the graphic page file a picture item of the sketch's
// fixed picture number, the text file nothing.

#include <QImage>

namespace dralip::slab_beam {

enum class LoadPicture {
    BeamLoads,
    ColumnLoads,
    BeamSymbols,
    MasonryWall,
    SoilPressureOlder,          // static and dynamic pressure of the older codes, 148 x 117 mm
    SoilPressureMononobe,       // the same with Kh = 0.24 SDs, 149 x 117 mm
    SoilPressureUniform,        // uniform dynamic beside triangular static pressure, 148 x 78 mm
    SoilPressureUniformStatic,  // uniform dynamic beside uniform static pressure, 148 x 78 mm
};

// The drawing at 10 pixels a millimetre (about 50 x 12 mm and 25 x 24 mm).
QImage MakeLoadPicture(LoadPicture kind);

// The sketch of the beam properties table (picture number 20 of the graphic
// page file; LineY moves 20 mm down outside the text file) or of the masonry
// wall table (a picture of the page, placed at 17 mm); both at 30 mm on the
// printer.
void PlaceBeamPropertiesPicture(bool masonry);

// The pressure sketch of the horizontal loads on panels at (17, LineY): a
// page picture in the graphic page file. The older codes' drawing, else the
// Mononobe-Okabe one, else (later codes) the uniform dynamic pressure; the
// graphic page file shows that with a uniform static pressure when
// `uniformStatic` is set, the printer never. LineY moves 120 mm below the
// first two, 80 mm below the others, outside the text file.
void PlaceSoilPressurePicture(bool older, bool mononobe, bool uniformStatic);

// Places the sketch with its top left corner at (x, y) mm; y does not move.
void PlaceLoadPicture(LoadPicture kind, double x, double y);

}  // namespace dralip::slab_beam
