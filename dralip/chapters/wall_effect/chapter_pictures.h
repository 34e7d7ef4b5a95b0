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

// The picture `draw` makes, at x = 30 mm, y = the line position, at the
// given size (mm); the line position does not move. The text file takes no
// picture, so nothing is drawn for it.
void PlaceChapterPicture(QImage (*draw)(), double widthMm, double heightMm);

}  // namespace dralip::wall_effect
