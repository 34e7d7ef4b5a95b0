#include "virmon/toolwindows/copy_cursors.h"

#include <QPainter>
#include <QPolygon>

#include "platform/gui/controls.h"

namespace virmon {

QImage CopyCursorPicture(int picture) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // The arrow, its tip at (0, 0).
    const QPolygon arrow({QPoint(0, 0), QPoint(0, 15), QPoint(4, 11), QPoint(7, 17), QPoint(9, 16), QPoint(6, 10),
                          QPoint(11, 10)});
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(Qt::black);
    p.drawPolygon(arrow);
    // The member's sign in the lower right.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 160), 2));
    if (picture == 2) {
        p.setBrush(QColor(0, 0, 160));
        p.drawRect(18, 18, 10, 10);
    } else {
        // A beam stepping down from one end to the other; mirrored, from the
        // other end.
        QPolygon beam({QPoint(13, 20), QPoint(20, 20), QPoint(24, 26), QPoint(31, 26)});
        if (picture == 4)
            for (QPoint& q : beam) q.setX(44 - q.x());
        p.drawPolyline(beam);
    }
    return image;
}

void ShowCopyCursor(gui::PictureBox& plan, int picture) {
    plan.SetMouseIcon(CopyCursorPicture(picture), 0, 0);
    plan.SetMousePointer(gui::vbCustom);
}

}  // namespace virmon
