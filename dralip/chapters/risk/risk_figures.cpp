#include "dralip/chapters/risk/risk_figures.h"

#include <initializer_list>
#include <string_view>
#include <vector>

#include <QPainter>
#include <QPen>
#include <QPointF>

#include "dralip/chapters/risk/risk_lines.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "platform/print/printer.h"

namespace risk {

namespace {

constexpr int Dpm = 3780;  // 96 pixels per inch, in pixels per metre
constexpr int FigureHeight = 159;  // 42 mm at 96 pixels per inch
constexpr double FigureAdvance = 42;

using Stroke = std::vector<QPointF>;

// The letters of the labels on a grid 4 wide and 6 high (descenders to 8).
std::vector<Stroke> Glyph(char c) {
    switch (c) {
        case 'A': return {{{0, 6}, {2, 0}, {4, 6}}, {{1, 3}, {3, 3}}};
        case 'B': return {{{0, 6}, {0, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {0, 3}}, {{3, 3}, {4, 4}, {4, 5}, {3, 6}, {0, 6}}};
        case 'H': return {{{0, 0}, {0, 6}}, {{4, 0}, {4, 6}}, {{0, 3}, {4, 3}}};
        case 'L': return {{{0, 0}, {0, 6}, {4, 6}}};
        case 'M': return {{{0, 6}, {0, 0}, {2, 3}, {4, 0}, {4, 6}}};
        case 'R': return {{{0, 6}, {0, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {0, 3}}, {{2, 3}, {4, 6}}};
        case 'b': return {{{0, 0}, {0, 6}, {3, 6}, {4, 5}, {4, 3}, {3, 2}, {0, 2}}};
        case 'c': return {{{4, 2}, {1, 2}, {0, 3}, {0, 5}, {1, 6}, {4, 6}}};
        case 'd': return {{{4, 0}, {4, 6}, {1, 6}, {0, 5}, {0, 3}, {1, 2}, {4, 2}}};
        case 'k': return {{{0, 0}, {0, 6}}, {{0, 4.5}, {4, 2}}, {{1.5, 3.6}, {4, 6}}};
        case 'n': return {{{0, 2}, {0, 6}}, {{0, 3}, {1, 2}, {3, 2}, {4, 3}, {4, 6}}};
        case 'p': return {{{0, 8}, {0, 2}, {3, 2}, {4, 3}, {4, 5}, {3, 6}, {0, 6}}};
        case 'r': return {{{0, 2}, {0, 6}}, {{0, 3}, {1, 2}, {4, 2}}};
        case 'w': return {{{0, 2}, {1, 6}, {2, 3}, {3, 6}, {4, 2}}};
        case '=': return {{{0, 2.5}, {4, 2.5}}, {{0, 4.5}, {4, 4.5}}};
        case '.': return {{{1.5, 3.5}, {2.5, 3.5}, {2.5, 4.5}, {1.5, 4.5}, {1.5, 3.5}}};
        default: return {};
    }
}

// A label whose letters' top left corner is at (x, y), 2 pixels a unit.
void Label(QPainter& p, double x, double y, std::string_view text) {
    constexpr double unit = 2;
    for (char c : text) {
        for (const Stroke& s : Glyph(c)) {
            for (std::size_t i = 1; i < s.size(); ++i)
                p.drawLine(QPointF(x + unit * s[i - 1].x(), y + unit * s[i - 1].y()), QPointF(x + unit * s[i].x(), y + unit * s[i].y()));
        }
        x += 6 * unit;
    }
}

QImage Blank(int width) {
    QImage image(width, FigureHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(Dpm);
    image.setDotsPerMeterY(Dpm);
    return image;
}

// Columns at both sides, the beam above and the floor: the infill wall
// between them with a window, its diagonal Rd, its length L and height H,
// and the areas the table works with.
QImage DrawWallEffectFigure() {
    QImage image = Blank(378);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QPen line(Qt::black, 1);
    p.setPen(line);
    const QColor concrete(200, 200, 200);
    // Frame: columns 14 px wide, beam 16 px deep, from x 20 to 230.
    p.fillRect(QRect(20, 12, 14, 124), concrete);
    p.fillRect(QRect(216, 12, 14, 124), concrete);
    p.fillRect(QRect(20, 12, 210, 16), concrete);
    p.drawRect(QRect(20, 12, 14, 124));
    p.drawRect(QRect(216, 12, 14, 124));
    p.drawRect(QRect(20, 12, 210, 16));
    p.drawLine(10, 136, 240, 136);
    // The wall and its window.
    p.setBrush(QBrush(QColor(236, 222, 200)));
    p.drawRect(QRect(34, 28, 182, 108));
    p.setBrush(QBrush(Qt::white));
    p.drawRect(QRect(150, 84, 46, 38));
    p.setBrush(Qt::NoBrush);
    Label(p, 161, 96, "Ab");
    // The diagonal.
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(34, 136, 216, 28);
    p.setPen(line);
    Label(p, 88, 72, "Rd");
    // Dimensions: L under the wall, H beside it.
    p.drawLine(34, 142, 216, 142);
    p.drawLine(34, 138, 34, 146);
    p.drawLine(216, 138, 216, 146);
    Label(p, 122, 144, "L");
    p.drawLine(240, 28, 240, 136);
    p.drawLine(235, 28, 245, 28);
    p.drawLine(235, 136, 245, 136);
    Label(p, 246, 76, "H");
    // The areas.
    Label(p, 266, 40, "Aw=L.H");
    Label(p, 266, 62, "Akn=L.B");
    return image;
}

// A joint: the column through it, the beams from both sides, and the moments
// that meet there: the beams' Mp, the columns' Mc and the column end's Mr.
QImage DrawColumnShearFigure() {
    QImage image = Blank(340);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QPen line(Qt::black, 1);
    p.setPen(line);
    const QColor concrete(200, 200, 200);
    // The column from top to bottom and the beams at mid-height.
    p.fillRect(QRect(150, 8, 24, 143), concrete);
    p.drawRect(QRect(150, 8, 24, 143));
    p.fillRect(QRect(20, 66, 130, 26), concrete);
    p.fillRect(QRect(174, 66, 130, 26), concrete);
    p.drawRect(QRect(20, 66, 130, 26));
    p.drawRect(QRect(174, 66, 130, 26));
    // Moment arcs at the joint faces, with their names.
    const auto arc = [&](int cx, int cy, int startDeg) { p.drawArc(QRect(cx - 14, cy - 14, 28, 28), startDeg * 16, 120 * 16); };
    arc(136, 79, 120);
    arc(188, 79, -60);
    arc(162, 52, 30);
    arc(162, 106, 210);
    Label(p, 88, 44, "Mp");
    Label(p, 214, 44, "Mp");
    Label(p, 186, 16, "Mc");
    Label(p, 186, 128, "Mc");
    Label(p, 110, 128, "Mr");
    return image;
}

}  // namespace

const QImage& WallEffectFigure() {
    static const QImage image = DrawWallEffectFigure();
    return image;
}

const QImage& ColumnShearFigure() {
    static const QImage image = DrawColumnShearFigure();
    return image;
}

void PlaceRiskFigure(const QImage& figure, double x) {
    using dralip::Engine;
    if (Engine.OutputMode == dralip::OutputPrinter) {
        print::ProgramPrinter().PaintPicture(figure, Engine.PageOffsetX + x, Engine.PageOffsetY + Engine.LineY);
    } else if (Engine.OutputMode == dralip::OutputGraphicFile) {
        dralip::Pages.PicturesLoaded += 1;
        dralip::LoadPictureSlot(dralip::Pages.PicturesLoaded);
        dralip::Pages.GifPicture[static_cast<std::size_t>(dralip::Pages.PicturesLoaded)] = figure;
        dralip::PrintLineSegment(x, Engine.LineY, 0, 0, 0, -3, 0, dralip::Pages.PicturesLoaded + 101);
    }
    Engine.LineY += FigureAdvance;
}

}  // namespace risk
