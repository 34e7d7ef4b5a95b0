/*
 * Prints the plastic hinge results of a nonlinear analysis as two boxed tables, first beams, then
 * columns. For each table a list of record numbers is built with a sort key taken from the hinge
 * parameters and ordered so that members hinging at the lowest parameter come first; the row
 * builders then read each record again to format it. Everything printed moves down the page
 * through the shared Engine.LineY, so the order of the calls is the layout. Records are read by
 * file number, and neither file is opened here.
 */
#include "dralip/chapters/capacity/plastic_hinge_chapter.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <string>
#include <utility>

#include "common/helpers/lang_text.h"
#include "dralip/chapters/column_wall/chapter_entry.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "model/project/project_model.h"
#include "model/results/hinge_result_fields.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/print/printer.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"

namespace dralip::capacity {

namespace {

using B = model::BeamRecord;
using V = model::VerticalMemberRecord;
namespace H = model::HingeResults;

// Sort key of a member without a hinge. A stored 16-bit parameter divided by 100 is at most
// 327.67, so no real hinge reaches this value and such members sort last.
constexpr std::int32_t NoHingeKey = 10000;
// Picture of the chapter in the graphic page file.
constexpr int HingePictureNumber = 23;

// Steps down 3 units before printing, so LineY stays on the line just printed and the page-break
// tests compare that position.
void Line(const std::string& text, double size = 8, int bold = 0) {
    Engine.LineY += 3;
    double x = Engine.LineX;
    PrintLine(PrintableText(text), x, Engine.LineY, size, bold);
}

// Unlike Line, this does not step down first: the caller must have made the room.
void Title(const std::string& text) {
    double x = Engine.LineX;
    PrintLine(PrintableText(text), x, Engine.LineY, 10, 1);
}

// The chapter's figure on the printer: a beam between two columns with the
// hinges at its ends, the end names i and j and the reduced stiffness EIp.
QImage HingeFigure() {
    // The 3:1 pixel ratio matches the 60 by 20 area PlaceFigure paints into, so the figure is not
    // distorted.
    QImage image(600, 200, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the background must be filled before drawing.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 3));
    p.drawRect(60, 20, 30, 170);
    p.drawRect(510, 20, 30, 170);
    p.drawRect(90, 50, 420, 40);
    // Set only after the members are drawn: the rectangles stay outlines while the hinges become
    // filled dots.
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(120, 70), 10, 10);
    p.drawEllipse(QPointF(480, 70), 10, 10);
    p.setFont(QFont("DejaVu Sans", 20));
    p.drawText(QPointF(112, 130), "i");
    p.drawText(QPointF(472, 130), "j");
    p.drawText(QPointF(230, 150), QString::fromUtf16(u"EIp = V \u00B7 EI"));
    return image;
}

// The printer gets the drawn image, the graphic file only a reference to a picture number. Each
// branch moves LineY past its own figure; text output prints nothing and keeps its position.
void PlaceFigure() {
    if (Engine.OutputMode == OutputPrinter) {
        print::ProgramPrinter().PaintPicture(HingeFigure(), Engine.PageOffsetX + 30, Engine.PageOffsetY + Engine.LineY,
                                             60.0, 20.0);
        Engine.LineY += 20;
    } else if (Engine.OutputMode == OutputGraphicFile) {
        PrintLineSegment(20, Engine.LineY, 0, 0, 0, -3, 0, HingePictureNumber);
        Engine.LineY += 25;
    }
}

// A force parameter cell: the parameter / 100, blank when none formed.
std::string ParameterCell(std::int16_t stored) { return stored < 1 ? std::string(6, ' ') : FieldNum(stored / 100.0, 6, 3); }
// Scales by 10000, so a stored 2500 shows as 0.25. Zero is printed as a number, not left blank as
// in ParameterCell.
std::string RatioCell(std::int16_t stored) { return FieldNum(stored / 10000.0, 6, 3); }

// Pads with six blanks and then cuts to six characters, so the column edge stays aligned for short
// numbers; longer text loses its end.
std::string MemberCell(const char* letter, std::int32_t number) {
    std::string s = common::ElementLetter(letter) + std::to_string(number) + "      ";
    return s.substr(0, 6);
}

// A boxed table: its head lines, its rows (built on demand) and its bottom,
// with the head printed again after a page break.
struct HingeTable {
    std::string top, heading, separator, bottom;
    void Head() const {
        Line(top);
        Line(heading);
        Line(separator);
    }
    // Calls rowText with the record number just before each row is printed. An empty list still
    // gives a head and a closed box.
    template <class RowText>
    void Rows(const std::vector<HingeListEntry>& list, RowText rowText) const {
        Head();
        for (const HingeListEntry& e : list) {
            // The 10 units kept free hold one more row and the bottom line, 3 units each: a row
            // started exactly at the limit ends 7 above the page end, the bottom 4 above. Text
            // output has no page breaks.
            if (Engine.OutputMode != OutputTextFile && Engine.LineY > Engine.UsablePageHeight - 10) {
                Line(bottom);
                PrintPageHeader(1);
                Head();
            }
            Line(rowText(e.Row));
        }
        Line(bottom);
    }
};

std::vector<HingeListEntry> BeamHingeList() {
    std::vector<HingeListEntry> list;
    const std::int32_t rows = model::Model.BeamCount + model::Model.SlabBeamCount;
    list.reserve(static_cast<std::size_t>(std::max(0, rows)));
    // Record numbers start at 1, and the slab beams are read after the BeamCount frame beams.
    for (std::int32_t m = 1; m <= rows; ++m) {
        B r;
        rt::Get(model::BeamFileNo, m, r);
        // Records with a nonzero panel field get no row in the beam table.
        if (r.Get(B::PanelRecord) != 0) continue;
        list.push_back({m, HingeOrderKey({r.Get(H::BeamLoadParameter1), r.Get(H::BeamLoadParameter2)})});
    }
    OrderByFirstHinge(list);
    return list;
}

std::vector<HingeListEntry> ColumnHingeList() {
    std::vector<HingeListEntry> list;
    // Every column record, the polygon columns after the plain ones included.
    const std::int32_t rows = model::Model.ColumnTotal;
    list.reserve(static_cast<std::size_t>(std::max(0, rows)));
    for (std::int32_t m = 1; m <= rows; ++m) {
        V r;
        rt::Get(model::ColumnFileNo, m, r);
        list.push_back({m, HingeOrderKey({r.Get(H::ColumnLoadParameterXBottom), r.Get(H::ColumnLoadParameterXTop),
                                          r.Get(H::ColumnLoadParameterYBottom), r.Get(H::ColumnLoadParameterYTop)})});
    }
    OrderByFirstHinge(list);
    return list;
}

std::string BeamRow(std::int32_t m) {
    B r;
    rt::Get(model::BeamFileNo, m, r);
    // The unit factor applies to the yield moments only; parameters and ratios have their own
    // fixed scaling.
    const double u = model::Options.ForceUnitFactor;
    const std::string v = " \xA1 ";
    // Cell widths must agree with the box strings in PrintPlasticHingeResults: a 6-character cell
    // with a blank on each side fills an 8-wide column, a 9-character moment an 11-wide one.
    return v + MemberCell("K", model::Model.BeamTable[m].Number) + v + FieldNum(r.Get(H::BeamYieldMomentTop1) * u, 9, 2) + v +
           FieldNum(r.Get(H::BeamYieldMomentBottom1) * u, 9, 2) + v + FieldNum(r.Get(H::BeamYieldMomentTop2) * u, 9, 2) + v +
           FieldNum(r.Get(H::BeamYieldMomentBottom2) * u, 9, 2) + v + ParameterCell(r.Get(H::BeamLoadParameter1)) + v +
           ParameterCell(r.Get(H::BeamLoadParameter2)) + v + RatioCell(r.Get(H::BeamStiffnessRatio1)) + v +
           RatioCell(r.Get(H::BeamStiffnessRatio2)) + " \xA1";
}

std::string ColumnRow(std::int32_t m) {
    V r;
    rt::Get(model::ColumnFileNo, m, r);
    const std::string v = " \xA1 ";
    // Top comes before bottom here, to match the heading, although ColumnHingeList names the
    // bottom first; the order does not matter for a minimum.
    return v + MemberCell("S", model::Model.ColumnTable[m].Number) + v + ParameterCell(r.Get(H::ColumnLoadParameterXTop)) + v +
           ParameterCell(r.Get(H::ColumnLoadParameterXBottom)) + v + ParameterCell(r.Get(H::ColumnLoadParameterYTop)) + v +
           ParameterCell(r.Get(H::ColumnLoadParameterYBottom)) + v + RatioCell(r.Get(V::EndHinge(1))) + v +
           RatioCell(r.Get(V::EndHinge(3))) + v + RatioCell(r.Get(V::EndHinge(2))) + v + RatioCell(r.Get(V::EndHinge(4))) +
           " \xA1";
}

}  // namespace

// Takes the smallest positive parameter and rounds it to a whole number, halves to even. Stored 0,
// 250 and 180 give 2.5 and 1.8, so the key is 2; 250 alone also gives 2. Members whose first
// hinges lie close together can therefore share a key. Zero and negative values count as no hinge.
std::int32_t HingeOrderKey(std::initializer_list<std::int16_t> parameters) {
    double key = NoHingeKey;
    for (const std::int16_t p : parameters) {
        const double value = p / 100.0;
        if (value > 0 && value < key) key = value;
    }
    return static_cast<std::int32_t>(rt::RoundEven(key));
}

// Exchange sort, ascending by key. It does not keep the order of equal keys: with keys 5, 5, 3 the
// first swap puts the first 5 behind the second. Another sort could change the printed order of
// such members. Writing a + 1 < size() keeps an empty list from wrapping below zero.
void OrderByFirstHinge(std::vector<HingeListEntry>& list) {
    for (std::size_t a = 0; a + 1 < list.size(); ++a)
        for (std::size_t b = a + 1; b < list.size(); ++b)
            if (list[b].Key < list[a].Key) std::swap(list[a], list[b]);
}

void PrintPlasticHingeResults() {
    PrintPageHeader(0);
    column_wall::StartChapterEntry(PlasticHingeChapter, "NONLINEER ANALİZ PLASTİK MAFSAL SONUÇLARI", "NONLINEAR ANALYSIS PLASTIC HINGE RESULTS");
    Title(common::LangText("   NONLINEER ANALİZ KİRİŞ PLASTİK MAFSAL SONUÇLARI", "   NONLINEAR ANALYSIS BEAM PLASTIC HINGE RESULTS  "));
    Engine.LineY += 3;
    PlaceFigure();
    Line(common::LangText("  è    : Nonlineer Analiz Deprem yük parametresi", "  è    : Nonlinear Analysis Seismic force parameter"));
    Line(common::LangText("  Vi,j : Nonlineer Analiz eleman uçları rijitlik azalma oranı (EIp/EI)",
                          "  Vi,j : Nonlinear Analysis member joint rigidty reduce ratio (EIp/EI)"));

    const HingeTable beams{
        " ÚÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄ¿",
        common::LangText(" ¡ KIRIS  ¡  ust  Myi ¡  alt  Myi ¡  ust  Myj ¡  alt  Myj ¡   èi   ¡   èj   ¡   Vi   ¡   Vj   ¡",
                         " ¡  BEAM  ¡  top  Myi ¡  bot. Myi ¡  top  Myj ¡  bot. Myj ¡   èi   ¡   èj   ¡   Vi   ¡   Vj   ¡"),
        " ÃÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄ´",
        " ÀÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÙ"};
    beams.Rows(BeamHingeList(), BeamRow);
    WriteTextLine("");
    WriteTextLine("");

    Engine.LineY += 5;
    // Starts a new page unless about 60 units remain, so the column title and table head are not
    // stranded at the foot of a page.
    if (Engine.OutputMode != OutputTextFile && Engine.LineY > Engine.UsablePageHeight - 60) PrintPageHeader(0);
    Title(common::LangText("   NONLINEER ANALİZ KOLON PLASTİK MAFSAL SONUÇLARI", "   NONLINEAR ANALYSIS COLUMN PLASTIC HINGE RESULTS"));
    const HingeTable columns{
        " ÚÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄ¿",
        common::LangText(" ¡ KOLON  ¡   èxu  ¡   èxd  ¡   èyu  ¡   èyd  ¡   Vxu  ¡   Vxd  ¡   Vyu  ¡   Vyd  ¡",
                         " ¡ COLUMN ¡   èxu  ¡   èxd  ¡   èyu  ¡   èyd  ¡   Vxu  ¡   Vxd  ¡   Vyu  ¡   Vyd  ¡"),
        " ÃÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄ´",
        " ÀÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÙ"};
    columns.Rows(ColumnHingeList(), ColumnRow);
}

}  // namespace dralip::capacity
