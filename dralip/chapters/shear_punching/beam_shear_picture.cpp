/*
 * Draws the beam shear picture as a 257 by 108 pixel image and places it at Engine.LineY. The
 * drawing helper runs twice, once for each pair of end moments, and the design code in the
 * material state decides whether the limit formulas are added. The placing function then hands the
 * image to the printer or to a picture slot of the graphic page.
 */
#include "dralip/chapters/shear_punching/beam_shear_picture.h"

#include <QFont>
#include <QPainter>

#include "common/helpers/materials_state.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "platform/print/printer.h"

namespace dralip::shear_punching {

namespace {

// The fixed picture of the graphic page file's reader for the general codes.
constexpr int FixedPictureNumber = 9;

// One beam between two columns: the moments at the two ends as arcs with
// their names, the clear span below.
void BeamWithMoments(QPainter& p, int top, const QString& left, const QString& right) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(220, 220, 220));
    p.drawRect(4, top - 8, 8, 40);
    p.drawRect(104, top - 8, 8, 40);
    p.setBrush(Qt::NoBrush);
    p.drawRect(12, top + 4, 92, 12);
    p.setPen(QPen(Qt::red, 1));
    // Qt takes arc angles in sixteenths of a degree, counterclockwise. This arc runs from 30° to
    // 210° and the next from 210° to 390°, so they are opposite halves.
    p.drawArc(14, top - 4, 18, 18, 30 * 16, 180 * 16);
    p.drawArc(84, top + 6, 18, 18, 210 * 16, 180 * 16);
    p.setPen(QPen(Qt::black, 1));
    p.drawText(16, top - 1, left);
    p.drawText(72, top + 31, right);
}

}  // namespace

QImage BeamShearPicture(bool aci) {
    QImage image(257, 108, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(9);
    p.setFont(f);
    BeamWithMoments(p, 14, QStringLiteral("Mplu"), QStringLiteral("Mpra"));
    BeamWithMoments(p, 60, QStringLiteral("Mpla"), QStringLiteral("Mpru"));
    // The clear span between the column faces.
    p.drawLine(12, 100, 104, 100);
    p.drawLine(12, 96, 12, 104);
    p.drawLine(104, 96, 104, 104);
    p.drawText(52, 97, QStringLiteral("Ln"));
    p.drawText(122, 26, QStringLiteral("Ve = (Mplu + Mpra) / Ln"));
    p.drawText(122, 72, QStringLiteral("Ve = (Mpla + Mpru) / Ln"));
    if (aci) {
        p.drawText(122, 88, QStringLiteral("Ve < Vr"));
        p.drawText(122, 100, u"Ve < 2.2 bw d \u221Afc'"_qs);
    }
    return image;
}

void PlaceBeamShearPicture() {
    const bool aci = common::Materials.DesignCodeIndex == 3;
    if (Engine.OutputMode == OutputPrinter) {
        // 68.0 by 28.6 keeps the image's ratio (257 / 108 = 2.38); change both sizes together.
        print::ProgramPrinter().PaintPicture(BeamShearPicture(aci), Engine.PageOffsetX + 17, Engine.PageOffsetY + Engine.LineY,
                                             68.0, 28.6);
    } else if (Engine.OutputMode == OutputGraphicFile) {
        if (aci) {
            // The raised count is the slot index, and the line segment gets it plus 101: the third
            // loaded picture is passed as 104.
            Pages.PicturesLoaded += 1;
            LoadPictureSlot(Pages.PicturesLoaded);
            Pages.GifPicture[static_cast<std::size_t>(Pages.PicturesLoaded)] = BeamShearPicture(true);
            PrintLineSegment(17, Engine.LineY, 0, 0, 0, -3, 0, Pages.PicturesLoaded + 101);
        } else {
            PrintLineSegment(17, Engine.LineY, 0, 0, 0, -3, 0, FixedPictureNumber);
        }
    }
    // Runs in every output mode, so the line position advances even when nothing was drawn.
    Engine.LineY += 25;
}

}  // namespace dralip::shear_punching
