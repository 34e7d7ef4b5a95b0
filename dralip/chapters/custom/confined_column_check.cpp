// The confined column connection check of the custom tables.

#include "dralip/chapters/custom/confined_column_check.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "engineering/geometry/beam_span_run.h"
#include "model/project/project_model.h"
#include "model/results/member_record_holds.h"
#include "model/results/result_files.h"
#include "platform/print/printer.h"
#include "platform/rt/filetable.h"

namespace dralip {

namespace {

using BR = model::BeamRecord;

// Gives a field its exact width, cutting longer text, since the borders are drawn for fixed
// widths.
std::string Fit(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

// The converter needs a variable for its offset; each line starts again at 0 and the value left
// there is not used.
std::string Converted(const std::string& text) {
    int offset = 0;
    return ConvertTurkishChars(text, offset);
}

// Moves down first and prints then, so Engine.LineY stays at the line just printed and the next
// call continues from there.
void Line(const std::string& text, double step = 3) {
    Engine.LineY += step;
    PrintLine(text, Engine.LineX, Engine.LineY, 8, 0);
}

std::string Border(char left, char joint, char right) {
    std::string r(1, left);
    // The widths add up to 91, and the eight border characters make 99. ConfinedSideLine has to
    // fill the same fields: its beam cell is 7 + 5 = 12 and its ratio cell 1 + 5 + 11 = 17.
    const int widths[] = {8, 14, 12, 5, 5, 17, 30};
    for (int i = 0; i < 7; ++i) {
        r.append(static_cast<std::size_t>(widths[i]), '\xC4');
        r += i == 6 ? right : joint;
    }
    return r;
}

void Heading() {
    PrintLine(PrintableText(common::LangText(" İMAR YÖNETMELİĞİ, KAPALI ÇIKMALI YAPIDA KUŞATILMIŞ KOLON KONTROLU",
                                             " ZONING REGULATION, BEAM-COLUMN CONNECTION CONTROL IN CONFINED BALCONY STRUCTURES")),
              Engine.LineX, Engine.LineY, 10, 1);
    Line(Converted(Border('\xDA', '\xC2', '\xBF')));
    Line(PrintableText(common::LangText(
        "¡Kolon   ¡Kiriş konumu  ¡   Kiriş    ¡  bw ¡  bc ¡  bw / bc        ¡           AÇIKLAMA           ¡",
        "¡Column  ¡Beam position ¡   Beam     ¡  bw ¡  bc ¡  bw / bc        ¡         EXPLANATION          ¡")));
}

void Bottom() { Line(Converted(Border('\xC0', '\xC1', '\xD9'))); }

}  // namespace

// Walks over the beams and collects the columns at the far end of runs whose other end rests on
// cross beams. Code 3 means the run's start is that end, code 4 its end. A beam adds its column
// only if a cross beam there is marked and none of those looked at has columns at both ends. The
// result holds column table indexes, each once, in order of column number.
std::vector<long> ConfinedCheckColumns(const BeamIndex& beams) {
    const model::ProjectModel& m = model::Model;
    std::vector<long> list;
    for (long g = 1; g <= beams.Count() && g <= decltype(m.BeamTable)::Upper; ++g) {
        if (m.BeamTable[g].V15 != 0) continue;  // wall panel
        // The continuous beam of g: the spans of its member between supports.
        const engineering::BeamSpanRun run = engineering::FindBeamSpanRun(
            static_cast<std::int32_t>(g), 0, static_cast<std::int32_t>(beams.Count()));
        const double length = run.Length;
        // b is the first and c the last span of the run; in a run of one span both are the same
        // record.
        const BR& b = beams.Record(run.First);
        const BR& c = beams.Record(run.Last);
        int code = beams.Record(g).Get(BR::EndCondition);
        // Only runs shorter than 3 may get a code other than the beam's own. An outer span with
        // condition 1 or 2, no neighbour and the tested shear sign sets the code outright; an
        // outer span that already has 3 or 4 passes it on only to a beam with code 0.
        if (length < 3) {
            if (b.Get(BR::LeftShear, 1) < 0 && b.Get(BR::EndCondition) == 1 && b.Get(BR::PreviousSpan) == 0) code = 3;
            else if (b.Get(BR::EndCondition) == 3 && code == 0) code = 3;
            // Tested after the start, so a run that meets both shear conditions ends with code 4.
            // The inherited 4 cannot replace a 3 set above, because it needs code 0.
            if (c.Get(BR::RightShear, 1) > 0 && c.Get(BR::EndCondition) == 2 && c.Get(BR::NextSpan) == 0) code = 4;
            else if (c.Get(BR::EndCondition) == 4 && code == 0) code = 4;
        }
        const BR& a = beams.Record(g);
        long candidates[4] = {};
        long support = 0;
        if (code == 3) {
            // The run counts only if its start has a cross beam, its far end has a column and no
            // span comes before it.
            if (static_cast<std::int16_t>(b.Get(BR::StartCrossBeam1) + b.Get(BR::StartCrossBeam2)) == 0 || c.Get(BR::EndColumn) == 0 ||
                b.Get(BR::PreviousSpan) > 0)
                continue;
            // The cross beams of the run's outer end come first, then those of beam g itself. For
            // an outer span these are the same beams, and looking at them twice changes nothing.
            candidates[0] = b.Get(BR::StartCrossBeam1), candidates[1] = b.Get(BR::StartCrossBeam2);
            candidates[2] = a.Get(BR::StartCrossBeam1), candidates[3] = a.Get(BR::StartCrossBeam2);
            support = c.Get(BR::EndColumn);
        } else if (code == 4) {
            // The mirror image of code 3: cross beams at the end of the last span, the column at
            // the start of the first.
            if (static_cast<std::int16_t>(c.Get(BR::EndCrossBeam1) + c.Get(BR::EndCrossBeam2)) == 0 || b.Get(BR::StartColumn) == 0 ||
                c.Get(BR::NextSpan) > 0)
                continue;
            candidates[0] = c.Get(BR::EndCrossBeam1), candidates[1] = c.Get(BR::EndCrossBeam2);
            candidates[2] = a.Get(BR::EndCrossBeam1), candidates[3] = a.Get(BR::EndCrossBeam2);
            support = b.Get(BR::StartColumn);
        } else {
            continue;
        }
        bool marked = false, cancelled = false;
        for (long n : candidates) {
            if (n <= 0 || n > beams.Count() || n > decltype(m.BeamTable)::Upper) continue;
            const BR& d = beams.Record(n);
            // A cross beam with columns at both ends rules the run out, even when an earlier
            // candidate was marked, so the search can stop here.
            if (d.Get(BR::StartColumn) > 0 && d.Get(BR::EndColumn) > 0) {
                cancelled = true;
                break;
            }
            // The part of V18 above the last four digits is the kind: 12345 gives 1, 20000 gives
            // 2. Only kind 1 marks the run, and a beam with slabs on both sides is set to 0 and
            // does not count.
            int kind = static_cast<int>(std::floor(m.BeamTable[n].V18 / 10000.0));
            if (d.Get(BR::LeftSlab) > 0 && d.Get(BR::RightSlab) > 0) kind = 0;
            if (kind == 1) marked = true;
        }
        if (cancelled || !marked || support <= 0) continue;
        // Several beams can lead to the same column; it is listed once, otherwise its block would
        // be printed again for each.
        if (std::find(list.begin(), list.end(), support) == list.end()) list.push_back(support);
    }
    // The list holds table indexes, so the order has to come from the column numbers behind them.
    std::stable_sort(list.begin(), list.end(), [&](long p, long q) { return m.ColumnTable[p].Number < m.ColumnTable[q].Number; });
    return list;
}

// Builds one of the four lines of a column and collects its failures in flags: 1 for a ratio that
// is too low or missing, 2 for a side without a beam. The verdict stands on the line of side 4, so
// the caller sets flags to 0 for each column and asks for the sides in the order 1 to 4. The side
// also indexes Names and must stay within that range.
std::string ConfinedSideLine(long column, int side, const SideBeam& beam, const BeamIndex& beams, int& flags) {
    const model::ProjectModel& m = model::Model;
    const model::ColumnEntry& c = m.ColumnTable[column];
    std::string cell;
    // The column's name stands on the first of its lines and its size on the last; the two between
    // stay blank.
    if (side == 1) cell = common::ElementLetter("S") + common::ElementName(c.Number, m.ColumnDivisor);
    if (side == 4) cell = std::to_string(c.SizeX) + "/" + std::to_string(c.SizeY);
    static const char* const Names[5][2] = {
        {"", ""}, {"Sağ taraf", "Right side"}, {"Sol taraf", "Left side"}, {"Üst taraf", "Upper side"}, {"Alt taraf", "bottom side"}};
    std::string line = "¡" + Fit(cell, 8) + "¡" + Fit(common::LangText(Names[side][0], Names[side][1]), 14);
    if (beam.Beam == 0) {
        line += std::string("¡") + " -     " + "     ¡     ¡     ¡                 ¡";
        // A single side without a beam is enough to make the connection unconfined.
        flags |= 2;
    } else {
        const BR& r = beams.Record(beam.Beam);
        const int end = r.Get(BR::EndCondition);
        // Condition 3 or 4 adds a mark of five characters after the name; other beams get five
        // blanks, so the field keeps its width.
        line += "¡" + Fit(common::ElementLetter("K") + common::ElementName(m.BeamTable[beam.Beam].Number, m.BeamDivisor), 7) +
                (end == 3 || end == 4 ? " ÃÄÄÄ" : "     ") + "¡" + common::FieldNum(beam.Bw, 4, 0) + " ¡" + common::FieldNum(beam.Bc, 4, 0) + " ¡ ";
        if (beam.Bc > 0) {
            // The widths print without decimals, but the ratio uses the stored values with one
            // decimal. 30 / 50 = 0.60 fails and 40 / 50 = 0.80 passes. Exactly 0.75 passes too,
            // though the cell then reads "0.75 > 0.75".
            const double ratio = beam.Bw / beam.Bc;
            line += common::FieldNum(ratio, 5, 2);
            if (ratio < 0.75) {
                line += " < 0.75  ñ ";
                flags |= 1;
            } else {
                line += " > 0.75  ò ";
            }
        } else {
            // A face that rounds to 0 gives no ratio: the connection is not confined.
            line += "  -  " + std::string("           ");
            flags |= 1;
        }
        line += "¡";
    }
    // By now flags holds the findings of all four sides; any bit set gives the unconfined text.
    if (side == 4)
        line += Fit(flags != 0 ? common::LangText("KUŞATILMAMIŞ KOLON BİRLEŞİMİ", "UNCONFINED COLUMN CONNECTION")
                               : common::LangText("KUŞATILMIŞ KOLON BİRLEŞİMİ", "CONFINED COLUMN CONNECTION"),
                    30);
    else
        line += std::string(30, ' ');
    return line + "¡";
}

// Draws the sketch in fixed pixel coordinates on a white image of 420 x 170. The left part shows
// the balcony, the right part a column with its four beams, and the labels follow the language
// setting.
QImage MakeClosedProjectionSketch() {
    QImage image(420, 170, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor ink(0, 0, 0), beam(0, 0, 160), wall(150, 150, 150);
    // Left: the floor edge, the enclosed balcony beyond it on two cantilevers.
    p.setPen(QPen(ink, 2));
    p.drawLine(QPointF(15, 120), QPointF(205, 120));
    p.fillRect(QRectF(45, 62, 130, 58), QColor(225, 225, 225));
    p.setPen(QPen(wall, 5));
    p.drawPolyline(QPolygonF{{45, 120}, {45, 62}, {175, 62}, {175, 120}});
    p.setPen(QPen(beam, 1.5));
    for (const double x : {45.0, 175.0}) {
        p.drawLine(QPointF(x - 4, 120), QPointF(x - 4, 62));
        p.drawLine(QPointF(x + 4, 120), QPointF(x + 4, 62));
    }
    p.setPen(QPen(ink, 1));
    p.setBrush(ink);
    for (const double x : {45.0, 175.0}) p.drawRect(QRectF(x - 7, 120, 14, 14));
    // Without this the beam rectangles of the right part would be filled with ink as well.
    p.setBrush(Qt::NoBrush);
    // Right: a column and the beams of its four sides.
    const QRectF column(289, 66, 22, 22);
    p.setPen(QPen(beam, 1.5));
    // Each beam ends on an edge of the column square, which spans 289 to 311 and 66 to 88: here 18
    // + 48 = 66. If the square moves, all four rectangles must move with it.
    p.drawRect(QRectF(293, 18, 14, 48));    // upper
    p.drawRect(QRectF(293, 88, 14, 48));    // bottom
    p.drawRect(QRectF(241, 70, 48, 14));    // left
    p.drawRect(QRectF(311, 70, 48, 14));    // right
    p.setPen(QPen(ink, 1));
    p.setBrush(ink);
    p.drawRect(column);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 1, Qt::DashLine));
    p.drawLine(QPointF(205, 90), QPointF(230, 78));
    // The names, size 8, as the table's sides.
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(ink);
    const auto label = [&](std::string_view turkish, std::string_view english, double x, double y) {
        // drawText places the baseline, so 10 is added to let y stand for about the top of the
        // text. The labels are written in plain letters, as Latin-1 lacks some Turkish ones.
        p.drawText(QPointF(x, y + 10), QString::fromLatin1(common::LangText(turkish, english).c_str()));
    };
    label("KAPALI CIKMA", "CONFINED BALCONY", 50, 30);
    label("Ust taraf", "Upper side", 280, 3);
    label("Alt taraf", "Bottom side", 280, 140);
    label("Sol taraf", "Left side", 230, 55);
    label("Sag taraf", "Right side", 338, 55);
    return image;
}

// Puts the sketch on the page and moves Engine.LineY below it. Output modes other than printer and
// graphic file get no sketch and no gap.
void PlaceClosedProjectionSketch() {
    if (Engine.OutputMode == OutputPrinter) {
        // 99 by 40 keeps very nearly the proportions of the 420 x 170 image, so the sketch is not
        // distorted.
        print::ProgramPrinter().PaintPicture(MakeClosedProjectionSketch(), Engine.PageOffsetX + 20, Engine.PageOffsetY + Engine.LineY + 4, 99.0, 40.0);
        Engine.LineY += 43;
    } else if (Engine.OutputMode == OutputGraphicFile) {
        Engine.LineY += 5;
        Pages.PicturesLoaded += 1;
        LoadPictureSlot(Pages.PicturesLoaded);
        Pages.GifPicture[static_cast<std::size_t>(Pages.PicturesLoaded)] = MakeClosedProjectionSketch();
        // The picture is named by its slot number plus 101: slot 3 is drawn with code 104. The
        // counter must therefore not change between filling the slot and this call.
        PrintLineSegment(17, Engine.LineY, 0, 0, 0, -3, 0, Pages.PicturesLoaded + 101);
        Engine.LineY += 40;
    }
}

void PrintConfinedColumnConnectionCheck() {
    PrintPageHeader(0);
    PlaceClosedProjectionSketch();
    Engine.LineY += 3;
    // The note exists only in Turkish and is left out of English output.
    if (common::Language.EnglishFlag == 0) {
        Line(Converted("11.3.2025 tarihli Planlı Alanlar Yönetmeliğindeki değişiklikler nedeniyle kuşatılmışlık kontrolu yapılmasına"));
        Line(Converted("gerek yoktur. A12, A13 ve A32 tipi taşıyıcı sistemlerin kullanıldığı binalar hariç,"));
        Line(Converted("çerçeve kirişleriyle bağlanması zorunludur."));
    }
    Engine.LineY += 6;
    Heading();
    // The continuous-beam walk reads the beam records of each span again.
    const rt::HeldReads held = model::HoldMemberRecordFiles();
    BeamIndex beams;
    // Has to run before the column search and the side tables, which both read the records and
    // counts held in this index.
    beams.Build();
    const std::vector<long> columns = ConfinedCheckColumns(beams);
    const model::ProjectModel& m = model::Model;
    for (long column : columns) {
        if (column > decltype(m.ColumnTable)::Upper) continue;
        model::VerticalMemberRecord record;
        rt::Get(model::ColumnFileNo, column, record);
        // The top joint is the key: FindColumnSideBeams compares it with the start and end node of
        // each beam to tell which end lies at this column.
        const ColumnSideTable sides = FindColumnSideBeams(beams, column, record.Get(model::VerticalMemberRecord::TopJoint));
        Line(Converted(Border('\xC3', '\xC5', '\xB4')));
        // Starts at 0 for each column, otherwise one unconfined column would make all that follow
        // unconfined.
        int flags = 0;
        for (int s = 1; s <= 4; ++s) Line(Converted(ConfinedSideLine(column, s, sides[static_cast<std::size_t>(s)], beams, flags)));
        // Tested after a whole column, so its four lines never split across pages. The next block
        // needs five steps of 3 and the closing border one more, 18 in all, which fits in the 25
        // kept free.
        if (Engine.LineY > Engine.UsablePageHeight - 25 && Engine.OutputMode != OutputTextFile) {
            Bottom();
            PrintPageHeader(1);
            Heading();
        }
    }
    Bottom();
}

}  // namespace dralip
