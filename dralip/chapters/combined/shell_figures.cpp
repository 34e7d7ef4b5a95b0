#include "dralip/chapters/combined/shell_figures.h"

#include <QPainter>
#include <QPainterPath>

#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "dralip/chapters/slab_beam/slab_fields.h"
#include "platform/print/printer.h"

namespace dralip::combined {

namespace {

constexpr double PixelsPerMm = 519.0 / 138.0;

void Text(QPainter& p, int x, int y, const QString& t) { p.drawText(x, y, t); }

}  // namespace

QImage MakeShellFigure(ShellKind kind) {
    const QSize size = kind == ShellKind::Dome ? QSize(519, 292) : kind == ShellKind::Cone ? QSize(406, 269) : QSize(649, 173);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font("Sans");
    font.setPixelSize(13);
    p.setFont(font);
    const QPen shell(QColor(0, 0, 160), 3), thin(Qt::black, 1), force(QColor(200, 0, 0), 2);
    if (kind == ShellKind::Dome) {
        // Half section of the dome on its two supports, the radius from the
        // centre below the base, the force diagrams and the formulas.
        const QPointF c(170, 250);
        p.setPen(shell);
        p.drawArc(QRectF(c.x() - 150, c.y() - 150 - 60, 300, 300), 30 * 16, 120 * 16);
        p.setPen(thin);
        p.drawLine(QPointF(40, 190), QPointF(300, 190));
        p.drawLine(c, QPointF(c.x() + 110, 105));
        Text(p, 240, 160, "R");
        p.drawLine(QPointF(40, 205), QPointF(170, 205));
        Text(p, 95, 222, "Rxy");
        p.setPen(force);
        p.drawLine(QPointF(50, 170), QPointF(80, 120));
        Text(p, 30, 130, "Nx");
        p.drawLine(QPointF(290, 170), QPointF(260, 120));
        Text(p, 290, 130, "Ny");
        p.setPen(thin);
        Text(p, 330, 60, QStringLiteral("Nx = R·GQ·(1/(1+cos θ) − cos θ)"));
        Text(p, 330, 90, QStringLiteral("Ny = R·GQ/(1+cos θ)"));
    } else if (kind == ShellKind::Cone) {
        p.setPen(shell);
        p.drawLine(QPointF(30, 220), QPointF(180, 60));
        p.drawLine(QPointF(180, 60), QPointF(330, 220));
        p.setPen(thin);
        p.drawLine(QPointF(180, 60), QPointF(180, 220));
        Text(p, 186, 150, "H");
        p.drawLine(QPointF(30, 235), QPointF(180, 235));
        Text(p, 90, 252, "Rxy");
        p.setPen(force);
        p.drawLine(QPointF(20, 180), QPointF(90, 110));
        Text(p, 20, 110, "Nx");
        p.drawLine(QPointF(340, 180), QPointF(270, 110));
        Text(p, 320, 110, "Ny");
        p.setPen(thin);
        Text(p, 200, 30, QStringLiteral("Nx = H·GQ/tg²θ"));
        Text(p, 200, 50, QStringLiteral("Ny = H·GQ/(2·sin²θ)"));
    } else {
        p.setPen(shell);
        p.drawArc(QRectF(20, 30, 200, 200), 20 * 16, 140 * 16);
        p.setPen(thin);
        p.drawLine(QPointF(120, 130), QPointF(190, 60));
        Text(p, 160, 110, "R");
        Text(p, 80, 160, "Rxy");
        p.setPen(shell);
        p.drawRect(QRectF(260, 60, 360, 60));
        p.setPen(force);
        QPainterPath path(QPointF(260, 55));
        path.quadTo(QPointF(440, 0), QPointF(620, 55));
        p.drawPath(path);
        p.setPen(thin);
        Text(p, 430, 140, "L");
        Text(p, 260, 160, QStringLiteral("Nx = GQ·X·(L−X)·cos θ/R   Ny = R·GQ·cos θ   Nxy = GQ·(L−2·X)·sin θ"));
    }
    return image;
}

void PlaceShellFigure(ShellKind kind, double x, int picture) {
    if (Engine.OutputMode == OutputPrinter) {
        const QImage image = MakeShellFigure(kind);
        print::ProgramPrinter().PaintPicture(image, Engine.PageOffsetX + x, Engine.PageOffsetY + Engine.LineY, image.width() / PixelsPerMm,
                                             image.height() / PixelsPerMm);
    } else if (Engine.OutputMode == OutputGraphicFile) {
        PrintLineSegment(x, Engine.LineY, 0, 0, 0, -3, 0, picture);
    }
}

int ShellRiseRatio(int slab) { return slab_beam::Slab(slab).V15; }

}  // namespace dralip::combined
