/*
 * Paints the chapter's heading on a fixed 642 × 136 pixel canvas, the column sketch on the left
 * and the rules on the right. Positions are absolute pixels, so canvas, font size and coordinates
 * have to change together. The `aci` flag switches only the strength line, the language flag only
 * the short-column remark behind it.
 */
#include "dralip/chapters/joints/column_shear_picture.h"

#include <QFont>
#include <QPainter>

#include "common/helpers/language_state.h"

namespace dralip::joints {

QImage ColumnShearHeadingPicture(bool aci) {
    // About 170 x 36 mm at the report's picture scale.
    QImage image(642, 136, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the background must be filled before painting.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(14);
    p.setFont(f);
    const bool english = common::Language.EnglishFlag != 0;
    // The column between the beams of its two joints.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(225, 225, 225));
    p.drawRect(20, 8, 120, 18);
    p.drawRect(20, 110, 120, 18);
    p.setBrush(QColor(245, 245, 245));
    p.drawRect(68, 26, 24, 84);
    // The end moments and the shear.
    p.setPen(QPen(Qt::darkBlue, 2));
    // Qt counts angles in sixteenths of a degree, counter-clockwise: 180 * 16 from 0 is the upper
    // half, the next call the lower.
    p.drawArc(54, 20, 52, 24, 0, 180 * 16);
    p.drawArc(54, 92, 52, 24, 180 * 16, 180 * 16);
    p.drawText(112, 42, QStringLiteral("Mu"));
    p.drawText(112, 104, QStringLiteral("Ma"));
    p.setPen(QPen(Qt::darkRed, 2));
    p.drawLine(100, 60, 130, 60);
    p.drawLine(130, 60, 124, 56);
    p.drawLine(130, 60, 124, 64);
    p.drawText(134, 66, QStringLiteral("Ve"));
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(40, 26, 40, 110);
    p.drawText(8, 72, QStringLiteral("Ln"));
    // The rules.
    p.drawText(190, 28, u"Mu = max(\u03B1t\u00B7Mp, Mc/1.4) ,  Ma = max(\u03B1a\u00B7Mp, Mc/1.4)"_qs);
    p.drawText(190, 54, u"\u03A3Mc < 1.2\u00B7Mp  \u21D2  Mu = Ma = Mc/1.4"_qs);
    p.drawText(190, 80, u"Ve = (Ma + Mu) / Ln"_qs);
    const QString strength = aci ? u"\u03C6\u00B7Vn \u2265 Ve"_qs : u"Vr \u2265 Ve"_qs;
    p.drawText(190, 106, strength + (english ? u"   (short column: Mu = Ma = Mc, Ln = h)"_qs : u"   (kısa kolon: Mu = Ma = Mc, Ln = h)"_qs));
    return image;
}

}  // namespace dralip::joints
