/*
 * Draws the explanatory sketches of the chapters as images in code and places them on the page.
 * MakeLoadPicture picks the canvas size and the sketch for a kind, and the three placing functions
 * scale the image at ten pixels to the millimetre. On the printer the load and beam property
 * sketches are painted directly, while for the graphic file a segment of no length carries a
 * picture number. Some placing functions also move Engine.LineY past the picture and others leave
 * that to the caller, so check this before changing a chapter's layout.
 */
#include "dralip/chapters/slab_beam/load_pictures.h"

#include <QPainter>
#include <cmath>
#include <QPainterPath>

#include "common/helpers/language_state.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/page_picture.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/picture_arrow.h"
#include "dralip/engine/print_state.h"
#include "platform/print/printer.h"

namespace dralip::slab_beam {

namespace {

void Arrow(QPainter& p, QPointF from, QPointF to) { FilledPictureArrow(p, from, to, 12, 5); }

void BeamSketch(QPainter& p) {
    // Left: a point load G1, Q1 at A1; right: a trapezoid from G1, Q1 to
    // G2, Q2 over A2 after A1.
    for (int half = 0; half < 2; ++half) {
        // The halves start at x = 10 and x = 260; each beam is 220 long, which leaves a gap of 30
        // and ends inside the 500 pixel canvas.
        const double x0 = 10 + half * 250;
        p.setPen(QPen(Qt::black, 3));
        p.drawLine(QPointF(x0, 80), QPointF(x0 + 220, 80));
        p.setPen(QPen(Qt::black, 1.5));
        for (const double xs : {x0, x0 + 220}) {
            QPolygonF support{{xs, 82}, {xs - 8, 96}, {xs + 8, 96}};
            p.drawPolygon(support);
        }
        // The dimension A1 runs from the left support to x0 + 80, where the load starts in both
        // halves, so it is drawn for both.
        p.drawLine(QPointF(x0, 108), QPointF(x0 + 80, 108));
        p.drawText(QRectF(x0, 96, 80, 24), Qt::AlignCenter, "A1");
        if (half == 0) {
            Arrow(p, QPointF(x0 + 80, 20), QPointF(x0 + 80, 78));
            p.drawText(QRectF(x0 + 86, 10, 130, 24), Qt::AlignLeft, "G1, Q1");
        } else {
            // y grows downwards, so the top edge from 50 to 30 shows a load that increases: 28
            // pixels high at G1 and 48 at G2.
            QPolygonF trapezoid{{x0 + 80, 78}, {x0 + 80, 50}, {x0 + 180, 30}, {x0 + 180, 78}};
            p.drawPolygon(trapezoid);
            // The step of 22 gives five arrows, at 90, 112, 134, 156 and 178 from x0, the last
            // just inside the right edge.
            for (double xa = x0 + 90; xa < x0 + 180; xa += 22) Arrow(p, QPointF(xa, 40), QPointF(xa, 78));
            p.drawText(QRectF(x0 + 30, 26, 60, 24), Qt::AlignLeft, "G1,Q1");
            p.drawText(QRectF(x0 + 150, 4, 90, 24), Qt::AlignLeft, "G2,Q2");
            p.drawLine(QPointF(x0 + 80, 108), QPointF(x0 + 180, 108));
            p.drawText(QRectF(x0 + 80, 96, 100, 24), Qt::AlignCenter, "A2");
        }
    }
}

void ColumnSketch(QPainter& p) {
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(QRectF(100, 60, 50, 170));
    p.setPen(QPen(Qt::black, 1.5));
    Arrow(p, QPointF(125, 10), QPointF(125, 58));
    p.drawText(QRectF(132, 6, 60, 24), Qt::AlignLeft, "Pz");
    Arrow(p, QPointF(150, 80), QPointF(230, 80));
    p.drawText(QRectF(200, 84, 40, 24), Qt::AlignLeft, "Px");
    // Drawn obliquely to stand for the horizontal direction at right angles to Px.
    Arrow(p, QPointF(150, 110), QPointF(215, 60));
    p.drawText(QRectF(200, 36, 40, 24), Qt::AlignLeft, "Py");
    // Qt takes arc angles in sixteenths of a degree, counter-clockwise from the right: a start at
    // 30 and a span of 300 degrees leave an opening of 60 degrees on the right side.
    p.drawArc(QRectF(20, 120, 70, 70), 30 * 16, 300 * 16);
    p.drawText(QRectF(10, 90, 40, 24), Qt::AlignLeft, "Mx");
    p.drawArc(QRectF(160, 150, 70, 70), 30 * 16, 300 * 16);
    p.drawText(QRectF(200, 210, 40, 24), Qt::AlignLeft, "My");
}

void BeamSymbolSketch(QPainter& p) {
    // A haunched beam between joints I and J, a T section, a curved beam and
    // the three end conditions.
    p.setPen(QPen(Qt::black, 2));
    // The beam is 50 deep at the joints and 30 in the middle, with a 40 pixel slope at each end
    // that stands for La and Lb.
    QPolygonF beam{{20, 60}, {300, 60}, {300, 110}, {260, 90}, {60, 90}, {20, 110}};
    p.drawPolygon(beam);
    p.drawText(QRectF(10, 120, 30, 20), Qt::AlignCenter, "I");
    p.drawText(QRectF(290, 120, 30, 20), Qt::AlignCenter, "J");
    p.drawText(QRectF(140, 120, 60, 20), Qt::AlignCenter, "L");
    p.drawText(QRectF(24, 30, 40, 20), Qt::AlignLeft, "La");
    p.drawText(QRectF(262, 30, 40, 20), Qt::AlignLeft, "Lb");
    p.drawText(QRectF(306, 80, 40, 20), Qt::AlignLeft, "Hg");
    p.drawRect(QRectF(380, 50, 120, 16));
    p.drawRect(QRectF(425, 66, 30, 90));
    p.drawText(QRectF(460, 100, 30, 20), Qt::AlignLeft, "D");
    p.drawText(QRectF(425, 160, 30, 20), Qt::AlignCenter, "B");
    // The level mark at the top of the section: + above, - below.
    const bool english = common::Language.EnglishFlag != 0;
    p.drawLine(QPointF(505, 50), QPointF(530, 50));
    p.drawText(QRectF(480, 24, 60, 20), Qt::AlignCenter, english ? QStringLiteral("Level +") : QStringLiteral("Kot +"));
    p.drawText(QRectF(505, 52, 30, 20), Qt::AlignCenter, QStringLiteral("\u2212"));
    // The upper half of an ellipse 80 high, so the curve stands 40 above the chord at y = 100;
    // that height is the rise Rh.
    p.drawArc(QRectF(540, 60, 200, 80), 0, 180 * 16);
    p.drawLine(QPointF(540, 100), QPointF(740, 100));
    p.drawText(QRectF(625, 70, 40, 20), Qt::AlignLeft, "Rh");
    // The end conditions use the codes that the table prints as words: a plain line for no haunch,
    // circles for -1 (pinned) and slashes for -2 (cracked section).
    for (int i = 0; i < 3; ++i) {
        const double x = 560 + 100 * i;
        p.drawLine(QPointF(x, 190), QPointF(x + 70, 190));
        if (i == 1) {
            p.drawEllipse(QPointF(x, 190), 5, 5);
            p.drawEllipse(QPointF(x + 70, 190), 5, 5);
        }
        if (i == 2) {
            p.drawLine(QPointF(x + 5, 182), QPointF(x + 12, 198));
            p.drawLine(QPointF(x + 58, 182), QPointF(x + 65, 198));
        }
        p.drawText(QRectF(x - 15, 200, 100, 20), Qt::AlignCenter, i == 0 ? "La=Lb=0" : i == 1 ? "La=Lb=-1" : "La=Lb=-2");
    }
    p.drawText(QRectF(740, 218, 140, 20), Qt::AlignCenter, english ? QStringLiteral("Crack section") : QStringLiteral("Çatlamış kesit"));
}

void MasonrySketch(QPainter& p) {
    // The wall with its tie beam on top and the face layers on both sides.
    p.setPen(QPen(Qt::black, 2));
    p.fillRect(QRectF(150, 60, 150, 70), QColor(200, 200, 200));
    // The tie beam is 150 wide, the same as the wall of 110 with its two layers of 20, so the
    // outer edges line up.
    p.drawRect(QRectF(150, 60, 150, 70));
    p.drawText(QRectF(150, 60, 150, 70), Qt::AlignCenter, QStringLiteral("Hatıl"));
    p.drawRect(QRectF(170, 130, 110, 290));
    p.drawRect(QRectF(150, 130, 20, 290));
    p.drawRect(QRectF(280, 130, 20, 290));
    p.drawText(QRectF(310, 80, 60, 20), Qt::AlignLeft, "Do");
    p.drawText(QRectF(170, 425, 110, 20), Qt::AlignCenter, "B");
    p.drawText(QRectF(100, 270, 45, 20), Qt::AlignRight, "Bc1");
    p.drawText(QRectF(305, 270, 60, 20), Qt::AlignLeft, "Bc2");
}

// The basement wall of the soil pressure pictures with its height Hb and the
// loaded zone's notation, `h` pixels high from y = 60.
void SoilWall(QPainter& p, double h) {
    QFont font = p.font();
    // The larger font stays set in the painter, so the captions and formulas drawn afterwards use
    // it too; the wall therefore has to be drawn first.
    font.setPixelSize(30);
    p.setFont(font);
    p.setPen(QPen(Qt::black, 2));
    p.fillRect(QRectF(160, 60, 40, h), QColor(190, 190, 190));
    p.drawRect(QRectF(160, 60, 40, h));
    p.drawLine(QPointF(200, 60), QPointF(640, 60));
    p.drawLine(QPointF(110, 60), QPointF(110, 60 + h));
    p.drawText(QRectF(40, 60 + h / 2 - 15, 60, 30), Qt::AlignRight, "Hb");
    p.drawText(QRectF(210, 70, 220, 30), Qt::AlignLeft, "A1, A2, z");
    p.drawLine(QPointF(200, 60 + h), QPointF(640, 60 + h));
}

// The wall's moment diagram beside its pressures, from `top`, `h` pixels high.
void SoilMoment(QPainter& p, double top, double h) {
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(1100, top), QPointF(1100, top + h));
    QPolygonF moment;
    for (int k = 0; k <= 20; ++k) {
        const double z = k / 20.0;
        // The offset grows with the cube of the depth: 0 at the top, 20 pixels at half depth and
        // the full 160 at the foot.
        moment << QPointF(1100 + 160 * z * z * z, top + z * h);
    }
    p.drawPolyline(moment);
    p.drawText(QRectF(1120, top + h - 40, 60, 30), Qt::AlignLeft, "M");
}

// Picture of the older codes or of the Mononobe-Okabe pressure: the static
// pressure Ka·γ·z and the dynamic pressure 3·Kad·γ·z·(1 − z/H) on the wall,
// the wall's moment diagram, and the coefficients' formulas.
void SoilSketchTriangular(QPainter& p, bool mononobe) {
    // The canvas height of 1170 depends on these values: the wall ends at 760, the formulas start
    // at 830, 940 and 1050, and the last one ends at 1090.
    const double top = 60, h = 700, bottom = top + h;
    SoilWall(p, h);
    p.drawPolygon(QPolygonF{{200, top}, {200, bottom}, {480, bottom}});
    p.drawText(QRectF(300, bottom + 10, 260, 30), Qt::AlignLeft, QStringLiteral("Ka·γ·z"));
    p.drawText(QRectF(420, top + 10, 40, 30), Qt::AlignLeft, "H");
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    QPolygonF dynamic;
    for (int k = 0; k <= 20; ++k) {
        const double z = k / 20.0;
        // z(1 - z) is at most 0.25, so the factor 4 makes 180 the greatest width, reached at half
        // height, with 0 at top and bottom.
        dynamic << QPointF(560 + 4 * 180 * z * (1 - z), top + z * h);
    }
    p.drawLine(QPointF(560, top), QPointF(560, bottom));
    p.drawPolyline(dynamic);
    p.drawText(QRectF(580, top + h / 2 - 40, 420, 30), Qt::AlignLeft, QStringLiteral("3·Kad·γ·z·(1 - z/H)"));
    SoilMoment(p, top, h);
    const double y0 = bottom + 70;
    // The two methods share the first two formulas and differ in the symbol of the angle and in
    // its definition, which is the third line.
    const QString angle = mononobe ? QStringLiteral("θ") : QStringLiteral("λ");
    const QString lines[] = {
        QStringLiteral("Kat = cos²(φ-%1) / (cos²%1·(1 + √(sin φ·sin(φ-%1) / cos %1))²)   (δ = 0)").arg(angle),
        QStringLiteral("Kas = cos²φ / (1 + sin φ)²,    Kad = Kat - Kas"),
        mononobe ? QStringLiteral("θ = arctan Kh,    Kh = 0.24·SDs") : QStringLiteral("λ = arctan((γs/γb)·Ch),    Ch = 0.3·(I + 1)·Ao"),
    };
    for (int k = 0; k < 3; ++k) p.drawText(QRectF(60, y0 + 110 * k, 1400, 40), Qt::AlignLeft, lines[k]);
}

// Picture of the later codes: the uniform dynamic pressure 0.4·SDs·γ·Hb
// beside the static pressure, a triangle Ka·γ·Hb or (with the uniform static
// option) a uniform γ·Hb.
void SoilSketchUniform(QPainter& p, bool uniformStatic) {
    // Lower than in the other soil sketch because no formulas follow; the captions end at 670 on a
    // canvas 780 high.
    const double top = 60, h = 560, bottom = top + h;
    SoilWall(p, h);
    if (uniformStatic) p.drawPolygon(QPolygonF{{200, top}, {440, top}, {440, bottom}, {200, bottom}});
    else p.drawPolygon(QPolygonF{{200, top}, {200, bottom}, {480, bottom}});
    p.drawText(QRectF(260, bottom + 20, 300, 30), Qt::AlignLeft, uniformStatic ? QStringLiteral("γ·Hb") : QStringLiteral("Ka·γ·Hb"));
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawRect(QRectF(700, top, 220, h));
    p.drawText(QRectF(700, bottom + 20, 500, 30), Qt::AlignLeft, QStringLiteral("0.4·SDs·γ·Hb"));
    SoilMoment(p, top, h);
}

}  // namespace

// The sketches use fixed pixel coordinates, so a changed canvas size needs the sketch and the
// placing sizes changed with it. A kind without a case of its own gets the column sketch on the
// 250 by 240 canvas.
QImage MakeLoadPicture(LoadPicture kind) {
    QSize size(250, 240);
    if (kind == LoadPicture::BeamLoads) size = QSize(500, 120);
    else if (kind == LoadPicture::BeamSymbols) size = QSize(880, 240);
    else if (kind == LoadPicture::MasonryWall) size = QSize(450, 450);
    else if (kind == LoadPicture::SoilPressureOlder) size = QSize(1480, 1170);
    else if (kind == LoadPicture::SoilPressureMononobe) size = QSize(1490, 1170);
    else if (kind == LoadPicture::SoilPressureUniform || kind == LoadPicture::SoilPressureUniformStatic) size = QSize(1480, 780);
    QImage image(size, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it must be filled before drawing.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font("DejaVu Sans");
    font.setPixelSize(16);
    p.setFont(font);
    if (kind == LoadPicture::BeamLoads) BeamSketch(p);
    else if (kind == LoadPicture::BeamSymbols) BeamSymbolSketch(p);
    else if (kind == LoadPicture::MasonryWall) MasonrySketch(p);
    else if (kind == LoadPicture::SoilPressureOlder) SoilSketchTriangular(p, false);
    else if (kind == LoadPicture::SoilPressureMononobe) SoilSketchTriangular(p, true);
    else if (kind == LoadPicture::SoilPressureUniform) SoilSketchUniform(p, false);
    else if (kind == LoadPicture::SoilPressureUniformStatic) SoilSketchUniform(p, true);
    else ColumnSketch(p);
    return image;
}

// Meant for the two load sketches: every kind other than BeamLoads is placed at the column
// sketch's 25 by 24 and under its picture number. Nothing is placed in the text file, and LineY is
// left alone, so the caller makes the room.
void PlaceLoadPicture(LoadPicture kind, double x, double y) {
    if (Engine.OutputMode == OutputPrinter) {
        const bool beam = kind == LoadPicture::BeamLoads;
        print::ProgramPrinter().PaintPicture(MakeLoadPicture(kind), Engine.PageOffsetX + x, Engine.PageOffsetY + y,
                                             beam ? 50.0 : 25.0, beam ? 12.0 : 24.0);
    } else if (Engine.OutputMode == OutputGraphicFile) {
        PrintLineSegment(x, y, 0, 0, 0, -3, 0, kind == LoadPicture::BeamLoads ? 2 : 4);
    }
}

}  // namespace dralip::slab_beam

namespace dralip::slab_beam {

// The beam sketch has a fixed picture number in the graphic file, while the wall sketch is stored
// in a new slot at each call.
void PlaceBeamPropertiesPicture(bool masonry) {
    const LoadPicture kind = masonry ? LoadPicture::MasonryWall : LoadPicture::BeamSymbols;
    if (Engine.OutputMode == OutputPrinter) {
        print::ProgramPrinter().PaintPicture(MakeLoadPicture(kind), Engine.PageOffsetX + 30, Engine.PageOffsetY + Engine.LineY,
                                             masonry ? 45.0 : 88.0, masonry ? 45.0 : 24.0);
    } else if (Engine.OutputMode == OutputGraphicFile) {
        if (masonry) {
            // Raised first, because the new count is both the index of the slot and the base of
            // the number written below: the third picture is referred to as 104.
            Pages.PicturesLoaded += 1;
            LoadPictureSlot(Pages.PicturesLoaded);
            // Stored after the slot call, so this image is what the slot holds in the end.
            Pages.GifPicture[static_cast<std::size_t>(Pages.PicturesLoaded)] = MakeLoadPicture(kind);
            PrintLineSegment(17, Engine.LineY, 0, 0, 0, -3, 0, Pages.PicturesLoaded + 101);
        } else {
            PrintLineSegment(30, Engine.LineY, 0, 0, 0, -3, 0, 20);
        }
    }
    // Only the beam sketch moves the line position; for the wall sketch the caller adds the 45
    // itself.
    if (!masonry && Engine.OutputMode != OutputTextFile) Engine.LineY += 20;
}

}  // namespace dralip::slab_beam

namespace dralip::slab_beam {

// The flags are taken in order: `older` wins over `mononobe`, and both win over `uniformStatic`.
// The last one changes the picture only for the graphic file; in the other modes the uniform
// sketch with the triangular static pressure is used.
void PlaceSoilPressurePicture(bool older, bool mononobe, bool uniformStatic) {
    LoadPicture kind = LoadPicture::SoilPressureUniform;
    if (older) kind = LoadPicture::SoilPressureOlder;
    else if (mononobe) kind = LoadPicture::SoilPressureMononobe;
    else if (uniformStatic && Engine.OutputMode == OutputGraphicFile) kind = LoadPicture::SoilPressureUniformStatic;
    const bool large = kind == LoadPicture::SoilPressureOlder || kind == LoadPicture::SoilPressureMononobe;
    // The sizes follow the canvases: 1480 by 1170 pixels become 148 by 117, the Mononobe-Okabe
    // picture is 149 wide, and the uniform ones are 78 high.
    PlacePagePicture(MakeLoadPicture(kind), 17, 0, kind == LoadPicture::SoilPressureMononobe ? 149.0 : 148.0, large ? 117.0 : 78.0);
    // Leaves a small gap below the picture, 3 under a large one and 2 under a small one; the text
    // file needs no room.
    if (Engine.OutputMode != OutputTextFile) Engine.LineY += large ? 120 : 80;
}

}  // namespace dralip::slab_beam
