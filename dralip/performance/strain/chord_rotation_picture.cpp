/*
 * Draws the chord rotation figure in memory and puts it on a fresh report page. The drawing uses
 * fixed pixel positions and depends on no project data, so each call gives the same image. The
 * page function starts the page, then hands the image to the printer or stores it in a numbered
 * picture slot of the graphic pages, according to the output mode. Both ways move the shared line
 * position on by the same amount.
 */
#include "dralip/performance/strain/chord_rotation_picture.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "platform/print/printer.h"

namespace dralip::strain {

QImage ChordRotationPicture() {
    QImage image(752, 172, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the background must be filled before drawing.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    QFont f(QStringLiteral("DejaVu Sans"));
    // A pixel size keeps the text independent of the screen resolution, so it stays in place
    // beside the lines.
    f.setPixelSize(12);
    p.setFont(f);
    // The member between joints i and j: the undeformed axis, the deformed
    // line with its end tangents and the chord.
    p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    p.drawLine(30, 130, 250, 130);
    p.setPen(QPen(Qt::black, 2));
    QPainterPath member;
    member.moveTo(30, 130);
    // The first control point sends the curve off 20 down over 70; the red tangent drawn below, 25
    // over 80, nearly matches it, so move them together.
    member.cubicTo(100, 150, 180, 40, 250, 60);
    p.drawPath(member);
    p.setPen(QPen(Qt::blue, 1));
    p.drawLine(30, 130, 250, 60);  // the chord
    p.setPen(QPen(Qt::red, 1));
    p.drawLine(30, 130, 110, 155);  // the end tangent at i
    p.setPen(QPen(Qt::black, 1));
    p.drawEllipse(QPoint(30, 130), 4, 4);
    p.drawEllipse(QPoint(250, 60), 4, 4);
    p.drawText(18, 150, QStringLiteral("i"));
    p.drawText(256, 56, QStringLiteral("j"));
    p.drawLine(262, 60, 262, 130);  // the drift
    p.drawText(268, 100, u"\u0394"_qs);
    p.drawText(120, 165, QStringLiteral("Lc"));
    p.drawText(70, 118, u"\u03B8i"_qs);
    // The definitions (TBDY 15A.3).
    const int x = 300;
    p.drawText(x, 20, QStringLiteral("TBDY 15A.3"));
    p.drawText(x, 40, u"\u03B8ki = \u0394/Lc \u2212 \u03B8i"_qs);
    p.drawText(x, 58, u"\u03B8p = \u03B8k \u2212 \u03B8y"_qs);
    p.drawText(x, 76, u"\u03A6t = \u03B8p/Lp + \u03A6y"_qs);
    p.drawText(x, 94, u"\u03B8yi = Myi\u00B7Lc/(3\u00B7E\u00B7I)\u00B7(1 \u2212 Myj/(2\u00B7Myi))"_qs);
    p.drawText(x, 112, u"\u03B8yj = Myj\u00B7Lc/(3\u00B7E\u00B7I)\u00B7(1 \u2212 Myi/(2\u00B7Myj))"_qs);
    // The wall over the height 2 Ls (TBDY 15A.4).
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(640, 20, 20, 130);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(675, 20, 675, 150);
    p.drawText(680, 90, QStringLiteral("2 Ls"));
    p.drawText(x, 140, QStringLiteral("TBDY 15A.4"));
    p.drawText(x, 158, u"\u03B8y = Myi\u00B7Ls/(3\u00B7E\u00B7I)"_qs);
    return image;
}

void PrintChordRotationPage() {
    PrintPageHeader(1);
    if (Engine.OutputMode == OutputPrinter) {
        // 150 by 34 nearly keeps the image's proportions of 752 to 172.
        print::ProgramPrinter().PaintPicture(ChordRotationPicture(), Engine.PageOffsetX + 30, Engine.PageOffsetY + Engine.LineY, 150, 34);
        Engine.LineY += 45;
    } else if (Engine.OutputMode == OutputGraphicFile) {
        // The counter goes up first, so the slot, the stored image and the code 101 + number in
        // the line segment all refer to the same picture; the third one gets 104.
        Pages.PicturesLoaded += 1;
        LoadPictureSlot(Pages.PicturesLoaded);
        Pages.GifPicture[static_cast<std::size_t>(Pages.PicturesLoaded)] = ChordRotationPicture();
        PrintLineSegment(17, Engine.LineY, 0, 0, 0, -3, 0, 101 + Pages.PicturesLoaded);
        Engine.LineY += 45;
    }
}

}  // namespace dralip::strain
