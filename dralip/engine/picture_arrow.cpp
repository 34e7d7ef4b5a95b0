#include "dralip/engine/picture_arrow.h"

#include <QPolygonF>
#include <cmath>

namespace dralip {

void PictureArrow(QPainter& p, QPointF from, QPointF to, double length, double halfWidth) {
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    if (len == 0) return;
    const QPointF u = d / len, n(-u.y(), u.x());
    p.drawPolygon(QPolygonF({to, to - length * u + halfWidth * n, to - length * u - halfWidth * n}));
}

}  // namespace dralip
