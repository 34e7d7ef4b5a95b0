/*
 * Draws the chapter's sketches in code and puts them on the report page. Each picture function
 * paints a fixed-size image in pixel coordinates, beginning with the shared Start and ending its
 * painter before it returns. The two placing functions receive such a function as a pointer and
 * call it only when the output is a printer or a graphic file; in other modes nothing is drawn. A
 * printer gets the image at once, while a graphic file gets a reference on the page and the image
 * in a numbered slot of the shared Pages state.
 */
#include "dralip/chapters/wall_effect/chapter_pictures.h"

#include <QFont>
#include <QPainter>
#include <QPolygon>

#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "platform/print/printer.h"

namespace dralip::wall_effect {

namespace {

// The caller owns both objects and has to keep the image alive while the painter is active. The
// fill is needed because a new QImage has undefined contents, and begin has to come before the
// pen, font and hint settings, which need an active painter. The pixel font size keeps the labels
// in scale with the drawing on any device.
void Start(QPainter& p, QImage& image) {
    image.fill(Qt::white);
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(14);
    p.setFont(f);
    p.setPen(QPen(Qt::black, 1));
}

}  // namespace

QImage HangerRebarPicture() {
    QImage image(589, 315, QImage::Format_RGB32);
    QPainter p;
    Start(p, image);
    // The carrying beam in perspective: front face, top face, end face.
    const QPolygon front({QPoint(20, 90), QPoint(330, 90), QPoint(330, 200), QPoint(20, 200)});
    // The top and end faces are the front's edges shifted by (50, -40): (20, 90) goes to (70, 50)
    // and (330, 200) to (380, 160). A change to the front has to be carried into both.
    const QPolygon top({QPoint(20, 90), QPoint(70, 50), QPoint(380, 50), QPoint(330, 90)});
    const QPolygon end({QPoint(330, 90), QPoint(380, 50), QPoint(380, 160), QPoint(330, 200)});
    p.setBrush(QColor(235, 235, 235));
    p.drawPolygon(front);
    p.drawPolygon(top);
    p.drawPolygon(end);
    p.setBrush(Qt::NoBrush);
    // Its longitudinal bars.
    p.setPen(QPen(Qt::darkRed, 2));
    p.drawLine(28, 100, 322, 100);
    p.drawLine(28, 190, 322, 190);
    // Stirrups along the span, denser over the hanger zone.
    p.setPen(QPen(Qt::blue, 1));
    for (int x = 40; x <= 320; x += 28) p.drawLine(x, 96, x, 194);
    p.setPen(QPen(Qt::blue, 2));
    // Eleven stirrups from 130 to 230, the same range as the dashed limits and the b + h dimension
    // line below; move them together.
    for (int x = 130; x <= 230; x += 10) p.drawLine(x, 96, x, 194);
    // The carried beam framing into the front face.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(215, 215, 215));
    // Painted after the stirrups so that its fill hides the ones behind it.
    p.drawPolygon(QPolygon({QPoint(155, 120), QPoint(205, 120), QPoint(230, 300), QPoint(150, 300)}));
    p.setBrush(Qt::NoBrush);
    p.drawText(170, 290, QStringLiteral("b"));
    p.drawText(236, 250, QStringLiteral("h"));
    // The hanger zone b + h centred on the joint.
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(130, 40, 130, 86);
    p.drawLine(230, 40, 230, 86);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(130, 30, 230, 30);
    p.drawText(156, 24, QStringLiteral("b + h"));
    // The end reactions of the carried beams: V = V1 + V2.
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(430, 120, 560, 120);
    p.drawLine(470, 70, 470, 118);
    p.drawLine(520, 70, 520, 118);
    p.drawLine(470, 118, 464, 106);
    p.drawLine(470, 118, 476, 106);
    p.drawLine(520, 118, 514, 106);
    p.drawLine(520, 118, 526, 106);
    p.setPen(QPen(Qt::black, 1));
    p.drawText(455, 62, QStringLiteral("V1"));
    p.drawText(512, 62, QStringLiteral("V2"));
    p.drawText(450, 150, QStringLiteral("V = V1 + V2"));
    // Painting has to end before the image is returned, or the painter would still be active on it
    // at that moment.
    p.end();
    return image;
}

QImage CouplingBeamPicture() {
    QImage image(696, 320, QImage::Format_RGB32);
    QPainter p;
    Start(p, image);
    // The two wall piers and the coupling beam between them.
    p.setBrush(QColor(225, 225, 225));
    p.drawRect(20, 20, 110, 280);
    p.drawRect(370, 20, 110, 280);
    p.setBrush(QColor(245, 245, 245));
    // Fills the gap between the piers exactly, from 130 to 370, which is also the length of the Ln
    // line.
    p.drawRect(130, 110, 240, 90);
    p.setBrush(Qt::NoBrush);
    // Two crossing bands of diagonal bars, anchored 1.5 Lb into the piers.
    p.setPen(QPen(Qt::darkRed, 2));
    // The step of 8 gives just k = -4 and k = 4, so each diagonal is a pair of parallel bars. They
    // run from 70 to 430, 60 pixels into each pier.
    for (int k = -4; k <= 4; k += 8) {
        p.drawLine(70, 60 + k, 430, 250 + k);
        p.drawLine(70, 250 + k, 430, 60 + k);
    }
    p.setPen(QPen(Qt::black, 1));
    p.drawText(150, 225, QStringLiteral("Ln"));
    p.drawLine(130, 212, 370, 212);
    p.drawText(385, 160, QStringLiteral("bw/h"));
    p.drawText(40, 315, QStringLiteral("1.5 Lb"));
    p.drawText(180, 100, QString::fromUtf8("\xCE\xB3"));
    p.drawText(140, 40, QString::fromUtf8("Asd = Vd / (2 fyd sin \xCE\xB3)"));
    // The section of a diagonal bar group with its ties.
    p.drawRect(540, 90, 110, 110);
    for (int x : {560, 630})
        for (int y : {110, 180}) p.drawEllipse(QPoint(x, y), 6, 6);
    p.setPen(QPen(Qt::blue, 1));
    // The tie encloses the four bars: their outer edges lie at 554 and 636, inside 550 to 640.
    p.drawRect(550, 100, 90, 90);
    p.setPen(QPen(Qt::black, 1));
    p.drawText(530, 230, QString::fromUtf8("s \xE2\x89\xA4 200 mm"));
    p.end();
    return image;
}

QImage PrecastPanelPicture() {
    QImage image(211, 73, QImage::Format_RGB32);
    QPainter p;
    Start(p, image);
    // The topping over the panel.
    p.setBrush(QColor(225, 225, 225));
    p.drawRect(2, 2, 206, 14);
    // The panel with its six voids and the strands below them.
    p.setBrush(QColor(245, 245, 245));
    p.drawPolygon(QPolygon({QPoint(6, 16), QPoint(204, 16), QPoint(202, 70), QPoint(8, 70)}));
    p.setBrush(Qt::white);
    // Voids 24 wide at a pitch of 32 leave webs of 8; the last one ends at 198, inside the panel.
    for (int k = 0; k < 6; ++k) p.drawEllipse(QRect(14 + 32 * k, 24, 24, 34));
    p.setBrush(Qt::black);
    // The same pitch puts the inner strands in the middle of the webs: the second, at 42, lies
    // between voids ending at 38 and starting at 46.
    for (int k = 0; k < 7; ++k) p.drawEllipse(QPoint(10 + 32 * k, 64), 2, 2);
    p.end();
    return image;
}

QImage WallDiaphragmPicture() {
    QImage image(768, 260, QImage::Format_RGB32);
    QPainter p;
    Start(p, image);
    // Left: the wall in plan, the slab beside it, the contact of depth Dj.
    p.setBrush(QColor(210, 210, 210));
    p.drawRect(60, 40, 50, 180);
    p.setBrush(Qt::NoBrush);
    p.drawRect(110, 40, 230, 180);
    p.drawText(62, 34, QStringLiteral("Bi"));
    p.drawText(200, 34, QStringLiteral("Dj"));
    p.setPen(QPen(Qt::red, 3));
    // The contact is the edge shared by wall and slab at x = 110, drawn a little shorter than the
    // edge itself.
    p.drawLine(110, 60, 110, 200);
    p.setPen(QPen(Qt::black, 1));
    p.drawText(118, 130, QStringLiteral("Vs"));
    p.drawLine(140, 70, 140, 190);
    p.drawLine(140, 70, 134, 82);
    p.drawLine(140, 70, 146, 82);
    p.setPen(QPen(Qt::blue, 2));
    // Five bars that start inside the wall and cross the contact line into the slab.
    for (int y = 70; y <= 190; y += 30) p.drawLine(80, y, 320, y);
    p.drawText(260, 64, QStringLiteral("Asb"));
    p.setPen(QPen(Qt::darkGreen, 2));
    p.drawLine(125, 50, 125, 210);
    p.drawText(128, 225, QStringLiteral("Asa"));
    // Right: a beam framing into a wall, its continuing and bent bars.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(210, 210, 210));
    p.drawRect(420, 40, 50, 180);
    p.setBrush(Qt::NoBrush);
    p.drawRect(470, 100, 250, 60);
    p.setPen(QPen(Qt::darkGreen, 2));
    p.drawLine(440, 108, 710, 108);
    p.drawText(640, 96, QStringLiteral("Asa"));
    p.setPen(QPen(Qt::blue, 2));
    p.drawLine(440, 150, 520, 150);
    // The bar rises from the bottom at 150 to 112, just under the continuing top bar at 108.
    p.drawLine(520, 150, 560, 112);
    p.drawLine(560, 112, 700, 112);
    p.drawText(530, 178, QStringLiteral("Asb"));
    p.setPen(QPen(Qt::black, 1));
    p.drawText(480, 240, QStringLiteral("Asb = As - Asd(Md)"));
    p.end();
    return image;
}

// Places a picture at a given page position. The size applies to the printer only; the graphic
// file records the position and the slot.
void PlacePictureAt(QImage (*draw)(), double x, double y, double w, double h) {
    if (Engine.OutputMode == OutputPrinter) {
        print::ProgramPrinter().PaintPicture(draw(), Engine.PageOffsetX + x, Engine.PageOffsetY + y, w, h);
    } else if (Engine.OutputMode == OutputGraphicFile) {
        // The counter goes up first because the new number serves three times: to prepare the
        // slot, in the page reference and as the index of the image. The reference is a segment of
        // zero length carrying the number plus 101, so picture 1 is entered as 102.
        Pages.PicturesLoaded += 1;
        LoadPictureSlot(Pages.PicturesLoaded);
        PrintLineSegment(x, y, 0, 0, 0, -3, 0, Pages.PicturesLoaded + 101);
        Pages.GifPicture[static_cast<std::size_t>(Pages.PicturesLoaded)] = draw();
    }
}

// Places a picture at the current line with a fixed left margin for each output. Engine.LineY is
// not advanced, so the caller has to move past the picture before printing on.
void PlaceChapterPicture(QImage (*draw)(), double widthMm, double heightMm) {
    if (Engine.OutputMode == OutputPrinter) {
        print::ProgramPrinter().PaintPicture(draw(), Engine.PageOffsetX + 30, Engine.PageOffsetY + Engine.LineY, widthMm, heightMm);
    } else if (Engine.OutputMode == OutputGraphicFile) {
        Pages.PicturesLoaded += 1;
        LoadPictureSlot(Pages.PicturesLoaded);
        PrintLineSegment(17, Engine.LineY, 0, 0, 0, -3, 0, Pages.PicturesLoaded + 101);
        Pages.GifPicture[static_cast<std::size_t>(Pages.PicturesLoaded)] = draw();
    }
}

}  // namespace dralip::wall_effect
