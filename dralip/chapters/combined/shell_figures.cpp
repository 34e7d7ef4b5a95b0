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
    font.setPixelSize(12);
    p.setFont(font);
    const QPen shell(QColor(0, 0, 160), 3), thin(Qt::black, 1), force(QColor(200, 0, 0), 2);
    if (kind == ShellKind::Dome) {
        // Half section of the dome on its two supports: the sphere's centre
        // below the base, the radius to the shell, the plan radius from the
        // left support to the centre line, a force diagram along each half.
        const QPointF c(180, 300);
        p.setPen(shell);
        p.drawArc(QRectF(c.x() - 200, c.y() - 200, 400, 400), 30 * 16, 120 * 16);
        p.setPen(thin);
        p.drawLine(QPointF(7, 200), QPointF(353, 200));
        p.drawLine(QPointF(180, 90), QPointF(180, 200));
        p.drawLine(c, QPointF(280, 127));
        Text(p, 238, 190, "R");
        p.drawLine(QPointF(7, 215), QPointF(180, 215));
        Text(p, 80, 232, "Rxy");
        p.setPen(force);
        p.drawLine(QPointF(30, 175), QPointF(70, 120));
        Text(p, 22, 115, "Nx");
        p.drawLine(QPointF(330, 175), QPointF(290, 120));
        Text(p, 318, 115, "Ny");
        p.setPen(thin);
        Text(p, 290, 30, QStringLiteral("Nx = R·GQ·(1/(1+cos θ) − cos θ)"));
        Text(p, 290, 52, QStringLiteral("Ny = R·GQ/(1+cos θ)"));
    } else if (kind == ShellKind::Cone) {
        p.setPen(shell);
        p.drawLine(QPointF(30, 220), QPointF(180, 60));
        p.drawLine(QPointF(180, 60), QPointF(330, 220));
        p.setPen(thin);
        p.drawLine(QPointF(20, 220), QPointF(340, 220));
        p.drawLine(QPointF(180, 60), QPointF(180, 220));
        Text(p, 186, 150, "H");
        p.drawLine(QPointF(30, 235), QPointF(180, 235));
        Text(p, 90, 252, "Rxy");
        p.setPen(force);
        p.drawLine(QPointF(20, 180), QPointF(90, 110));
        Text(p, 20, 105, "Nx");
        p.drawLine(QPointF(340, 180), QPointF(270, 110));
        Text(p, 320, 105, "Ny");
        p.setPen(thin);
        Text(p, 200, 25, QStringLiteral("Nx = H·GQ/tg²θ"));
        Text(p, 200, 45, QStringLiteral("Ny = H·GQ/(2·sin²θ)"));
    } else {
        // The cross-section of the vault with its radius and the Ny
        // diagram, and the elevation over its length with the Nx diagram.
        p.setPen(shell);
        p.drawArc(QRectF(20, 30, 200, 200), 20 * 16, 140 * 16);
        p.setPen(thin);
        p.drawLine(QPointF(120, 130), QPointF(190, 60));
        Text(p, 160, 110, "R");
        p.drawLine(QPointF(26, 95), QPointF(120, 95));
        Text(p, 60, 112, "Rxy");
        p.setPen(force);
        p.drawArc(QRectF(5, 15, 230, 230), 20 * 16, 140 * 16);
        Text(p, 200, 30, "Ny");
        p.setPen(shell);
        p.drawRect(QRectF(260, 60, 360, 50));
        p.setPen(force);
        QPainterPath path(QPointF(260, 55));
        path.quadTo(QPointF(440, -5), QPointF(620, 55));
        p.drawPath(path);
        Text(p, 430, 40, "Nx");
        p.setPen(thin);
        p.drawLine(QPointF(260, 125), QPointF(620, 125));
        Text(p, 436, 140, "L");
        Text(p, 10, 165, QStringLiteral("Nx = GQ·X·(L−X)·cos θ/R"));
        Text(p, 250, 165, QStringLiteral("Ny = R·GQ·cos θ"));
        Text(p, 420, 165, QStringLiteral("Nxy = GQ·(L−2·X)·sin θ"));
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

// The eighth value of the slab's first line, as the viewer's shell sheets and
// 3D shells read it (the fifteenth is the slab's direction code).
int ShellRiseRatio(int slab) { return slab_beam::Slab(slab).V8; }

}  // namespace dralip::combined
