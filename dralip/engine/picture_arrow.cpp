/*
 * Draws arrows as a shaft and a triangular head whose tip is the end point; one form uses the
 * painter's pen and brush for the head, the other fills it with the pen colour.
 */
#include "dralip/engine/picture_arrow.h"

#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace dralip {

void PictureArrow(QPainter& p, QPointF from, QPointF to, double length, double halfWidth) {
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    // Without a length there is no direction to divide by, so no head is drawn.
    if (len == 0) return;
    const QPointF u = d / len, n(-u.y(), u.x());
    p.drawPolygon(QPolygonF({to, to - length * u + halfWidth * n, to - length * u - halfWidth * n}));
}

void FilledPictureArrow(QPainter& p, QPointF from, QPointF to, double length, double halfWidth) {
    p.drawLine(from, to);
    // Dividing by at least 1 avoids a division by zero and shrinks the head of very short arrows:
    // a shaft of 0.5 gets a head of half size.
    const QPointF d = (to - from) / std::max(1.0, std::hypot(to.x() - from.x(), to.y() - from.y()));
    const QPointF n(-d.y(), d.x());
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(to - d * length + n * halfWidth);
    head.lineTo(to - d * length - n * halfWidth);
    head.closeSubpath();
    p.fillPath(head, p.pen().color());
}

}  // namespace dralip
