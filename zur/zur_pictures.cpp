/*
 * Paints three small images from fixed coordinates, with no image files. Each function fills its
 * whole image first, since a new QImage holds undefined pixels, then paints from back to front so
 * that later shapes cover earlier ones. PutLetter sets single pixels for the diskette's lettering,
 * and DrawSheet paints one woven sheet for the fabric picture.
 */
#include "zur/zur_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace zur {

namespace {

// Letters of a 3 x 5 pixel alphabet, rows from the top, '#' set.
constexpr const char* kLetterS[5] = {"###", "#..", "###", "..#", "###"};
constexpr const char* kLetterA[5] = {".#.", "#.#", "###", "#.#", "#.#"};
constexpr const char* kLetterV[5] = {"#.#", "#.#", "#.#", "#.#", ".#."};
constexpr const char* kLetterE[5] = {"###", "#..", "##.", "#..", "###"};

// Only '#' cells are set, so the background stays visible between the strokes. The caller keeps
// the 3 x 5 cell inside the image.
void PutLetter(QImage& img, int x, int y, const char* const rows[5], QRgb colour) {
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 3; ++c) {
            if (rows[r][c] == '#') img.setPixel(x + c, y + r, colour);
        }
    }
}

// A fabric sheet: the outline filled, with the weave drawn as two sets of
// threads parallel to its edges.
void DrawSheet(QPainter& p, const QPolygonF& outline, const QColor& fill, const QColor& thread,
               const QColor& edge) {
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    // The clip holds fill and threads inside the outline. It is undone by restore before the edge
    // is drawn, or the outer half of the edge line would be cut off.
    p.save();
    p.setClipPath(path);
    p.fillPath(path, fill);
    p.setPen(QPen(thread, 1));
    const QPointF a = outline[0];
    const QPointF along = outline[1] - outline[0];
    // The outline needs four corners in order around the sheet: corner 1 gives one thread
    // direction, corner 3 the other.
    const QPointF across = outline[3] - outline[0];
    // Gives 15 threads each way, at 1/16 to 15/16 of the edges; the edges themselves are drawn
    // last.
    const int n = 16;
    for (int i = 1; i < n; ++i) {
        const double t = static_cast<double>(i) / n;
        p.drawLine(a + across * t, a + across * t + along);
        p.drawLine(a + along * t, a + along * t + across);
    }
    p.restore();
    p.setPen(QPen(edge, 1));
    // Without this a brush set on the painter would fill over the weave.
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(outline);
}

}  // namespace

QImage SaveDiskettePicture() {
    QImage img(20, 20, QImage::Format_RGB32);
    // This is the mask colour. Antialiasing stays off, as blended edge pixels would no longer
    // match it.
    img.fill(qRgb(0xC0, 0xC0, 0xC0));
    QPainter p(&img);
    const QColor navy(0x20, 0x38, 0x80);
    // Body with the cut corner.
    const QPolygon body({QPoint(1, 2), QPoint(15, 2), QPoint(18, 5), QPoint(18, 18), QPoint(1, 18)});
    p.setPen(QColor(0x10, 0x1C, 0x40));
    p.setBrush(navy);
    p.drawPolygon(body);
    // Metal shutter with its slot.
    p.fillRect(QRect(5, 3, 8, 5), QColor(0xD8, 0xD8, 0xD8));
    p.fillRect(QRect(9, 4, 2, 3), navy);
    // Label.
    p.fillRect(QRect(2, 11, 16, 7), Qt::white);
    // Ended before the pixels are set directly and before a second painter opens on the same
    // image, as Qt allows one active painter per device.
    p.end();
    const QRgb ink = qRgb(0x20, 0x38, 0x80);
    // Letters step by 4 pixels, 3 wide plus a gap: the last covers columns 15 to 17, the right end
    // of the label.
    PutLetter(img, 3, 12, kLetterS, ink);
    PutLetter(img, 7, 12, kLetterA, ink);
    PutLetter(img, 11, 12, kLetterV, ink);
    PutLetter(img, 15, 12, kLetterE, ink);
    // The arrow into the diskette, top right.
    QPainter a(&img);
    const QColor orange(0xFF, 0x80, 0x00);
    a.fillRect(QRect(15, 0, 2, 5), orange);
    a.setPen(orange);
    a.setBrush(orange);
    a.drawPolygon(QPolygon({QPoint(13, 5), QPoint(18, 5), QPoint(16, 8), QPoint(15, 8)}));
    return img;
}

QImage FibreSheetsPicture() {
    QImage img(110, 83, QImage::Format_RGB32);
    img.fill(qRgb(0xF4, 0xF4, 0xF4));
    QPainter p(&img);
    // Smooths the slanted sheet edges and threads.
    p.setRenderHint(QPainter::Antialiasing, true);
    DrawSheet(p, QPolygonF({QPointF(6, 8), QPointF(62, 3), QPointF(70, 56), QPointF(12, 63)}), QColor(0x22, 0x22, 0x22),
              QColor(0x55, 0x55, 0x55), QColor(0x00, 0x00, 0x00));
    DrawSheet(p, QPolygonF({QPointF(26, 16), QPointF(84, 12), QPointF(90, 68), QPointF(32, 73)}),
              QColor(0xF0, 0xC8, 0x20), QColor(0xC8, 0x9A, 0x10), QColor(0x90, 0x70, 0x00));
    DrawSheet(p, QPolygonF({QPointF(48, 24), QPointF(104, 23), QPointF(106, 79), QPointF(50, 80)}),
              QColor(0xFC, 0xFC, 0xFC), QColor(0xC8, 0xC8, 0xC8), QColor(0x80, 0x80, 0x80));
    return img;
}

QImage ZurProgramIcon() {
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    auto square = [&p](int x, int y, const QColor& fill, const QColor& edge) {
        p.setPen(edge);
        p.setBrush(fill);
        // With a one-pixel pen drawRect covers 9 x 9 pixels, so the last square, starting at 7,
        // ends exactly at column and row 15.
        p.drawRect(x, y, 8, 8);
    };
    square(1, 1, QColor(0x22, 0x22, 0x22), Qt::black);
    square(4, 4, QColor(0xF0, 0xC8, 0x20), QColor(0x90, 0x70, 0x00));
    square(7, 7, Qt::white, QColor(0x60, 0x60, 0x60));
    return img;
}

}  // namespace zur
