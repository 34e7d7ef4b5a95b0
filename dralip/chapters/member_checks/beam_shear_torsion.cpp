/*
 * Prints the shear and torsion chapter for beams in a fixed order: page header, formulas, picture,
 * then a table with one row for each beam run. The design code picked in the options decides the
 * formula text and the table layout, so heading and foot must branch on it alike. The helpers
 * share one cursor, Engine.LineY: most move it down before they print, and PlacePicture moves it
 * after drawing. Row values come from BeamShearTorsionRow, once LoadShearTorsionValues has run.
 */
#include "dralip/chapters/member_checks/beam_shear_torsion.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/column_wall/chapter_entry.h"
#include "dralip/chapters/general/report_lines.h"
#include "dralip/chapters/member_checks/shear_torsion_row.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/print/printer.h"
#include "platform/rt/filetable.h"

namespace dralip::member_checks {

namespace {

// A code index other than these two takes the last branch of PrintFormulas, with the fctd
// formulas, and the general table layout.
constexpr int AciCode = 3, BritishCode = 5;

int Code() { return model::Options.DesignCodeIndex(); }

// A line converted for the printer font, size 8, y first moved by step.
void Formula(const std::string& text, double step) {
    Engine.LineY += step;
    double x = Engine.LineX;
    PrintLine(Converted(text), x, Engine.LineY, 8, 0);
}

void PrintFormulas() {
    const int code = Code();
    // The numeric coefficients of the ACI expressions depend on the unit system, so the text
    // changes with it: 0.53 when the force factor is 1, otherwise 0.17. Only the printed wording
    // is chosen here; no strength is calculated from it.
    const bool tonnes = model::Options.ForceUnitFactor == 1;
    if (code == BritishCode) {
        Formula("  Vc=0.79 ×(100 × As/(bv × d)·³³ × (400/d)¼ / ym    [BS 8110]", 2);
        Formula("  V < Vc + 4 > Asw/s = 4 × b / 0.87 / fyw,  V > Vc + 4 > Asw/s = b × (V-Vc) / 0.87 / fyw", 3);
    } else if (code == AciCode) {
        Formula(tonnes ? "  Vc=0.53 × ûfc' × bw × d [ACI 318]" : "  Vc=0.17 × ûfc' × bw × d [ACI 318]", 2);
        Formula(std::string("  Vw=Asw/s×fyw×d <  Vr=â×(Vc+Vw), Av=n×Asw > ") + (tonnes ? "0.2×ûfc'×bw×s/fyt" : "0.062×ûfc'×bw×s/fyt"), 3);
        Formula(tonnes ? "  Tcr = â×ûfc×(Acp²/Pcp)" : "  Tcr = â×0.33×ûfc×(Acp²/Pcp)", 3);
        Formula(std::string("  Tr=[(Vu/bw/d)²+(Tu×Ph/1.7/Aoh²)²]½  < ") + (tonnes ? " Tc = â×(Vc/bw/d+2×ûfc)" : " Tc = â×(Vc/bw/d+0.66×ûfc)"), 3);
    } else {
        // fctd of the project's concrete.
        common::SetElementMaterial(0);
        // Read after SetElementMaterial(0), because the class comes from the shared Materials
        // state, which that call sets for the project as a whole.
        const double fck = common::ConcreteStrength(common::Materials.BeamColumnConcreteClass);
        const double factor = common::MaterialFactor(5);
        // A negative fck is raised to 0 before the root, and a zero material factor gives 0
        // instead of a division by zero. With fck 250 and factor 1.5 the result is 1.106 × 15.81 /
        // 1.5, about 11.66, which the next statement scales to the user's stress unit.
        const double fctd = factor != 0 ? 1.106 * std::sqrt(std::max(fck, 0.0)) / factor : 0;
        Formula("  Vcr=0.65·fctd·bw·d,  Vc=0.80·Vcr,  Vw=Asw/s·fywd·d,  Vr=Vc+Vw> Vd,  fctd=" +
                    common::FormatNum(model::Options.StressUnitFactor * fctd, "###0.0#") + model::Options.StressUnitText,
                2);
        Formula(common::LangText("  Tcr = 1.35·fctd·Sx, Tr=(Vd/Vcr)²+(Td/Tcr)² Ë 1 (Eğik çatlama sınırı),  n·Asw/s È 0.3·fctd/fywd·bw",
                                 "  Tcr = 1.35·fctd·Sx, Tr=(Vd/Vcr)²+(Td/Tcr)² Ë 1 (Slope Cracking limit),  n·Asw/s È 0.3·fctd/fywd·bw"),
                3);
        Formula("  Aov/s =(Vd-Vc)/(2·d·fywd),  Aot/s =Td/(2·Ae·fywd),  Ao/s=Aov/s+Aot/s Ë Asw/s,  Asl=Aot/s Ue fywd/fyd", 3);
    }
    Formula("  Vd:V(min{a+D,a+Ln/3})", 3);
    Engine.LineY += 3;
}

// The chapter picture: a beam at a slab edge on a column with its shear
// diagram, the same beam with its distributed and end torsion moments, and
// the interaction rule of the two.
QImage ShearTorsionPicture() {
    // The pixel size has nearly the same proportions as the 131 × 33 box used on the printer (3.98
    // against 3.97), so the drawing is not visibly stretched. Change both together.
    QImage image(656, 165, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setFont(QFont("DejaVu Sans", 11));
    // The beam and its columns, the slab along its edge.
    for (const int x0 : {10, 230}) {
        p.drawRect(x0, 20, 200, 24);
        p.drawRect(x0, 44, 16, 40);
        p.drawRect(x0 + 184, 44, 16, 40);
    }
    p.drawLine(10, 14, 210, 14);
    // Shear diagram V.
    p.drawLine(26, 120, 194, 120);
    // Qt's y axis points down, so 95 lies above the base line at 120 and 145 below it. The sloping
    // edge therefore crosses zero at x = 110, the middle of the span.
    p.drawPolygon(QPolygonF({QPointF(26, 120), QPointF(26, 95), QPointF(194, 145), QPointF(194, 120)}));
    p.drawText(QPointF(100, 160), "V");
    // Distributed torsion mt and the end torsions T.
    p.drawLine(246, 120, 414, 120);
    // Qt measures arc angles in sixteenths of a degree, so 270 * 16 draws three quarters of a
    // circle. The step of 16 gives ten arcs, from x = 256 to x = 400.
    for (int x = 256; x <= 404; x += 16) p.drawArc(x - 5, 110, 10, 10, 0, 270 * 16);
    p.drawText(QPointF(320, 105), "mt");
    p.drawEllipse(QPointF(246, 120), 9, 9);
    p.drawEllipse(QPointF(414, 120), 9, 9);
    p.drawText(QPointF(232, 150), "T");
    p.drawText(QPointF(408, 150), "T");
    // The interaction rule.
    p.setFont(QFont("DejaVu Sans", 13));
    p.drawText(QPointF(450, 90), QString::fromUtf16(u"(Vd/Vcr)\u00B2 + (Td/Tcr)\u00B2 \u2264 1"));
    return image;
}

void PlacePicture() {
    // A text file gets no picture, and LineY then stays where it is, so the table heading follows
    // the formulas directly.
    if (Engine.OutputMode == OutputPrinter) {
        print::ProgramPrinter().PaintPicture(ShearTorsionPicture(), Engine.PageOffsetX + 30, Engine.PageOffsetY + Engine.LineY, 131.0, 33.0);
        Engine.LineY += 33;
    } else if (Engine.OutputMode == OutputGraphicFile) {
        // The counter goes up first so that the slot, the GifPicture index and the drawn segment
        // all refer to the same number. Picture 3 is stored in GifPicture[3] and drawn with code
        // 104.
        Pages.PicturesLoaded += 1;
        LoadPictureSlot(Pages.PicturesLoaded);
        Pages.GifPicture[static_cast<std::size_t>(Pages.PicturesLoaded)] = ShearTorsionPicture();
        PrintLineSegment(17, Engine.LineY, 0, 0, 0, -3, 0, Pages.PicturesLoaded + 101);
        Engine.LineY += 40;
    }
}

// Borders and data rows are passed with convert set and go through Converted, while the headings
// in the chosen language go through PrintableText.
void TableLine(const std::string& text, bool convert) {
    Engine.LineY += 3;
    double x = Engine.LineX;
    PrintLine(convert ? Converted(text) : PrintableText(text), x, Engine.LineY, 8, 0);
}

void PrintHead() {
    const int code = Code();
    Engine.LineY += 3;
    double x = Engine.LineX;
    PrintLine(PrintableText(common::LangText(" KİRİŞLERİN KESME ve BURULMA KONTROLU ", " SHEAR and TORSION CONTROL OF BEAMS ")) +
                  model::Options.MomentUnitText + (code == 0 || code == 1 ? "     (TS500-8.2)" : ""),
              x, Engine.LineY, 10, 1);
    // The British table has separate columns for the left and right ends and no torsion columns,
    // so it prints its own three lines and leaves before the general layout.
    if (code == BritishCode) {
        TableLine("ÚÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄ¿", true);
        TableLine(common::LangText("¡Kiriş  ¡   VL  ¡  VcL  ¡ AswL/s¡   VR  ¡  VcR  ¡ AswR/s¡  Asw  ¡  s   ¡ Asw/s ¡ ò,ñ ¡",
                                   "¡Beam   ¡   VL  ¡  VcL  ¡ AswL/s¡   VR  ¡  VcR  ¡ AswR/s¡  Asw  ¡  s   ¡ Asw/s ¡ ò,ñ ¡"),
                  false);
        TableLine("ÃÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄ´", true);
        return;
    }
    TableLine("ÚÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄ¿", true);
    if (code == AciCode)
        TableLine(common::LangText("¡Kiriş  ¡   Vcr ¡   Vw  ¡   Vr  ¡   Vd  ¡   Td  ¡   Tc  ¡   Tr  ¡ Av/s + At/s = Ao/s ¡ Asw/s  ¡ ò,ñ ¡",
                                   "¡Beam   ¡   Vcr ¡   Vw  ¡   Vr  ¡   Vd  ¡   Td  ¡   Tc  ¡   Tr  ¡ Av/s + At/s = Ao/s ¡ Asw/s  ¡ ò,ñ ¡"),
                  false);
    else
        TableLine(common::LangText("¡Kiriş  ¡   Vcr ¡   Vw  ¡   Vr  ¡   Vd  ¡   Td  ¡  Tcr  ¡   Tr  ¡Aov/s + Aot/s = Ao/s¡ Asw/s  ¡ ò,ñ ¡",
                                   "¡Beam   ¡   Vcr ¡   Vw  ¡   Vr  ¡   Vd  ¡   Td  ¡  Tcr  ¡   Tr  ¡Aov/s + Aot/s = Ao/s¡ Asw/s  ¡ ò,ñ ¡"),
                  false);
    // This border splits the single wide heading cell of the Ao/s sum into three cells, one for
    // each term. The general foot has the same divisions, so a change of column width has to be
    // made in the borders, the headings and the foot.
    TableLine("ÃÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄ´", true);
}

void PrintFoot() {
    if (Code() == BritishCode)
        TableLine("ÀÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÙ", true);
    else
        TableLine("ÀÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÙ", true);
}

}  // namespace

void PrintBeamShearTorsion() {
    // Tested before the page header, so a project without beams prints no empty chapter.
    if (model::Model.BeamCount == 0) return;
    PrintPageHeader(2);
    // The chapter can be started from two tabs, and each has its own entry in the chapter index.
    column_wall::StartChapterEntry(Engine.CurrentTab == 1 ? ShearTorsionChapter : ShearTorsionOtherTabChapter,
                                   "KİRİŞLERİN KESME ve BURULMA KONTROLU", "SHEAR and TORSION CONTROL OF BEAMS");
    LoadShearTorsionValues();
    PrintFormulas();
    PlacePicture();
    PrintHead();
    for (std::int32_t n = 1; n <= model::Model.BeamCount; ++n) {
        model::BeamRecord own;
        rt::Get(model::BeamFileNo, n, own);
        // Records with a panel number above zero get no row of their own.
        if (own.Get(model::BeamRecord::PanelRecord) > 0) continue;
        const ShearTorsionRow row = BeamShearTorsionRow(n);
        // Ten units are kept free at the bottom for the row and the foot. On a page change the
        // table is closed, and its heading is printed again on the new page. A text file has no
        // page height to respect, so its table runs on.
        if (Engine.LineY > Engine.UsablePageHeight - 10 && Engine.OutputMode != OutputTextFile) {
            PrintFoot();
            PrintPageHeader(1);
            PrintHead();
        }
        TableLine(row.Text, true);
        // Jumps to the last record of the run, and the loop's increment then moves past it: a run
        // of records 4 to 6 continues at 7. The test keeps n from moving backwards, which could
        // repeat rows without end.
        if (row.Last > n) n = row.Last;
    }
    PrintFoot();
    // Selects element 0 again, so that code running after the chapter does not depend on the
    // material the rows left selected.
    common::SetElementMaterial(0);
}

}  // namespace dralip::member_checks
