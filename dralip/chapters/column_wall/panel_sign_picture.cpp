#include "dralip/chapters/column_wall/panel_sign_picture.h"

#include <cmath>

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "common/helpers/language_state.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/picture_arrow.h"
#include "dralip/engine/print_state.h"
#include "platform/print/printer.h"

namespace dralip::column_wall {

namespace {

// The graphic page file's reader holds the picture under this number.
constexpr int SignPictureNumber = 7;
// Drawn at its own size: 256 x 178 pixels at 96 pixels per inch.
constexpr double WidthMm = 256 * 25.4 / 96, HeightMm = 178 * 25.4 / 96;

void Arrow(QPainter& p, QPointF from, QPointF to) { FilledPictureArrow(p, from, to, 6, 3); }

// A moment: three quarters of a circle round (cx, cy) ending in an arrow.
void Moment(QPainter& p, double cx, double cy, double r, bool clockwise) {
    const QRectF box(cx - r, cy - r, 2 * r, 2 * r);
    const int start = clockwise ? 135 * 16 : 45 * 16, span = clockwise ? -270 * 16 : 270 * 16;
    p.drawArc(box, start, span);
    const double end = (start + span) / 16.0 * 3.14159265358979 / 180;
    const QPointF tip(cx + r * std::cos(end), cy - r * std::sin(end));
    const QPointF along = clockwise ? QPointF(std::sin(end), std::cos(end)) : QPointF(-std::sin(end), -std::cos(end));
    Arrow(p, tip - 4 * along, tip);
}

}  // namespace

QImage PanelSignPicture(bool english) {
    QImage image(256, 178, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(10);
    p.setFont(f);

    // The panel between its two shaded edge columns.
    const QRectF panel(62, 40, 132, 96);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(48, 34, 14, 108));
    p.drawRect(QRectF(194, 34, 14, 108));
    p.setBrush(QColor(236, 240, 246));
    p.drawRect(panel);
    p.setBrush(Qt::NoBrush);
    // The dash-dot axes of the edge columns and of the panel.
    p.setPen(QPen(QColor(200, 0, 0), 1, Qt::DashDotLine));
    p.drawLine(QPointF(55, 22), QPointF(55, 154));
    p.drawLine(QPointF(201, 22), QPointF(201, 154));
    p.drawLine(QPointF(128, 28), QPointF(128, 148));

    // The joints: I, Io, J along the top, K, Jo, L along the bottom.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::black);
    for (const QPointF& j : {QPointF(55, 40), QPointF(128, 40), QPointF(201, 40), QPointF(55, 136), QPointF(128, 136), QPointF(201, 136)})
        p.drawEllipse(j, 2.5, 2.5);
    p.setBrush(Qt::NoBrush);
    p.drawText(QPointF(40, 32), QStringLiteral("I"));
    p.drawText(QPointF(131, 36), QStringLiteral("Io"));
    p.drawText(QPointF(211, 32), QStringLiteral("J"));
    p.drawText(QPointF(38, 152), QStringLiteral("K"));
    p.drawText(QPointF(131, 150), QStringLiteral("Jo"));
    p.drawText(QPointF(211, 152), QStringLiteral("L"));

    // The forces and moments of the top and bottom edges and the axial force.
    p.setPen(QPen(QColor(0, 0, 180), 1.5));
    Arrow(p, QPointF(84, 18), QPointF(150, 18));
    p.drawText(QPointF(152, 22), QStringLiteral("Tu"));
    Moment(p, 100, 56, 9, true);
    p.drawText(QPointF(112, 60), QStringLiteral("Mu"));
    Arrow(p, QPointF(150, 164), QPointF(84, 164));
    p.drawText(QPointF(64, 168), QStringLiteral("Ta"));
    Moment(p, 100, 118, 9, false);
    p.drawText(QPointF(112, 122), QStringLiteral("Ma"));
    Arrow(p, QPointF(160, 64), QPointF(160, 108));
    p.drawText(QPointF(164, 92), QStringLiteral("Nz"));

    // The forces and moments of the left and right edges.
    p.setPen(QPen(QColor(0, 120, 0), 1.5));
    Arrow(p, QPointF(30, 112), QPointF(30, 64));
    Arrow(p, QPointF(226, 64), QPointF(226, 112));
    Moment(p, 20, 132, 8, true);
    Moment(p, 236, 44, 8, false);
    p.setPen(QPen(Qt::black, 1));
    p.drawText(QPointF(4, 90), english ? QStringLiteral("Tlft") : QStringLiteral("Tsol"));
    p.drawText(QPointF(2, 160), english ? QStringLiteral("Mlft") : QStringLiteral("Msol"));
    p.drawText(QPointF(230, 90), english ? QStringLiteral("Trgt") : QStringLiteral("Tsag"));
    p.drawText(QPointF(222, 24), english ? QStringLiteral("Mrgt") : QStringLiteral("Msag"));
    return image;
}

void PlacePanelSignPicture(double x, double y) {
    if (Engine.OutputMode == OutputPrinter)
        print::ProgramPrinter().PaintPicture(PanelSignPicture(common::Language.EnglishFlag != 0), Engine.PageOffsetX + x, Engine.PageOffsetY + y, WidthMm,
                                             HeightMm);
    else if (Engine.OutputMode == OutputGraphicFile)
        PrintLineSegment(x, y, 0, 0, 0, -3, 0, SignPictureNumber);
}

}  // namespace dralip::column_wall
