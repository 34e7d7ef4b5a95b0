#pragma once
// The explanatory drawings of the hanger-bar and coupling-beam chapters,
// drawn at the report's picture scale (about 3.75 pixels per mm), and their
// placing on the page: the printer draws it, the graphic page file takes it
// as a picture item, the text file leaves it out.

#include <QImage>

namespace dralip::wall_effect {

// The carrying beam with its stirrups, the carried beam framing into it,
// the zone of hanger stirrups b + h long and the end reactions V = V1 + V2
// (589 x 315 pixels, about 157 x 84 mm).
QImage HangerRebarPicture();

// A coupling beam of clear span Ln between two wall piers with its two
// crossing bands of diagonal bars, Asd = Vd / (2 fyd sin γ), and the section
// of a diagonal bar group with its ties (696 x 320 pixels, printed 160 mm
// wide so that it stays inside the page).
QImage CouplingBeamPicture();

// The section of a hollow-core prestressed panel with its six oval voids
// and strands under the cast-in-place topping (211 x 73 pixels).
QImage PrecastPanelPicture();

// A wall of thickness Bi meeting a slab over the contact depth Dj, the
// shear Vs carried along the contact, the bars Asb crossing it and Asa
// along it; a beam framing into a wall with its continuing bars Asa, its
// bent bars Asb and Asb = As - Asd(Md) (768 x 260 pixels).
QImage WallDiaphragmPicture();

// Screen pixels per millimetre of a picture placed at its own size: 1440
// twips per inch over 15 twips per pixel.
inline constexpr double kScreenPixelsPerMm = 1440.0 / 15.0 / 25.4;

// The picture `draw` makes with its top left corner at (x, y) mm of the
// page, w x h mm: drawn on the printer, a picture item of the graphic page
// file, nothing in the text file. The line position does not move.
void PlacePictureAt(QImage (*draw)(), double x, double y, double w, double h);

// The picture `draw` makes, at x = 30 mm, y = the line position, at the
// given size (mm); the line position does not move. The text file takes no
// picture, so nothing is drawn for it.
void PlaceChapterPicture(QImage (*draw)(), double widthMm, double heightMm);

}  // namespace dralip::wall_effect
