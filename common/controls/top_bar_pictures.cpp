/*
 * Paints the tab bar's images in code and hands out one shared, read-only set of them. Bands, tab
 * pieces and caption buttons start as a vertical gradient and get their edges or marks drawn over
 * it, while the icons and the pointer start out transparent. MakeArt calls the small painters with
 * the sizes and colours of each slot, and TopBarArt keeps its single result for the rest of the
 * run.
 */
#include "common/controls/top_bar_pictures.h"

#include <QPainter>

#include "common/controls/control_art.h"

namespace common {

namespace {

// A picture whose rows run from `top` to `bottom` colour.
QImage VerticalGradient(int w, int h, QColor top, QColor bottom) { return ShadedStrip(w, h, top.rgb(), bottom.rgb()); }

// A band style: a light edge in the first rows, then the body gradient.
QImage BandPicture(int w, int h, QColor edge, QColor top, QColor bottom) {
    QImage img = VerticalGradient(w, h, top, bottom);
    // The edge rows overwrite the gradient, so they must come after it; the picture needs at least
    // two rows.
    for (int x = 0; x < w; ++x) {
        img.setPixel(x, 0, edge.darker(140).rgb());
        img.setPixel(x, 1, edge.rgb());
    }
    return img;
}

// A tab piece: a rounded top edge on a vertical gradient.
QImage TabPiece(int w, QColor top, QColor bottom, int edge) {
    QImage img = VerticalGradient(w, 25, top, bottom);
    QPainter p(&img);
    p.setPen(QColor(0x8C, 0x8C, 0x8C));
    p.drawLine(0, 0, w - 1, 0);
    // A negative edge closes the left side, a positive one the right side, and 0 leaves both open
    // so that a middle piece joins its ends without a line.
    if (edge < 0) p.drawLine(0, 0, 0, 24);
    if (edge > 0) p.drawLine(w - 1, 0, w - 1, 24);
    return img;
}

// k indexes the six colours directly and must stay within 0..5.
QImage Icon(int k) {
    static const QColor colours[6] = {QColor(0, 0, 0),         QColor(0x2E, 0x7D, 0x32),
                                      QColor(0xC6, 0x28, 0x28), QColor(0x15, 0x65, 0xC0),
                                      QColor(0x6D, 0x4C, 0x41), QColor(0xF9, 0xA8, 0x25)};
    QImage img(20, 20, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setPen(colours[k].darker(150));
    p.setBrush(colours[k]);
    p.drawRect(2, 4, 15, 12);
    p.setPen(Qt::white);
    p.drawLine(5, 12, 8, 8);
    p.drawLine(8, 8, 11, 11);
    p.drawLine(11, 11, 14, 7);
    return img;
}

// A title-bar button: a framed square with a cross (close) or a bar (minimise).
QImage CaptionButton(bool close, int state) {
    // State 1 is normal, 2 hover, and any other value gets the pressed colour.
    const QColor face = state == 1 ? QColor(0x2B, 0x4F, 0x8A) : (state == 2 ? QColor(0x3F, 0x6F, 0xC0)
                                                                            : QColor(0x1C, 0x36, 0x66));
    QImage img = VerticalGradient(27, 21, face.lighter(130), face);
    QPainter p(&img);
    p.setPen(QColor(0x10, 0x20, 0x40));
    // A one-pixel outline reaches one pixel past the given size, so 26 x 20 frames the full 27 x
    // 21 image.
    p.drawRect(0, 0, 26, 20);
    p.setPen(QPen(Qt::white, 2));
    if (close) {
        p.drawLine(9, 6, 17, 14);
        p.drawLine(17, 6, 9, 14);
    } else {
        p.drawLine(9, 14, 17, 14);
    }
    return img;
}

TopBarPictures MakeArt() {
    TopBarPictures a;
    a.TitleStrip = VerticalGradient(104, 30, QColor(0x2C, 0x4A, 0x7C), QColor(0x0E, 0x1E, 0x3C));
    // The strip changes only from row to row, so stretching it from 104 to 149 pixels leaves the
    // gradient as it was. The logo is its own image, and the marks below don't reach TitleStrip.
    a.Logo = a.TitleStrip.copy(0, 0, 104, 30).scaled(149, 30);
    {
        QPainter p(&a.Logo);
        p.setPen(QColor(0xF0, 0xC0, 0x40));
        p.setBrush(QColor(0xF0, 0xC0, 0x40));
        p.drawRect(4, 4, 14, 9);
        p.setBrush(QColor(0x9A, 0xC8, 0xFF));
        p.setPen(QColor(0x9A, 0xC8, 0xFF));
        p.drawRect(4, 15, 14, 3);
    }
    // Widths match BandRegionWidths and each height is at least BandRegionHeight, so the region
    // lies within its picture.
    a.Band[0] = BandPicture(100, 83, QColor(0x7C, 0x98, 0xC8), QColor(0x3A, 0x5A, 0x8E), QColor(0x14, 0x28, 0x4E));
    a.Band[1] = BandPicture(61, 70, QColor(0x8C, 0x96, 0xA0), QColor(0x4A, 0x55, 0x60), QColor(0x20, 0x28, 0x30));
    a.Band[2] = BandPicture(136, 84, QColor(0xFF, 0xFF, 0xFF), QColor(0xEC, 0xEE, 0xF2), QColor(0xC4, 0xC8, 0xD0));
    a.Band[3] = BandPicture(102, 70, QColor(0xFF, 0xFF, 0xFF), QColor(0xD8, 0xE8, 0xFA), QColor(0xA8, 0xC8, 0xEC));
    a.Band[4] = BandPicture(150, 70, QColor(0xFF, 0xFF, 0xFF), QColor(0xF4, 0xEC, 0xDC), QColor(0xD8, 0xC8, 0xA8));
    a.TabN = TabPiece(78, QColor(0xF8, 0xF8, 0xF8), QColor(0xD0, 0xD0, 0xD0), 0);
    a.TabL = TabPiece(5, QColor(0xF8, 0xF8, 0xF8), QColor(0xD0, 0xD0, 0xD0), -1);
    a.TabR = TabPiece(5, QColor(0xF8, 0xF8, 0xF8), QColor(0xD0, 0xD0, 0xD0), 1);
    a.TabNover = TabPiece(78, QColor(0xFF, 0xFF, 0xFF), QColor(0xB8, 0xD8, 0xF8), 0);
    a.TabLover = TabPiece(5, QColor(0xFF, 0xFF, 0xFF), QColor(0xB8, 0xD8, 0xF8), -1);
    a.TabRover = TabPiece(5, QColor(0xFF, 0xFF, 0xFF), QColor(0xB8, 0xD8, 0xF8), 1);
    // Slots are numbered from 1 here and in the button arrays below; slot 0 stays a null image.
    for (int k = 1; k <= 5; ++k) a.TabIcons[k] = Icon(k);
    for (int s = 1; s <= 3; ++s) {
        a.CloseButton[s] = CaptionButton(true, s);
        a.MinButton[s] = CaptionButton(false, s);
    }
    a.Pointer = QImage(16, 16, QImage::Format_ARGB32);
    a.Pointer.fill(Qt::transparent);
    {
        QPainter p(&a.Pointer);
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        const QPoint arrow[3] = {QPoint(1, 1), QPoint(1, 13), QPoint(10, 9)};
        p.drawPolygon(arrow, 3);
    }
    return a;
}

}  // namespace

// The static is built by the first call only, and the reference stays valid until the program's
// statics are destroyed.
const TopBarPictures& TopBarArt() {
    static const TopBarPictures art = MakeArt();
    return art;
}

}  // namespace common
