/*
 * Draws the explanatory earth pressure figures into an image and places them at the current print
 * line. PlacePanelSoilFigure chooses the kind from the output mode, the seismic code and the
 * option bits; MakeSoilFigure prepares the canvas, font and painter and hands them to one of two
 * drawing routines. These work in fixed pixel coordinates, so a figure is schematic and takes no
 * project dimension. Pen, brush and font of the one painter are shared by all steps, so each step
 * sets or resets what the next relies on. Only PlacePanelSoilFigure touches print state: it moves
 * LineY down after placing.
 */
#include "dralip/chapters/combined/panel_soil_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <cmath>

#include "dralip/engine/page_picture.h"
#include "dralip/engine/picture_arrow.h"
#include "dralip/engine/print_state.h"
#include "model/settings/design_option_flags.h"

namespace dralip::combined {

namespace {

void Arrow(QPainter& p, QPointF from, QPointF to) { FilledPictureArrow(p, from, to, 14, 6); }

// A dimension line from a to b (vertical when a.x == b.x) with its text.
void Dimension(QPainter& p, QPointF a, QPointF b, const QString& text) {
    // The caller's pen is put back at the end, so a dimension can be drawn between two steps of a
    // figure without changing its line style.
    const QPen keep = p.pen();
    p.setPen(QPen(Qt::black, 1));
    // Two arrows from the midpoint outwards give one line with a head at each end.
    Arrow(p, (a + b) / 2, a);
    Arrow(p, (a + b) / 2, b);
    const QPointF m = (a + b) / 2;
    // The exact comparison works because callers pass the same x for both ends. The text box of a
    // vertical line ends 10 pixels left of it: for x = 250 it runs from 160 to 240, right aligned.
    if (a.x() == b.x()) p.drawText(QRectF(m.x() - 90, m.y() - 14, 80, 28), Qt::AlignRight | Qt::AlignVCenter, text);
    else p.drawText(QRectF(m.x() - 60, m.y() - 32, 120, 28), Qt::AlignHCenter | Qt::AlignBottom, text);
    p.setPen(keep);
}

// The ground hatch along the soil surface from x0 to x1 at y.
void Ground(QPainter& p, double x0, double x1, double y) {
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(x0, y), QPointF(x1, y));
    p.setPen(QPen(Qt::black, 1));
    // Each stroke runs 20 pixels to the left and down, so the first one passes x0: from x0 = 330
    // it goes from 340 to 320. Both figures therefore draw the ground before the wall, whose fill
    // covers that end.
    for (double x = x0 + 10; x < x1; x += 30) p.drawLine(QPointF(x, y), QPointF(x - 20, y + 20));
}

// The large figure: storey stack, panel pressures, section, moments and the
// formulas of the Mononobe-Okabe method.
void MononobeFigure(QPainter& p, bool sds) {
    const QColor wall(190, 190, 190), statics(255, 255, 180), seismic(255, 210, 210);
    // The storey stack: the basement wall, three floors and the soil surface.
    const double xw = 300, tw = 30, ySoil = 140, yTop = 430, yBottom = 740, yBase = 1050;
    Ground(p, xw + tw, 900, ySoil);
    p.setPen(QPen(Qt::black, 2));
    // The fill comes before the outline, otherwise it would cover the inner half of the border.
    // The wall starts at y = 60, 80 pixels above the soil surface.
    p.fillRect(QRectF(xw, 60, tw, yBase - 60), wall);
    p.drawRect(QRectF(xw, 60, tw, yBase - 60));
    for (const double y : {60.0, yTop, yBottom, yBase}) p.drawLine(QPointF(100, y), QPointF(xw + tw, y));
    // The panel in work, between two floors.
    p.setPen(QPen(Qt::blue, 4));
    p.drawLine(QPointF(xw + tw / 2, yTop), QPointF(xw + tw / 2, yBottom));
    p.setPen(QPen(Qt::black, 1));
    Dimension(p, QPointF(250, ySoil), QPointF(250, yTop), "z");
    Dimension(p, QPointF(160, ySoil), QPointF(160, yBase), "Hb");
    Dimension(p, QPointF(250, yTop), QPointF(250, yBottom), "H");
    // The static pressure on the panel: a trapezoid from q1 to q2.
    QPolygonF trapezoid{{xw + tw, yTop}, {xw + tw + 90, yTop}, {xw + tw + 180, yBottom}, {xw + tw, yBottom}};
    p.setBrush(statics);
    p.setPen(QPen(Qt::black, 2));
    p.drawPolygon(trapezoid);
    // Without this reset the section rectangle and the moment path further down would be filled as
    // well, since they are drawn with the painter's current brush.
    p.setBrush(Qt::NoBrush);
    p.drawText(QRectF(xw + tw + 95, yTop - 30, 80, 28), Qt::AlignLeft, "q1");
    p.drawText(QRectF(xw + tw + 185, yBottom - 30, 80, 28), Qt::AlignLeft, "q2");
    for (double y = yTop + 40; y < yBottom; y += 60) {
        // Width of the trapezoid at height y, so that the arrow starts on its sloping side: at y =
        // 470 it is 90 + 90 * 40 / 310, about 102 pixels. It must follow the corners of the
        // trapezoid if they change.
        const double w = 90 + 90 * (y - yTop) / (yBottom - yTop);
        Arrow(p, QPointF(xw + tw + w, y), QPointF(xw + tw + 4, y));
    }
    // The seismic pressure: a triangle over the soil height, largest at the top.
    QPolygonF pressure{{620, ySoil}, {800, ySoil}, {620, yBase}};
    p.setBrush(seismic);
    p.setPen(QPen(Qt::red, 2, Qt::DashLine));
    // The triangle spans the whole height Hb, not just the panel. It starts at x = 620, clear of
    // the static trapezoid, which ends at 510.
    p.drawPolygon(pressure);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1));
    p.drawText(QRectF(640, ySoil + 40, 200, 28), Qt::AlignLeft, QString::fromUtf16(u"\u0394Pae"));
    p.drawText(QRectF(xw + tw + 20, ySoil + 20, 260, 28), Qt::AlignLeft, QString::fromUtf16(u"Ka\u00b7(\u03b3\u00b7z+q)"));
    // The section of the panel with its axial load and bars.
    const double sx = 960, sy = 120;
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(QRectF(sx, sy + 60, 300, 60));
    p.setBrush(Qt::black);
    // Seven bars, from x = 980 to 1220; the next step, 1260, is the right edge of the section and
    // is excluded by the comparison.
    for (double x = sx + 20; x < sx + 300; x += 40) p.drawEllipse(QPointF(x, sy + 75), 4, 4);
    p.setBrush(Qt::NoBrush);
    Arrow(p, QPointF(sx + 150, sy), QPointF(sx + 150, sy + 56));
    p.drawText(QRectF(sx + 160, sy - 4, 100, 28), Qt::AlignLeft, "Nd");
    p.drawText(QRectF(sx + 310, sy + 60, 100, 28), Qt::AlignLeft, "As");
    p.drawText(QRectF(sx + 120, sy + 124, 100, 28), Qt::AlignHCenter, "t");
    // The moment line of the panel: end moments M1, M2 and the span moment Ms.
    const double mx = 1100;
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(mx, yTop), QPointF(mx, yBottom));
    QPainterPath moments;
    // End moments lie left of the axis and the span moment right of it. The curve does not reach
    // its control points at mx + 160: halfway it is (-90 + 480 + 480 - 120) / 8, about 94 pixels
    // right of the axis, which leaves room for "Ms" at mx + 110.
    moments.moveTo(mx, yTop);
    moments.lineTo(mx - 90, yTop);
    moments.cubicTo(mx + 160, yTop + 110, mx + 160, yBottom - 110, mx - 120, yBottom);
    moments.lineTo(mx, yBottom);
    p.setPen(QPen(Qt::blue, 2));
    p.drawPath(moments);
    p.setPen(QPen(Qt::black, 1));
    p.drawText(QRectF(mx - 180, yTop - 30, 90, 28), Qt::AlignRight, "M1");
    p.drawText(QRectF(mx + 110, (yTop + yBottom) / 2 - 14, 90, 28), Qt::AlignLeft, "Ms");
    p.drawText(QRectF(mx - 210, yBottom - 30, 90, 28), Qt::AlignRight, "M2");
    // The formulas of the method.
    QFont font = p.font();
    // The larger font is not set back because the formulas are the last thing drawn.
    font.setPixelSize(28);
    p.setFont(font);
    const double fx = 680, fy = 800;
    const QString lines[] = {
        sds ? QString::fromUtf16(u"Kh = 0.24\u00b7SDS        \u03b8 = arctan(Kh)") : QString::fromUtf16(u"Ch = 0.3\u00b7(I+1)\u00b7A0        \u03b8 = arctan(Ch)"),
        QString::fromUtf16(u"Kae = cos\u00b2(\u03c6\u2212\u03b8) / (cos\u00b2\u03b8\u00b7(1+\u221a(sin\u03c6\u00b7sin(\u03c6\u2212\u03b8)/cos\u03b8))\u00b2)"),
        QString::fromUtf16(u"Ka = cos\u00b2\u03c6 / (1+sin\u03c6)\u00b2        \u0394Kad = Kae \u2212 Ka"),
        QString::fromUtf16(u"\u0394Pae = \u0394Kad\u00b7\u03b3\u00b7Hb"),
    };
    // The point form of drawText takes the baseline, here at y = 840, 910, 980 and 1050. By y =
    // 840 the seismic triangle has narrowed to x = 662, so text from 680 stays clear of it. The
    // bound 4 must match the array.
    for (int i = 0; i < 4; ++i) p.drawText(QPointF(fx, fy + 70 * i + 40), lines[i]);
}

// The small figure: a static pressure (triangle, or a uniform block with its
// coefficient) and the uniform seismic block beside it.
void UniformFigure(QPainter& p, bool uniformStatics, const char* coefficient) {
    const QColor wall(190, 190, 190), statics(255, 255, 180), seismic(255, 210, 210);
    const double xw = 200, tw = 40, y0 = 60, y1 = 660;
    Ground(p, xw + tw, 1100, y0);
    p.setPen(QPen(Qt::black, 2));
    p.fillRect(QRectF(xw, y0 - 20, tw, y1 - y0 + 20), wall);
    p.drawRect(QRectF(xw, y0 - 20, tw, y1 - y0 + 20));
    p.drawLine(QPointF(60, y1), QPointF(xw + tw, y1));
    Dimension(p, QPointF(130, y0), QPointF(130, y1), "Hb");
    const double x0 = xw + tw;
    const QPolygonF triangle{{x0, y0}, {x0, y1}, {x0 + 300, y1}};
    const QPolygonF block{{x0, y0}, {x0 + 220, y0}, {x0 + 220, y1}, {x0, y1}};
    p.setBrush(statics);
    // Both polygons share the wall face x0, so either one fits the wall and the arrows below; the
    // label and the arrow widths must use the same choice.
    p.drawPolygon(uniformStatics ? block : triangle);
    p.setBrush(Qt::NoBrush);
    const QString staticText = uniformStatics ? QString::fromLatin1(coefficient) + QString::fromUtf16(u"\u00b7\u03b3\u00b7Hb") : QString::fromUtf16(u"Ka\u00b7\u03b3\u00b7Hb");
    p.drawText(QRectF(x0 + 20, y1 - 60, 400, 30), Qt::AlignLeft, staticText);
    for (double y = y0 + 60; y < y1; y += 90) {
        // The triangle's width grows from 0 to 300 over the height: at y = 120 it is 300 * 60 /
        // 600 = 30. The test for more than 20 keeps out arrows too short to draw near the tip, as
        // they end 4 pixels from the wall.
        const double w = uniformStatics ? 220 : 300 * (y - y0) / (y1 - y0);
        if (w > 20) Arrow(p, QPointF(x0 + w, y), QPointF(x0 + 4, y));
    }
    // The uniform seismic block beside it.
    const double xs = 760;
    p.setBrush(seismic);
    p.setPen(QPen(Qt::red, 2, Qt::DashLine));
    p.drawRect(QRectF(xs, y0, 200, y1 - y0));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1));
    for (double y = y0 + 60; y < y1; y += 90) Arrow(p, QPointF(xs + 200, y), QPointF(xs + 4, y));
    p.drawText(QRectF(xs + 220, (y0 + y1) / 2 - 15, 280, 30), Qt::AlignLeft, QString::fromUtf16(u"0.4\u00b7SDS\u00b7\u03b3\u00b7Hb"));
}

}  // namespace

QImage MakeSoilFigure(SoilFigure kind, const char* coefficient) {
    const bool large = kind == SoilFigure::Mononobe || kind == SoilFigure::MononobeSds;
    // The sizes are ten times the millimetres given in PlacePanelSoilFigure (1490 x 1170 for 149 x
    // 117); change both together or the picture is distorted.
    QImage image(large ? QSize(1490, 1170) : QSize(1480, 780), QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it has to be filled before drawing.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font("DejaVu Sans");
    // A pixel size, unlike a point size, keeps the text in proportion to the fixed coordinates
    // whatever the image resolution.
    font.setPixelSize(26);
    p.setFont(font);
    if (large) MononobeFigure(p, kind == SoilFigure::MononobeSds);
    else UniformFigure(p, kind == SoilFigure::UniformBoth, coefficient);
    return image;
}

void PlacePanelSoilFigure(int seismicCode, int soilOptionBits, int soilPressureMode) {
    // This return also skips the move of LineY, so in the text file the following lines close up.
    if (Engine.OutputMode != OutputPrinter && Engine.OutputMode != OutputGraphicFile) return;
    // Codes up to 5 get the Mononobe figure whatever the options say. With code 6 the SDS option
    // gives MononobeSds, and without it the small figure.
    const bool recent = seismicCode > 5, sds = model::DynamicSoilPressureBySds(soilOptionBits);
    SoilFigure kind = !recent ? SoilFigure::Mononobe : sds ? SoilFigure::MononobeSds : SoilFigure::UniformSeismic;
    // The uniform static pressure is drawn in the graphic page file only.
    if (Engine.OutputMode == OutputGraphicFile && kind == SoilFigure::UniformSeismic && model::UniformStaticSoilPicture(soilOptionBits)) kind = SoilFigure::UniformBoth;
    const bool large = kind == SoilFigure::Mononobe || kind == SoilFigure::MononobeSds;
    // The coefficient is passed for each kind but drawn for UniformBoth only. Any mode other than
    // 1 gives 0.3.
    PlacePagePicture(MakeSoilFigure(kind, soilPressureMode == 1 ? "0.2" : "0.3"), 17, 0, large ? 149.0 : 148.0, large ? 117.0 : 78.0);
    // Leaves 3 mm free below a large figure and 2 mm below a small one.
    Engine.LineY += large ? 120 : 80;
}

}  // namespace dralip::combined
