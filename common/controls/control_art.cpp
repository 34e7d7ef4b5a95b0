#include "common/controls/control_art.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace common {

namespace {

QRgb Mix(QRgb a, QRgb b, double t) {
    auto m = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return qRgb(m(qRed(a), qRed(b)), m(qGreen(a), qGreen(b)), m(qBlue(a), qBlue(b)));
}

// A plate with rounded corners shaded from light (top) to `base` (bottom).
QImage Plate(int w, int h, QRgb base, QRgb edge) {
    QImage img(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
    img.fill(qRgb(0xF0, 0xF0, 0xF0));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int y = 0; y < h; ++y) {
        p.setPen(QColor(Mix(qRgb(255, 255, 255), base, 0.45 + 0.55 * y / std::max(1, h - 1))));
        p.drawLine(0, y, w - 1, y);
    }
    p.setPen(QColor(edge));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(0, 0, w - 1, h - 1, 3, 3);
    return img;
}

QRgb ByLook(int look, QRgb normal, QRgb hover, QRgb pressed) {
    return look == 2 ? hover : (look == 3 ? pressed : normal);
}

}  // namespace

QImage CloseButtonArt(int w, int h, int look) {
    const QRgb base = ByLook(look, qRgb(0xC0, 0x60, 0x58), qRgb(0xE8, 0x30, 0x28), qRgb(0x80, 0x18, 0x14));
    QImage img = Plate(w, h, base, qRgb(0x70, 0x20, 0x20));
    QPainter p(&img);
    p.setPen(QPen(QColor(255, 255, 255), 2));
    const int cx = w / 2;
    const int cy = h / 2;
    p.drawLine(cx - 4, cy - 4, cx + 4, cy + 4);
    p.drawLine(cx - 4, cy + 4, cx + 4, cy - 4);
    return img;
}

QImage OkButtonArt(int w, int h, int look) {
    const QRgb base = ByLook(look, qRgb(0x70, 0x98, 0xA0), qRgb(0x28, 0x88, 0xF0), qRgb(0x18, 0x24, 0x50));
    QImage img = Plate(w, h, base, qRgb(0x30, 0x40, 0x60));
    QPainter p(&img);
    p.setPen(QPen(QColor(255, 255, 255), 2));
    p.drawLine(5, h / 2, 8, h / 2 + 3);
    p.drawLine(8, h / 2 + 3, 13, h / 2 - 4);
    QFont f("DejaVu Sans");
    f.setPixelSize(std::max(8, h / 2));
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(15, 0, w - 16, h), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Ok"));
    return img;
}

QImage MaxButtonArt(int w, int h, int look) {
    const QRgb base = ByLook(look, qRgb(0x70, 0x98, 0xA0), qRgb(0x28, 0x88, 0xF0), qRgb(0x18, 0x24, 0x50));
    QImage img = Plate(w, h, base, qRgb(0x30, 0x40, 0x60));
    QPainter p(&img);
    p.setPen(QColor(255, 255, 255));
    const QRect r(w / 2 - 5, h / 2 - 4, 10, 8);
    p.drawRect(r);
    p.drawLine(r.left(), r.top() + 1, r.right(), r.top() + 1);
    return img;
}

QImage FindButtonArt(int w, int h, int look) {
    const QRgb base = ByLook(look, qRgb(0x70, 0x98, 0xA0), qRgb(0x28, 0x88, 0xF0), qRgb(0x18, 0x24, 0x50));
    QImage img = Plate(w, h, base, qRgb(0x30, 0x40, 0x60));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(255, 255, 255), 2));
    p.drawEllipse(QPointF(w / 2.0 - 2, h / 2.0 - 2), 4, 4);
    p.drawLine(QPointF(w / 2.0 + 1, h / 2.0 + 1), QPointF(w / 2.0 + 5, h / 2.0 + 5));
    return img;
}

QImage LockArt(bool locked) {
    QImage img(21, 19, QImage::Format_RGB32);
    img.fill(qRgb(0x78, 0xAA, 0xEB));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor metal = locked ? QColor(0xF0, 0xC0, 0x40) : QColor(0xE8, 0xE8, 0xE8);
    p.setPen(QPen(metal, 2));
    if (locked) {
        p.drawArc(QRectF(6, 2, 9, 10), 0, 180 * 16);
    } else {
        p.drawArc(QRectF(10, 1, 9, 10), 0, 180 * 16);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(metal);
    p.drawRect(QRectF(5, 8, 11, 9));
    return img;
}

QImage LogoPlateArt() {
    QImage img(73, 29, QImage::Format_RGB32);
    for (int y = 0; y < 29; ++y)
        for (int x = 0; x < 73; ++x)
            img.setPixel(x, y, Mix(qRgb(0x5A, 0x8C, 0xD8), qRgb(0x1C, 0x3C, 0x8C), y / 28.0));
    QPainter p(&img);
    p.setPen(QColor(0xA8, 0xC8, 0xF8));
    p.drawLine(0, 0, 72, 0);
    p.drawLine(0, 0, 0, 28);
    p.setPen(QColor(0x10, 0x20, 0x50));
    p.drawLine(0, 28, 72, 28);
    p.drawLine(72, 0, 72, 28);
    // The emblem: three bars of a building section.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 210));
    for (int k = 0; k < 3; ++k) p.drawRect(QRectF(14 + 16 * k, 7 + 3 * (2 - k), 10, 15 - 3 * (2 - k)));
    return img;
}

QImage CaptionSkinArt(int style) {
    switch (style) {
        case 0: return ShadedStrip(74, 29, qRgb(0x6C, 0x8C, 0xB4), qRgb(0x6C, 0x8C, 0xB4));
        case 1: {
            QImage img(208, 29, QImage::Format_RGB32);
            for (int x = 0; x < 208; ++x)
                for (int y = 0; y < 29; ++y)
                    img.setPixel(x, y, Mix(qRgb(0x38, 0x48, 0x70), qRgb(0xF4, 0xF6, 0xFA), x / 207.0));
            for (int x = 0; x < 208; ++x) {
                img.setPixel(x, 0, qRgb(0x20, 0x28, 0x40));
                img.setPixel(x, 28, qRgb(0x20, 0x28, 0x40));
            }
            return img;
        }
        case 2: {
            QImage img = ShadedStrip(19, 29, qRgb(0x90, 0xB8, 0xF0), qRgb(0x30, 0x60, 0xB8));
            return img;
        }
        case 3: return ShadedStrip(77, 29, qRgb(0xFC, 0xFC, 0xFF), qRgb(0xC8, 0xC4, 0xDC));
        case 4: {
            QImage img = ShadedStrip(78, 29, qRgb(0x40, 0x70, 0xC0), qRgb(0x40, 0x70, 0xC0));
            for (int y = 9; y < 16; ++y)
                for (int x = 0; x < 78; ++x) img.setPixel(x, y, qRgb(0x68, 0x98, 0xE0));
            return img;
        }
        default: return {};
    }
}

QImage ShadedStrip(int width, int height, QRgb top, QRgb bottom) {
    QImage img(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        const QRgb c = Mix(top, bottom, img.height() == 1 ? 0.0 : static_cast<double>(y) / (img.height() - 1));
        for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, c);
    }
    return img;
}

}  // namespace common
