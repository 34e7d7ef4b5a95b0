#include "dralip/chapters/joints/joint_shear_picture.h"

#include <QFont>
#include <QPainter>

namespace dralip::joints {

QImage JointShearHeadingPicture() {
    // 212 x 52 pixels, about 57 x 15 mm.
    QImage image(212, 52, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(8);
    p.setFont(f);
    p.setPen(QPen(Qt::black, 1));
    // A column between a beam on its left and one on its right.
    p.setBrush(QColor(235, 235, 235));
    p.drawRect(50, 2, 16, 48);
    p.drawRect(8, 16, 42, 18);
    p.drawRect(66, 16, 42, 18);
    p.setPen(QPen(Qt::darkRed, 2));
    p.drawLine(10, 19, 106, 19);
    p.drawLine(10, 31, 106, 31);
    p.setPen(QPen(Qt::black, 1));
    p.drawText(12, 14, QStringLiteral("Asu1"));
    p.drawText(12, 44, QStringLiteral("Asa1"));
    p.drawText(80, 14, QStringLiteral("Asu2"));
    p.drawText(80, 44, QStringLiteral("Asa2"));
    p.drawText(114, 22, QStringLiteral("Ast > Asu1+Asa2"));
    p.drawText(114, 34, QStringLiteral("      Asa1+Asu2"));
    return image;
}

QImage JointBarForcePicture() {
    // 436 x 302 pixels, about 116 x 81 mm.
    QImage image(436, 302, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(12);
    p.setFont(f);
    p.setPen(QPen(Qt::black, 1));
    // The section of depth H with its bottom bars, the design moment.
    p.setBrush(QColor(240, 240, 240));
    p.drawRect(30, 20, 70, 130);
    p.setBrush(Qt::black);
    for (int k = 0; k < 3; ++k) p.drawEllipse(QPointF(45 + 20 * k, 138), 4, 4);
    p.setBrush(Qt::NoBrush);
    p.drawText(8, 90, QStringLiteral("H"));
    p.drawText(48, 14, QStringLiteral("Md"));
    // The strains: εc at the top, εy at the bars, over the depth d.
    p.drawLine(140, 20, 140, 140);
    p.drawLine(140, 20, 170, 20);
    p.drawLine(170, 20, 120, 140);
    p.drawText(172, 24, u"\u03B5c"_qs);
    p.drawText(96, 146, u"\u03B5y"_qs);
    p.drawText(146, 90, QStringLiteral("d"));
    // The stress block 0.85 fc over a, the force C, the lever arm z, T.
    p.drawLine(230, 20, 230, 140);
    p.drawRect(230, 20, 40, 36);
    p.drawText(276, 30, QStringLiteral("0.85 fc"));
    p.drawText(276, 48, QStringLiteral("a , c"));
    p.drawText(236, 74, QStringLiteral("C"));
    p.drawLine(250, 60, 250, 134);
    p.drawText(256, 100, u"z \u2245 0.8 H"_qs);
    p.drawText(236, 150, QStringLiteral("T = As fy ,  T = -C"));
    // The rules.
    p.drawText(20, 182, QStringLiteral("Me = |R\u00B7Meq| + |Mez|  ,  z \u2245 0.8 H"));
    p.drawText(20, 204, QStringLiteral("Mdu = Mg + Mq + Me  ,  Mda = Mg - Me"));
    p.drawText(20, 226, QStringLiteral("T = Md/z = Md/(0.8 H)  ,  fy = T/As \u2264 fyk"));
    p.drawRect(16, 244, 330, 28);
    p.drawText(24, 263, QStringLiteral("Ve = 1.25 (fy1\u00B7As1 + fy2\u00B7As2) - Vkol"));
    return image;
}

QImage StrongColumnHeadingPicture() {
    // 180 x 52 pixels, about 47 x 14 mm: the columns above and below a joint
    // and the beams on its two sides, with the rule the table checks. The
    // ground is clear and the sketch keeps 6 mm free on its left, so the end
    // of a long heading stays readable under it.
    QImage image(180, 52, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(8);
    p.setFont(f);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(235, 235, 235));
    const int x0 = 24;
    p.drawRect(x0 + 26, 2, 14, 20);
    p.drawRect(x0 + 26, 30, 14, 20);
    p.drawRect(x0, 20, 26, 12);
    p.drawRect(x0 + 40, 20, 26, 12);
    p.setBrush(Qt::NoBrush);
    p.drawText(x0 + 43, 10, QStringLiteral("Mrc1"));
    p.drawText(x0 + 43, 50, QStringLiteral("Mrc2"));
    p.drawText(x0, 16, QStringLiteral("Mrb1"));
    p.drawText(x0 + 46, 18, QStringLiteral("Mrb2"));
    p.drawText(x0 + 72, 24, u"Mrc1+Mrc2 \u2265"_qs);
    p.drawText(x0 + 72, 36, QStringLiteral("1.2 (Mrb1+Mrb2)"));
    return image;
}

}  // namespace dralip::joints
