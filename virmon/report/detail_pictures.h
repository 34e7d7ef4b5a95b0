#pragma once
// outpic, the store of the viewer's detail pictures: retrofit walls and
// shear ribs, confinement zones, joint cases, soil pressure diagrams,
// deflection cases, storey drift, help pictures, animation frames and
// small symbols, which the result sheets copy onto their surfaces. Each
// picture is drawn at the first access to it, with its explanatory texts
// written on it in the language chosen at start-up, so that every copy
// carries them; a picture comes out the same whichever pictures were drawn
// before it. Unloading the store drops the drawn pictures; the next access
// to each draws it again.

#include <QImage>

#include <string>
#include <string_view>

namespace virmon {

// The picture `name`(index) of the store ("Picture1", "BMP", "ANkusat",
// "PicPUSH", ...), loaded with its texts. A picture the store does not
// hold is a small blank one.
const QImage& DetailPicture(std::string_view name, int index);

// Whether a picture was asked for since the last unload; unloading the
// store (the form's deactivation).
bool DetailPicturesLoaded();
void UnloadDetailPictures();

// The text writers on the store's work picture: at (x, y) pixels (the
// text's top left corner), in standard colour `colour` below 16, else the
// colour value itself; bold when `bold` is not 0; `size` in points.
// PicYaziC writes in the fixed-pitch report font; PicYaziDik upwards, the
// size its height in pixels.
void PicYazi(double x, double y, int colour, std::string_view text, int bold, double size);
void PicYaziC(double x, double y, int colour, std::string_view text, int bold, double size);

// Writes `text` onto the store's picture `name`(index) with PicYazi (the
// start-up's version note on Picture1(34)).
void WriteOnDetailPicture(std::string_view name, int index, double x, double y, int colour, std::string_view text,
                          int bold, double size);

}  // namespace virmon
