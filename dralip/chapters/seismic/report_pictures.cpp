/*
 * Paints small fixed-size pictures for the report with QPainter and returns them as QImage values.
 * A picture starts as a white 32-bit canvas, gets its shapes at hand-set pixel coordinates, and
 * shares no state with the others. Since y grows downward, frame heights are subtracted from a
 * base line, and arrows come from PictureArrow, which draws with the painter passed to it.
 */
#include "dralip/chapters/seismic/report_pictures.h"

#include <QPainter>
#include <QPolygonF>

#include "dralip/engine/picture_arrow.h"

namespace dralip::seismic {

QImage MakeDriftPicture() {
    QImage image(573, 167, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::black);
    // The frame swayed by its storey forces.
    const double base = 150, h = 40;
    for (int i = 0; i < 3; ++i) {
        // The foot offset of a storey is the top offset of the one below, so the columns join up.
        // For i = 2 the left column runs from (52, 70) to (58, 30).
        const double s0 = 6.0 * i, s1 = 6.0 * (i + 1);
        p.drawLine(QPointF(40 + s0, base - h * i), QPointF(40 + s1, base - h * (i + 1)));
        p.drawLine(QPointF(140 + s0, base - h * i), QPointF(140 + s1, base - h * (i + 1)));
        p.drawLine(QPointF(40 + s1, base - h * (i + 1)), QPointF(140 + s1, base - h * (i + 1)));
        PictureArrow(p, QPointF(5 + s1, base - h * (i + 1)), QPointF(36 + s1, base - h * (i + 1)));
    }
    p.drawLine(QPointF(25, base), QPointF(160, base));
    // One storey with its two displacements and the drift between them.
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    // The dashed line at x = 240 is the undisplaced position from which both displacement arrows
    // start. The column foot at 255 gives 15 pixels, its head at 285 gives 45, and the drift arrow
    // spans the 30 between them.
    p.drawLine(QPointF(240, 40), QPointF(240, 140));
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(255, 140), QPointF(285, 40));
    p.drawLine(QPointF(235, 140), QPointF(300, 140));
    p.drawLine(QPointF(265, 40), QPointF(320, 40));
    p.setPen(QPen(Qt::black, 1));
    p.setFont(QFont("DejaVu Sans", 11));
    PictureArrow(p, QPointF(240, 150), QPointF(255, 150));
    p.drawText(QPointF(258, 162), "d(i-1)");
    PictureArrow(p, QPointF(240, 28), QPointF(285, 28));
    p.drawText(QPointF(290, 24), "d(i)");
    PictureArrow(p, QPointF(255, 60), QPointF(285, 60));
    p.drawText(QPointF(325, 64), QString(QChar(0x0394)) + "i = d(i) - d(i-1)");
    p.drawText(QPointF(325, 100), "hi");
    // The plan with the two extreme drifts.
    p.setPen(QPen(Qt::black, 2));
    // drawRect and drawPolygon fill with the current brush, so the black one left from the arrows
    // would turn the plan into a solid block. It is set again below for the last arrow.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(460, 40, 90, 90));
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    // The corners move by unequal amounts, so the plan turns as well as shifts: the right ones go
    // 12 and 16 pixels sideways, the left ones 6 and 2.
    p.drawPolygon(QPolygonF({QPointF(466, 46), QPointF(562, 36), QPointF(566, 126), QPointF(462, 136)}));
    p.setBrush(Qt::black);
    p.setPen(QPen(Qt::black, 1));
    PictureArrow(p, QPointF(440, 85), QPointF(455, 85));
    p.drawText(QPointF(405, 160), QString(QChar(0x03B7)) + "bi = " + QChar(0x0394) + "max / " + QChar(0x0394) + "ort");
    return image;
}

// No brush is set, so the shapes stay outlines and do not cover one another.
QImage MakeNonStructuralPicture() {
    QImage image(240, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    // Walls, floors and roof.
    p.drawRect(QRectF(20, 60, 200, 130));
    p.drawLine(QPointF(20, 125), QPointF(220, 125));
    p.drawPolygon(QPolygonF({QPointF(10, 60), QPointF(120, 10), QPointF(230, 60)}));
    // Chimney, boiler, radiators, suspended ceiling and a tank.
    p.drawRect(QRectF(170, 15, 16, 35));
    p.drawRect(QRectF(35, 85, 22, 34));
    for (int k = 0; k < 2; ++k) p.drawRect(QRectF(90 + 60 * k, 160, 36, 22));
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(QPointF(20, 137), QPointF(220, 137));
    p.setPen(QPen(Qt::black, 2));
    p.drawEllipse(QRectF(130, 80, 40, 30));
    return image;
}

QImage MakePushoverPicture() {
    QImage image(74, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::black);
    // The storeys lean further the higher they stand.
    const double base = 70, h = 19;
    for (int k = 0; k < 3; ++k) {
        const double s0 = 3.0 * k, s1 = 3.0 * (k + 1), top = base - h * (k + 1);
        p.drawLine(QPointF(16 + s0, top + h), QPointF(16 + s1, top));
        p.drawLine(QPointF(46 + s0, top + h), QPointF(46 + s1, top));
        p.drawLine(QPointF(16 + s1, top), QPointF(46 + s1, top));
    }
    p.drawLine(QPointF(6, base), QPointF(62, base));
    // The push at the roof and the roof displacement.
    p.setPen(QPen(QColor(255, 0, 0), 1.5));
    p.setBrush(QColor(255, 0, 0));
    // The roof line lies at y = 70 - 57 = 13, and the arrow stops 7 pixels short of the left
    // column head at x = 25.
    PictureArrow(p, QPointF(2, base - 3 * h), QPointF(18, base - 3 * h), 5, 2.5);
    p.setPen(QPen(QColor(0, 0, 255), 1));
    p.setBrush(QColor(0, 0, 255));
    // This arrow starts above the foot of the right column at x = 46 and ends about above its head
    // at 55, so its length shows the sway.
    PictureArrow(p, QPointF(46, base - 3 * h - 6), QPointF(56, base - 3 * h - 6), 4, 2);
    p.setFont(QFont("DejaVu Sans", 8));
    p.drawText(QPointF(60, base - 3 * h - 3), "d");
    return image;
}

}  // namespace dralip::seismic
