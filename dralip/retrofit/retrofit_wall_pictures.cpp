#include "dralip/retrofit/retrofit_wall_pictures.h"

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QString>

#include <string_view>

namespace dralip::retrofit {

namespace {

constexpr int Dpm = 3780;  // 96 dots per inch, in dots per metre

// The pictures' texts are written as UTF-16 (the narrow literals of the
// program are code-page text).
QString Text(std::u16string_view s) { return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size())); }

QImage Blank(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(Dpm);
    image.setDotsPerMeterY(Dpm);
    return image;
}

// Ribs 10 cm deep at 25 cm spacing on the existing member's face, the rods
// through them, the forces Ve, Vb and Vr and the rod's anchorage of 15
// diameters (one centimetre drawn as 4 pixels).
QImage DrawRodRibDetail(bool english) {
    QImage image = Blank(229, 351);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(QFont("DejaVu Sans", 7));
    const QPen line(Qt::black, 1.5);
    p.setPen(line);
    // The existing member (left) and the new wall (right), face at x = 95.
    p.fillRect(QRect(10, 30, 85, 290), QColor(215, 215, 215));
    p.drawRect(QRect(10, 30, 85, 290));
    p.drawText(14, 22, english ? Text(u"existing member") : Text(u"mevcut eleman"));
    p.drawText(120, 22, english ? Text(u"new wall") : Text(u"yeni perde"));
    // Ribs: 10 cm deep (40 px) into the existing member, 25 cm (100 px) apart.
    for (int i = 0; i < 3; ++i) {
        const int y = 60 + 100 * i;
        p.fillRect(QRect(55, y, 40, 40), Qt::white);
        p.drawRect(QRect(55, y, 40, 40));
        // The rod through the rib: 15 diameters into the member, into the wall.
        p.setPen(QPen(QColor(200, 0, 0), 3));
        p.drawLine(20, y + 20, 200, y + 20);
        p.setPen(line);
    }
    // The forces: Ve on the wall, Vb on a rib, Vr on a rod.
    const auto arrow = [&](int x, int y1, int y2, const QString& name) {
        p.drawLine(x, y1, x, y2);
        const int s = y2 > y1 ? -6 : 6;
        p.drawLine(x, y2, x - 4, y2 + s);
        p.drawLine(x, y2, x + 4, y2 + s);
        p.drawText(x + 6, (y1 + y2) / 2, name);
    };
    arrow(150, 40, 110, Text(u"Ve"));
    arrow(100, 160, 200, Text(u"Vb"));
    arrow(180, 250, 290, Text(u"Vr"));
    p.drawLine(20, 330, 95, 330);
    p.drawText(20, 345, english ? Text(u"anchorage 15 ø") : Text(u"ankraj 15 ø"));
    p.drawText(112, 345, english ? Text(u"ribs 10 cm / 25 cm") : Text(u"dişler 10 cm / 25 cm"));
    return image;
}

// A retrofit wall between two existing columns and beams: ribs on the beams
// below and above (heights under and over 50 cm), 10 cm of expansive
// concrete under the upper beam, rods along all four edges, and the note
// that ribs go onto the existing columns that act as the wall's end zones.
QImage DrawRetrofitPanel(bool english) {
    QImage image = Blank(423, 468);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(QFont("DejaVu Sans", 7));
    const QColor existing(205, 205, 205), wall(240, 235, 200);
    const QPen line(Qt::black, 1.5);
    p.setPen(line);
    p.fillRect(QRect(20, 40, 50, 340), existing);   // columns
    p.fillRect(QRect(353, 40, 50, 340), existing);
    p.fillRect(QRect(20, 40, 383, 40), existing);   // upper beam
    p.fillRect(QRect(20, 340, 383, 40), existing);  // lower beam
    p.drawRect(QRect(20, 40, 383, 340));
    p.fillRect(QRect(70, 80, 283, 260), wall);      // the new wall
    p.drawRect(QRect(70, 80, 283, 260));
    p.fillRect(QRect(70, 80, 283, 12), QColor(170, 200, 230));  // expansive concrete
    p.drawText(80, 105, english ? Text(u"10 cm expansive concrete") : Text(u"10 cm genleşen beton"));
    p.drawText(150, 215, english ? Text(u"NEW SHEAR WALL") : Text(u"YENİ PERDE"));
    // Rods along the four edges.
    p.setPen(QPen(QColor(200, 0, 0), 2));
    for (int x = 90; x <= 340; x += 25) {
        p.drawLine(x, 70, x, 100);
        p.drawLine(x, 325, x, 355);
    }
    for (int y = 110; y <= 320; y += 25) {
        p.drawLine(55, y, 90, y);
        p.drawLine(333, y, 368, y);
    }
    p.setPen(line);
    p.drawText(20, 30, english ? Text(u"existing beam: ribs (h < 50 cm and h > 50 cm)") : Text(u"mevcut kiriş: dişler (h < 50 cm ve h > 50 cm)"));
    p.drawText(20, 400, english ? Text(u"existing beam") : Text(u"mevcut kiriş"));
    p.drawText(20, 430, english ? Text(u"Ribs go onto the existing columns,") : Text(u"Dişler, perdenin uç bölgesi olan"));
    p.drawText(20, 445, english ? Text(u"which serve as the wall's end zones.") : Text(u"mevcut kolonlara açılır."));
    return image;
}

}  // namespace

const QImage& RodRibDetailPicture(bool english) {
    static const QImage tr = DrawRodRibDetail(false), en = DrawRodRibDetail(true);
    return english ? en : tr;
}

const QImage& RetrofitPanelPicture(bool english) {
    static const QImage tr = DrawRetrofitPanel(false), en = DrawRetrofitPanel(true);
    return english ? en : tr;
}

}  // namespace dralip::retrofit
