#pragma once
// An arrow of the report pictures: a line with a filled head at its end.

#include <QPainter>
#include <QPointF>

namespace dralip {

// The head `length` long and `halfWidth` to each side, filled with the
// painter's brush; only the line when the two points coincide.
void PictureArrow(QPainter& p, QPointF from, QPointF to, double length = 8, double halfWidth = 4);

// The same with the head filled in the pen's colour and no outline; the head
// shrinks with an arrow shorter than one unit and vanishes with none.
void FilledPictureArrow(QPainter& p, QPointF from, QPointF to, double length, double halfWidth);

}  // namespace dralip
