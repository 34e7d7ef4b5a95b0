#pragma once
// The two explanatory figures of the risky-building check, as pictures
// 42 mm high at 96 pixels per inch: the framed infill wall with its diagonal
// Rd, its openings Ab and its areas, beside the wall effect table; the joint
// of a column with its beams and the moments Mp, Mc, Mr, beside the column
// seismic shear note and the balanced-capacity tables. Their labels are
// drawn with strokes of their own, so the pictures never depend on the
// fonts of the machine.

#include <QImage>

namespace risk {

const QImage& WallEffectFigure();
const QImage& ColumnShearFigure();

// Puts a figure on the page at x (mm) and the current line: painted on the
// printer, recorded as the next picture of the page file, nothing in the
// text file; the line then advances by 42 mm.
void PlaceRiskFigure(const QImage& figure, double x);

}  // namespace risk
