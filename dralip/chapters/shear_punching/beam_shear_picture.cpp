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
    p.drawRect(6, top - 8, 10, 44);
    p.drawRect(136, top - 8, 10, 44);
    p.setBrush(Qt::NoBrush);
    p.drawRect(16, top + 4, 120, 12);
    p.setPen(QPen(Qt::red, 1));
    p.drawArc(18, top - 6, 22, 22, 30 * 16, 180 * 16);
    p.drawArc(112, top + 6, 22, 22, 210 * 16, 180 * 16);
    p.setPen(QPen(Qt::black, 1));
    p.drawText(20, top - 9, left);
    p.drawText(102, top + 38, right);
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
    BeamWithMoments(p, 62, QStringLiteral("Mpla"), QStringLiteral("Mpru"));
    // The clear span between the column faces.
    p.drawLine(16, 102, 136, 102);
    p.drawLine(16, 98, 16, 106);
    p.drawLine(136, 98, 136, 106);
    p.drawText(70, 100, QStringLiteral("Ln"));
    p.drawText(152, 26, QStringLiteral("Ve = (Mplu + Mpra) / Ln"));
    p.drawText(152, 74, QStringLiteral("Ve = (Mpla + Mpru) / Ln"));
    if (aci) {
        p.drawText(152, 88, QStringLiteral("Ve < Vr"));
        p.drawText(152, 100, u"Ve < 2.2 bw d \u221Afc'"_qs);
    }
    return image;
}

void PlaceBeamShearPicture() {
    const bool aci = common::Materials.DesignCodeIndex == 3;
    if (Engine.OutputMode == OutputPrinter) {
        print::ProgramPrinter().PaintPicture(BeamShearPicture(aci), Engine.PageOffsetX + 17, Engine.PageOffsetY + Engine.LineY,
                                             68.0, 28.6);
    } else if (Engine.OutputMode == OutputGraphicFile) {
        if (aci) {
            Pages.PicturesLoaded += 1;
            LoadPictureSlot(Pages.PicturesLoaded);
            Pages.GifPicture[static_cast<std::size_t>(Pages.PicturesLoaded)] = BeamShearPicture(true);
            PrintLineSegment(17, Engine.LineY, 0, 0, 0, -3, 0, Pages.PicturesLoaded + 101);
        } else {
            PrintLineSegment(17, Engine.LineY, 0, 0, 0, -3, 0, FixedPictureNumber);
        }
    }
    Engine.LineY += 25;
}

}  // namespace dralip::shear_punching
