#pragma once
// outpic, the store of the viewer's detail pictures: retrofit walls and
// shear ribs, confinement zones, joint cases, soil pressure diagrams,
// deflection cases, storey drift, help pictures, animation frames and
// small symbols, which the result sheets copy onto their surfaces. The
// store is filled on the first access to any of its pictures; the load
// writes the explanatory texts onto the pictures in the language chosen
// at start-up, so that every copy carries them. Unloading it drops the
// written pictures; the next access loads them again.

#include <QImage>

#include <string>
#include <string_view>

namespace virmon {

// The picture `name`(index) of the store ("Picture1", "BMP", "ANkusat",
// "PicPUSH", ...), loaded with its texts. A picture the store does not
// hold is a small blank one.
const QImage& DetailPicture(std::string_view name, int index);

// Whether the store is loaded; unloading it (the form's deactivation).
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
