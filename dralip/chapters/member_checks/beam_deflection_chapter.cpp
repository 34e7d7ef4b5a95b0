/*
 * Prints the deflection and crack table of the beams: picture, head, one row for a run of
 * segments, foot and the note on walls. PrintBeamDeflectionCrack walks the print order, drops
 * beams that get no row, has BeamDeflectionCrack compute the run and hands the result to RowText.
 * PrintableDeflections turns the signed values into the sizes shown and decides the verdict. The
 * methods share the print position in Engine, so the order of calls fixes where things land on the
 * page. They also share the current material, which SteelMember sets for a beam and the chapter
 * puts back to 0 at its end.
 */
#include "dralip/chapters/member_checks/beam_deflection_chapter.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <cmath>
#include <string>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/column_wall/chapter_entry.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/general/report_lines.h"
#include "dralip/chapters/member_checks/beam_deflection.h"
#include "dralip/chapters/member_checks/dash_cell.h"
#include "dralip/chapters/slab_beam/member_loads.h"
#include "dralip/chapters/slab_beam/member_texts.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "dralip/plan/slab_weight.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/print/printer.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace dralip::member_checks {

namespace {

using model::Model;

// The steel classes of the steel and timber members: no deflection row.
constexpr int FirstSteelClass = 6, LastSteelClass = 10;
// The test against this code is strictly greater: a V18 of 10000 still takes LimitRatio, 10001
// takes LimitRatioWall and the "w" mark.
constexpr int StoreyWallCode = 10000;
// The graphic page picture of the chapter and the room it takes (mm).
constexpr int ChapterPicture = 19;
constexpr double PictureHeight = 60;

// Steps down before it prints, so Engine.LineY is the position of the last printed line, not of
// the next free one. Code that prints without this helper has to add its own step of 3.
void Line(const std::string& text) {
    Engine.LineY += 3;
    double x = Engine.LineX;
    PrintLine(Converted(text), x, Engine.LineY, 8, 0);
}

// The chapter picture: a beam on two supports under its load with its
// deflection line and the allowed deflection.
QImage DeflectionPicture(bool english) {
    QImage image(656, 220, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setFont(QFont("DejaVu Sans", 12));
    // The load, the beam and its supports.
    for (int x = 60; x <= 540; x += 30) p.drawLine(x, 20, x, 44);
    p.drawLine(60, 20, 540, 20);
    p.drawText(QPointF(555, 34), "g + q");
    p.drawRect(60, 50, 480, 18);
    for (const int x : {60, 540}) p.drawPolygon(QPolygonF({QPointF(x, 68), QPointF(x - 12, 88), QPointF(x + 12, 88)}));
    // The deflection line and its largest value.
    QPainterPath curve(QPointF(60, 120));
    // A quadratic curve passes halfway between its chord and its control point: (120 + 200) / 2 =
    // 160 at x = 300. The arrow drawn below ends at that point, so it has to change with the
    // control point.
    curve.quadTo(QPointF(300, 200), QPointF(540, 120));
    p.setPen(QPen(Qt::black, 2, Qt::DashLine));
    p.drawPath(curve);
    p.drawLine(60, 120, 540, 120);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(300, 120, 300, 160);
    p.drawText(QPointF(310, 150), QString::fromUtf16(u"\u03B4i , \u03B4i + \u03B4ig\u00B7\u03BB  \u2264  fmax = L/n"));
    p.drawLine(60, 205, 540, 205);
    p.drawText(QPointF(292, 200), "L");
    p.drawText(QPointF(555, 150), english ? "Deflection" : "Sehim");
    return image;
}

void PlacePicture() {
    if (Engine.OutputMode == OutputPrinter) {
        print::ProgramPrinter().PaintPicture(DeflectionPicture(common::Language.EnglishFlag != 0), Engine.PageOffsetX + 17,
                                             Engine.PageOffsetY + Engine.LineY, 131.0, 44.0);
        // The picture is 44 high and the position moves by 60, which leaves 16 for the gap before
        // the title. In text output neither branch runs and the position stays where it was.
        Engine.LineY += PictureHeight;
    } else if (Engine.OutputMode == OutputGraphicFile) {
        PrintLineSegment(17, Engine.LineY, 0, 0, 0, -3, 0, ChapterPicture);
        Engine.LineY += PictureHeight;
    }
}

// The three frame strings hold twelve columns of 8, 8, 8, 8, 8, 8, 7, 15, 8, 8, 8 and 3
// characters. The head texts and the cells of RowText are built to these widths, so a changed
// column has to change in all of them.
const char* Top = "ÚÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄ¿";
const char* Separator = "ÃÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄ´";
const char* Bottom = "ÀÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÙ";

// Sets the left edge that Line uses for the rows too, so it has to run before the first row. The
// title carries the TS500 clause for design codes 0 and 1 alone.
void PrintHead() {
    Engine.LineX = 11;
    const int code = model::Options.DesignCodeIndex();
    double x = Engine.LineX;
    PrintLine(PrintableText(common::LangText(" KİRİŞ SEHİM ve ÇATLAK KONTROLU", " BEAMS DEFLECTION AND CRACK CONTROL")) +
                  (code == 0 || code == 1 ? "     (TS500-13.2.4)" : ""),
              x, Engine.LineY, 10, 1);
    Line(Top);
    Engine.LineY += 3;
    x = Engine.LineX;
    PrintLine(PrintableText(common::LangText(
                  "¡  Kiriş ¡  sol T ¡  sağ T ¡  sol M ¡  sağ M ¡  M ac. ¡   Wk  ¡     fmax      ¡ Elastik¡Ani (ëi)¡ëi+ëig·è¡ ò ¡",
                  "¡  Beam  ¡ left T ¡right T ¡ left M ¡right M ¡  M span¡   Wk  ¡     fmax      ¡ Elastic¡   ëi   ¡ëi+ëig·è¡ ò ¡")),
              x, Engine.LineY, 8, 0);
    const std::string& F = model::Options.ForceUnitText;
    const std::string& M = model::Options.MomentUnitText;
    Line("¡   no   ¡   " + F + " ¡   " + F + " ¡  " + M + " ¡  " + M + " ¡  " + M +
         common::LangText(" ¡   mm  ¡      mm       ¡Sehim mm¡Sehim mm¡Sehim mm¡ ñ ¡", " ¡   mm  ¡      mm       ¡Defl. mm¡Defl. mm¡Defl. mm¡ ñ ¡"));
    Line(Separator);
}

void PrintFoot() { Line(Bottom); }

// Has a side effect: the shared material state stays on this beam's material after the call. The
// class is read only after SetElementMaterial, because it belongs to whichever material was set
// last.
bool SteelMember(const model::BeamEntry& e) {
    common::SetElementMaterial(e.MaterialNumber);
    const int steel = common::Materials.CurrentSteelClass;
    return steel >= FirstSteelClass && steel <= LastSteelClass;
}

// Pads with blanks first and then cuts to seven characters, so short and long labels both fill the
// cell. Label 101 becomes "101" and four blanks behind the letter. Rows past BeamCount get the
// letter of "M" instead of "K".
std::string LabelCell(std::int32_t r) {
    const std::string letter = common::ElementLetter(r > Model.BeamCount ? "M" : "K");
    return letter + (column_wall::MemberLabel(Model.BeamTable[r].Number, Model.BeamDivisor) + "      ").substr(0, 7);
}

std::string RowText(std::int32_t r, const DeflectionCrackResult& v, const DeflectionOptions& o) {
    const model::BeamEntry& e = Model.BeamTable[r];
    const bool wall = e.V18 > StoreyWallCode;
    // With a three-digit ratio the cell comes to 15 characters: a blank, "L/360=", seven for the
    // value and one for the wall mark. A ratio with more digits would push the columns after it to
    // the right.
    const std::string limit = "L/" + rt::LTrim(rt::Str(static_cast<float>(wall ? o.LimitRatioWall : o.LimitRatio))) + "=";
    const double fmax = v.AllowedDeflection;
    // The computed deflections are in metres and the allowed one is already in millimetres, so
    // only the first three are multiplied by 1000.
    const PrintedDeflections d = PrintableDeflections(1000 * v.Deflection[1], 1000 * v.Deflection[2], 1000 * v.Deflection[3], fmax);
    const double ff = model::Options.ForceUnitFactor, mf = common::NumberText.MomentUnitFactor;
    // A run without a section shows dashes where a value would need one,
    // and no verdict it could not make.
    const auto deflection = [&](double value) { return v.DeflectionKnown ? FieldNum(value, 7, 3) : DashCell(7); };
    std::string t = "¡" + LabelCell(r) + "¡" + FieldNum(ff * v.LeftShear, 7, 2) + " ¡" + FieldNum(ff * v.RightShear, 7, 2) + " ¡" +
                    FieldNum(mf * v.LeftMoment, 7, 2) + " ¡" + FieldNum(mf * v.RightMoment, 7, 2) + " ¡" + FieldNum(mf * v.SpanMoment, 7, 2) +
                    " ¡ " + (v.CrackWidthKnown ? FieldNum(v.CrackWidth, 5, 2) : DashCell(5)) + " ¡ " + limit + FieldNum(fmax, 7, 2) +
                    (wall ? "w" : " ") + "¡" + deflection(d.Elastic) + " ¡";
    // Rows past BeamCount show no immediate and long-term values when the results come from the
    // finite-element model. The two blank cells keep the full width of 8, so the verdict column
    // stays in line.
    if (o.FeaResults && r > Model.BeamCount) t += "        ¡        ¡";
    else t += deflection(d.Immediate) + " ¡" + deflection(d.LongTerm) + " ¡";
    if (!v.DeflectionKnown) return t + " - ¡";
    return t + (d.Exceeded ? " ñ " : " ò ") + "¡";
}

}  // namespace

// With 20 allowed, an elastic value of −15 prints as 15 and one of −25 as 0.8 × 20 = 16; an
// immediate −25 prints as 18. The verdict compares the immediate value after this replacement, and
// a value equal to the allowed one does not exceed it. The long-term value has no part in the
// verdict.
PrintedDeflections PrintableDeflections(double elastic, double immediate, double longTerm, double allowed) {
    PrintedDeflections d{elastic, immediate, longTerm, false};
    if (d.Elastic < 0) d.Elastic = std::fabs(d.Elastic) > allowed ? 0.8 * allowed : std::fabs(d.Elastic);
    if (d.Immediate < 0) d.Immediate = std::fabs(d.Immediate) > allowed ? 0.9 * allowed : std::fabs(d.Immediate);
    if (d.LongTerm < 0) d.LongTerm = std::fabs(d.LongTerm);
    d.Exceeded = d.Immediate > allowed;
    return d;
}

void PrintBeamDeflectionCrack() {
    // 1. A building without frame beams prints nothing.
    if (Model.BeamCount == 0) return;
    // The finite-element tables are those the start-up loaded; when it
    // did not, they stay empty and each run keeps its own deflections.
    const DeflectionOptions o = LoadDeflectionOptions();
    // Has to come before the loop: BeamDeflectionCrack reads the member load list made here.
    ListMemberLoads();
    BuildMemberOrder(OrderBeams);
    PrintPageHeader(2);
    // 2. to 4. Picture, head and the chapter index entry.
    PlacePicture();
    PrintHead();
    column_wall::StartChapterEntry(Engine.CurrentTab == 1 ? DeflectionChapter : DeflectionOtherTabChapter, "KİRİŞ SEHİM ve ÇATLAK KONTROLU",
                                   "BEAMS DEFLECTION AND CRACK CONTROL");
    // 5. Beam loop; a beam without results keeps no row (nothing carries over).
    for (long k = 1; k <= decltype(Engine.MemberOrderList)::Upper; ++k) {
        const std::int32_t r = Engine.MemberOrderList[k];
        // The order list is filled from 1 and ends at its first entry without a valid beam, so
        // this leaves the loop rather than skipping the entry.
        if (r <= 0 || !Model.BeamTable.InRange(r) || Model.BeamTable[r].Number == 0) break;
        const model::BeamEntry& e = Model.BeamTable[r];
        if (!slab_beam::StoreySelected(e.Number, Model.BeamDivisor)) continue;
        const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
        const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
        if (slab_beam::BeyondSymmetry(x1, y1, x2, y2)) continue;
        // Closes the table and opens it again on the new page while there is still room for the
        // foot. Text output has no pages and never breaks.
        if (Engine.OutputMode != OutputTextFile && Engine.LineY > Engine.UsablePageHeight - 10) {
            PrintFoot();
            PrintPageHeader(1);
            PrintHead();
        }
        model::BeamRecord rec;
        rt::Get(model::BeamFileNo, r, rec);
        if (rec.Get(model::BeamRecord::PanelRecord) > 0) continue;
        if (SteelMember(e)) continue;
        // A run is several rows of the beam table, but only its first segment yields a result to
        // print; the others come back with NotFirstSegment and are passed over below.
        const DeflectionCrackResult v = BeamDeflectionCrack(r, o);
        if (v.NotFirstSegment || !v.Computed) continue;
        Line(RowText(r, v, o));
    }
    // 10. Foot and the wall note.
    PrintFoot();
    Line(" w : " + common::LangText("Kiriş üzerinde kat yüksekliğinde tuğla duvar", "Story-height brick wall on beam"));
    common::SetElementMaterial(0);
}

}  // namespace dralip::member_checks
