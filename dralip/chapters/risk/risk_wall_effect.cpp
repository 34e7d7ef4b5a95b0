// The infill walls of the risky-building check: each storey's effective
// wall areas in X and Y from the walls of the wall table and the walls on
// beam lines, the table of the critical storey's walls, and the storey plan
// pictures the viewer's risky-building report leaves beside the project.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <QImage>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/risk/risk_chapter_state.h"
#include "dralip/chapters/risk/risk_figures.h"
#include "dralip/chapters/risk/risk_lines.h"
#include "dralip/chapters/risk/risk_member_index.h"
#include "dralip/chapters/risk/risk_sections.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "dralip/office_export/risk_chapter_close.h"
#include "engineering/risk/infill_wall_runs.h"
#include "engineering/risk/risk_limits.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/print/printer.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace risk {

namespace {

using common::FieldNum;
using common::FormatNum;
using common::LangText;
using dralip::Engine;
using model::Model;
using BR = model::BeamRecord;

// Widths of the twelve cells between the bars, used by the top, separator and bottom rules. The
// fixed head texts and the cells built in PrintRow follow the same widths, so a change here has to
// be made there as well.
constexpr std::initializer_list<int> WallCells = {8, 8, 8, 8, 5, 4, 10, 5, 13, 16, 6, 6};
// Screen pixels per millimetre of print: the printer's twips per mm over
// the screen's twips per pixel.
constexpr double PixelsPerMm = (1440.0 / 25.4) / 15.0;

// The level of storey s less the level of the entry below it, in metres: levels 6.0 and 3.0 give
// 3.0, and callers multiply by 100 where centimetres are needed. A storey outside 1..99 gives 0
// instead of reading past the table.
double StoreyHeight(std::int32_t s) {
    if (s < 1 || s > 99) return 0;
    return static_cast<double>(Model.StoreyTable[s].Level) - Model.StoreyTable[s - 1].Level;
}

// One wall on its way from either source to the sums and the printed row. H, Be and B are in cm
// and L in m, as the table head shows them. V.Ab is an input that must be set before Evaluate; the
// rest of V is its result.
struct WallRow {
    std::string Id;  // the first cell without its bars
    std::int32_t Axis = 0, First = 0, Second = 0, Kind = 0;
    double H = 0, Be = 0, B = 0, L = 0;
    engineering::risk::InfillWallValues V;
    double AknX = 0, AknY = 0;
    bool InFrame = false;
};

// PrintRow calls this again after a page break, so the title and both head lines repeat on each
// page the table reaches.
void TableHead() {
    Engine.LineX = 11;
    RiskLine(LangText(" KRİTİK KAT DUVAR ETKİ KONTROLU", " WALL EFFECTIVE CONTROL OF CRITICAL STORY"), 10, 1);
    RiskFrameLine(RiskFrame("Ú", "Â", "¿", WallCells));
    RiskLine(LangText("¡  Duvar ¡   aks  ¡   sol  ¡   sağ  ¡  H  ¡  B ¡Duvar tipi¡  L  ¡  Rd/B < 40  ¡   Ab/Aw < 0.05 ¡ Aknx ¡ Akny ¡",
                      "¡  Wall  ¡   axis ¡   left ¡   right¡  H  ¡  B ¡Wall type ¡  L  ¡  Rd/B < 40  ¡   Ab/Aw < 0.05 ¡ Aknx ¡ Akny ¡"));
    RiskLine(LangText("¡   no   ¡        ¡   aks  ¡   aks  ¡  cm ¡ cm ¡          ¡  m  ¡             ¡                ¡   m² ¡   m² ¡",
                      "¡   no   ¡        ¡   axis ¡   axis ¡  cm ¡ cm ¡          ¡  m  ¡             ¡                ¡   m² ¡   m² ¡"));
    RiskFrameLine(RiskFrame("Ã", "Å", "´", WallCells));
}

void PrintRow(const WallRow& w) {
    // The open table is closed with its bottom rule before the new page starts. Text output has no
    // pages to fill, so it skips the break.
    if (!TextOutput() && Engine.LineY > Engine.UsablePageHeight - 10) {
        RiskFrameLine(RiskFrame("À", "Á", "Ù", WallCells));
        dralip::PrintPageHeader(1);
        TableHead();
    }
    std::string slender, openings;
    // A zero thickness or a zero Aw gives a ratio of 0 instead of a division by zero.
    const double rdb = w.Be > 0 ? w.V.Rd / w.Be : 0;
    const double abw = w.V.Aw > 0 ? w.V.Ab / w.V.Aw : 0;
    if (w.InFrame) {
        // Rd is shown divided by 100, while the ratio uses Rd and Be as they are: Rd 400 with Be
        // 20 shows 4 and the ratio 20.0, which takes ò; a ratio above 40 takes ñ. Text of 12 plus
        // the mark fills the cell of 13.
        slender = common::PadRight(FormatNum(w.V.Rd / 100, "##0.##") + "/B=" + FormatNum(rdb, "##0.0"), 12) + (rdb > 40 ? "ñ" : "ò");
        // Ab 0.27 over Aw 9 gives 0.03 and takes ò; the text of 15 plus the mark fills the cell of
        // 16.
        openings = common::PadRight(FormatNum(w.V.Ab, "##0.0#") + "/" + FormatNum(w.V.Aw, "##0.0#") + "=" + FormatNum(abw, "##0.0#"), 15) +
                   (abw <= 0.05 ? "ò" : "ñ");
    } else {
        // For a wall outside a frame the two check cells are read together as one phrase, and both
        // keep their widths so that the bars stay in line.
        slender = LangText("     Çerçeve ", "    Wall not ");
        openings = common::PadRight(LangText(" içinde değil", " in frame"), 16);
    }
    // The B cell shows Be, three places and a blank for its width of 4, while the wall type text
    // is chosen with B.
    RiskLine("¡" + w.Id + "¡" + office_export::AxisCaption(w.Axis) + "¡" + office_export::AxisCaption(w.First) + "¡" +
             office_export::AxisCaption(w.Second) + "¡" + FieldNum(w.H, 5, 0) + "¡" + FieldNum(w.Be, 3, 0) + " ¡" +
             common::PadRight(engineering::risk::InfillWallKindText(w.Kind, w.B), 10) + "¡" + FieldNum(w.L, 5, 2) + "¡" + slender + "¡" + openings + "¡" +
             FieldNum(w.AknX, 6, 2) + "¡" + FieldNum(w.AknY, 6, 2) + "¡");
}

// One rule set goes into each engineering call here that takes rules, so table walls and beam-line
// walls are judged alike.
constexpr const engineering::risk::InfillWallRules& Rules = engineering::risk::PrintedInfillWallRules;

void Evaluate(WallRow& w, double cx, double cy, std::int32_t s) {
    w.V = engineering::risk::EvaluateInfillWall(w.L, w.H, w.Be, w.V.Ab, w.InFrame, Rules);
    if (w.V.Effective) {
        w.AknX = w.V.A * cx;
        w.AknY = w.V.A * cy;
        // The sums have places for storeys 0..99; a wall outside them keeps its own areas and adds
        // to no sum.
        if (s >= 0 && s <= 99) {
            Risk.WallAreaX[s] += w.AknX;
            Risk.WallAreaY[s] += w.AknY;
        }
    }
}

// A wall counts as framed when its member record names a column on both sides and a beam on top. A
// record number outside 1..WallMemberRecordCount, or a file that is not open, gives false without
// a read.
bool InFrameByMemberRecord(std::int32_t record) {
    if (model::ResultFiles.WallMemberRecordCount <= 0 || record <= 0 || record > model::ResultFiles.WallMemberRecordCount ||
        !rt::Files.IsOpen(model::WallMemberFileNo))
        return false;
    model::WallMemberRecord r;
    rt::Get(model::WallMemberFileNo, record, r);
    return r.Get(model::WallMemberRecord::FirstColumn) > 0 && r.Get(model::WallMemberRecord::SecondColumn) > 0 &&
           r.Get(model::WallMemberRecord::TopBeam) > 0;
}

// Goes through the wall table once, adding the effective areas of every storey's full-height
// walls; the print switch and the critical storey decide only which of them also get a row.
void WallTableWalls(bool print) {
    for (std::int32_t i = 1; i <= decltype(Model.WallTable)::Upper; ++i) {
        const model::WallEntry& e = Model.WallTable[i];
        // The first entry with V6 of 0 ends the table, so entries behind a gap are not reached.
        if (e.V6 == 0) break;
        const std::int32_t s = e.V1 + 1;
        // V5 packs two values, a code in the ten-thousands and the height in cm below it: 20280
        // gives code 2 and height 280.
        const std::int32_t coded = e.V5 / 10000;
        const double h = e.V5 - 10000.0 * coded;
        // Both heights go in as centimetres, the wall's own with V10 added and the storey's
        // multiplied by 100.
        const std::int32_t full = engineering::risk::FullHeightFlag(coded, h + e.V10, StoreyHeight(s) * 100, Rules);
        const bool inFrame = InFrameByMemberRecord(e.V13);
        if (full != 1) continue;
        // The mark is set before the thickness test below, so a full-height wall too thin for the
        // table still marks its storey.
        if (s >= 0 && s <= 99) Risk.StoreyHasWalls[s] = 1;
        // The wall's ends are the points where axis V6 crosses the axes V7 and V8; length and
        // direction factors follow from their difference.
        const double x1 = common::AxisCrossX(e.V6, e.V7), y1 = common::AxisCrossY(e.V6, e.V7);
        const double x2 = common::AxisCrossX(e.V6, e.V8), y2 = common::AxisCrossY(e.V6, e.V8);
        const engineering::risk::InfillWallLength length = engineering::risk::WallLengthOf(x2 - x1, y2 - y1, 0, 0, Rules);
        const double cx = length.Cx, cy = length.Cy;
        WallRow w;
        w.L = length.L;
        w.B = e.V4;
        w.Kind = 0;
        // Be is the thickness with the coat added and is what the slenderness and the B cell use;
        // B stays without it for the wall type text.
        w.Be = w.B + engineering::risk::InfillCoat(0, w.B);
        w.H = h;
        w.InFrame = inFrame;
        // Walls thinner than 5 cm neither add to the sums nor get a row.
        if (w.B < 5) continue;
        // Opening areas are indexed by the wall's place in the table, the same i, and must be in
        // place before Evaluate reads them.
        w.V.Ab = RiskMembers.WallOpeningArea[static_cast<std::size_t>(i)];
        Evaluate(w, cx, cy, s);
        // This test stands after Evaluate so that walls of the other storeys are still summed.
        if (!print || s != Risk.CriticalStorey) continue;
        w.Id = common::PadRight(common::ElementLetter("W") + rt::LTrim(rt::Str(i)), 8);
        w.Axis = e.V6;
        w.First = e.V7;
        w.Second = e.V8;
        PrintRow(w);
    }
}

// The beam-line walls: each span read once into its values, the runs made
// by the shared rule, a row for each run whose last span prints on the
// critical storey.
void BeamLineWalls(bool print) {
    if (!rt::Files.IsOpen(model::BeamFileNo)) return;
    // Fills Engine.MemberOrderList, which the loop below walks; the spans, and so the First and
    // Last of each run, are counted in this order.
    dralip::BuildMemberOrder(dralip::OrderBeams);
    const model::SeismicResultsState& seismic = model::SeismicResults;
    // What a row needs of a span beyond the shared rule's own values. Entry n belongs to entry n
    // of spans, so the two lists must grow together.
    struct SpanRow {
        std::int32_t K = 0, Storey = 0, Printed = 0, Panel = 0;
        double Cx = 0, Cy = 0;
    };
    std::vector<engineering::risk::InfillSpan> spans;
    std::vector<SpanRow> rows;
    BR rec;
    for (int i = 1; i <= Model.BeamTotal; ++i) {
        const std::int32_t k = Engine.MemberOrderList[i];
        // A number of 0 or less marks the end of the order list.
        if (k <= 0) break;
        const model::BeamEntry& e = Model.BeamTable[k];
        SpanRow r;
        r.K = k;
        r.Storey = model::MemberStorey(e.Number, Model.BeamDivisor) + 1;
        rt::Get(model::BeamFileNo, k, rec);
        const std::int32_t row = rec.Get(BR::DiaphragmRowA);
        // The storey for printing is found in two steps: row 7 with link 3 takes the storey held
        // for row 3. Either number outside 1..1111 leaves Printed at 0.
        if (row >= 1 && row <= 1111) {
            const std::int32_t link = seismic.DiaphragmLinkB[row];
            if (link > 0 && link <= 1111) r.Printed = seismic.DiaphragmStorey[link];
        }
        r.Panel = rec.Get(BR::PanelRecord);
        engineering::risk::InfillWallLength length;
        // The storey height is passed twice, in metres and in centimetres; length comes back
        // filled with the span's direction factors.
        const engineering::risk::InfillSpan span = engineering::risk::BeamInfillSpan(
            e, rec, StoreyHeight(r.Storey), StoreyHeight(r.Storey) * 100, RiskMembers.BeamOpeningArea[static_cast<std::size_t>(k)],
            Rules, length);
        r.Cx = length.Cx;
        r.Cy = length.Cy;
        // The mark goes to the storey from the member number, not to the printed storey found
        // through the diaphragm rows.
        if (engineering::risk::FullSpan(span) && r.Storey >= 0 && r.Storey <= 99) Risk.StoreyHasWalls[r.Storey] = 1;
        spans.push_back(span);
        rows.push_back(r);
    }
    for (const engineering::risk::InfillRun& run : engineering::risk::InfillWallRuns(spans, Rules)) {
        // Type, thickness, axis, end axis, direction factors and both storeys come from the run's
        // last span; only the start axis comes from its first.
        const SpanRow& last = rows[run.Last];
        const model::BeamEntry& e = Model.BeamTable[last.K];
        WallRow w;
        w.Kind = spans[run.Last].Kind;
        w.B = spans[run.Last].Thickness;
        w.Axis = e.LineAxis;
        w.First = Model.BeamTable[rows[run.First].K].StartAxis;
        w.Second = e.EndAxis;
        w.L = run.L;
        w.H = run.H;
        w.Be = run.B;
        w.InFrame = run.Framed;
        // Only the opening area is taken over from the run's own values, since Evaluate works the
        // others out again.
        w.V.Ab = run.V.Ab;
        Evaluate(w, last.Cx, last.Cy, last.Storey);
        // The areas went to the sums of last.Storey, while the row is chosen by last.Printed; the
        // two can differ.
        if (!print || last.Printed != Risk.CriticalStorey) continue;
        std::string letter = common::ElementLetter("K");
        // Beams numbered beyond BeamCount take M instead of K, and a panel record overrides either
        // with P, so the order of the two tests matters.
        if (last.K > Model.BeamCount) letter = common::ElementLetter("M");
        if (last.Panel > 0) letter = common::ElementLetter("P");
        w.Id = common::PadRight(letter + common::PadRight(dralip::column_wall::MemberLabel(e.Number, Model.BeamDivisor) +
                                                             LangText(" üstü    ", " on      "),
                                                         7),
                                8);
        PrintRow(w);
    }
}

void PlaceFigure() {
    RiskPageCheck(120, 1);
    PlaceRiskFigure(WallEffectFigure(), 90);
}

}  // namespace

// The result tells PrintRiskyBuildingCheck whether to go on to the storey values, wall factors and
// building factors. It is false only for a masonry critical storey without concrete members under
// the older rules; a section ended by missing walls or by the option still returns true. The
// critical storey must have been found before.
bool PrintWallEffectTable() {
    const std::int32_t c = Risk.CriticalStorey;
    const model::BuildingClassState& b = model::BuildingClass;
    // A critical storey outside 1..100 makes all three false, so under the older rules a value of
    // 0 leads to the "Wall not found." line.
    const bool concrete = c >= 1 && c <= 100 && b.StoreyMemberCounts[1][c] != 0;
    const bool masonry = c >= 1 && c <= 100 && b.StoreyMemberCounts[2][c] > 0;
    const bool fullWalls = c >= 1 && c <= 100 && b.StoreyMemberCounts[3][c] != 0;
    // Runs ahead of the early returns, so the member index is made whichever way the section ends.
    IndexRiskMembers();
    const bool option = model::CriticalStoreyWallEffect(Model) == 1;
    if (!Risk.Rules2019) {
        if (!concrete && masonry) return false;
        if ((concrete || !masonry) && !fullWalls) {
            // The section ends here: no storey's wall areas are worked out.
            RiskLine(LangText("Duvar bulunmamıştır.", "Wall not found."));
            Engine.LineY += 3;
            if (!TextOutput() && Risk.StoreyHasWalls[std::clamp(c, 0, 99)] == 1) PlaceStoreyPicture(c, "KRITIK KAT DUVAR PLANI", "CRITICAL STORY WALL LAYOUT");
            return true;
        }
    }
    if (!option) {
        // With the option off the note is left out for code index 6, but the section ends in the
        // same way.
        if (model::Options.SeismicCodeIndex() != 6) {
            RiskLine(LangText("Duvar etki kontrolu, opsiyonu kapatıldığı için yapılmamıştır.",
                              "Wall effect of control option is disabled, has been made for."));
            Engine.LineY += 3;
        }
        return true;
    }
    PlaceFigure();
    TableHead();
    // Both passes add to the same storey sums, so the total line can only follow the second one.
    WallTableWalls(true);
    BeamLineWalls(true);
    RiskFrameLine(RiskFrame("À", "Á", "Ù", WallCells));
    const std::int32_t cs = std::clamp(c, 0, 99);
    // The ten cells before Aknx take 85 places and their bars 11, together 96, which is 92 blanks
    // and the 4 of the caption. The X sum then stands under Aknx, and the 7 places of the Y sum
    // cover one bar and Akny.
    RiskLine(common::Blanks(92) + "äAw=" + FieldNum(Risk.WallAreaX[cs], 6, 2) + FieldNum(Risk.WallAreaY[cs], 7, 2));
    Engine.LineY += 5;
    if (!Risk.Rules2019 && !TextOutput() && Risk.StoreyHasWalls[cs] == 1)
        PlaceStoreyPicture(c, "KRITIK KAT DUVAR PLANI", "CRITICAL STORY WALL LAYOUT");
    return true;
}

// Places the picture stored for a storey beside the project, shrunk to the page; without a file
// nothing is printed, and text output gets the title alone.
void PlaceStoreyPicture(std::int32_t storey, const char* turkishTitle, const char* englishTitle) {
    const std::string path = model::Paths.ProjectBasePath + "_RiskKat" + rt::LTrim(rt::Str(storey)) + ".SGL";
    if (!rt::FileExists(path)) return;
    // Titles with a storey number in front (the storey pass), else as they are.
    std::string title = LangText(turkishTitle, englishTitle);
    // A title beginning with a dot gets the number in front: ".KAT" for storey 3 becomes "3.KAT".
    if (title.size() > 0 && title[0] == '.') title = rt::LTrim(rt::Str(storey)) + title;
    if (TextOutput()) {
        Engine.LineY += 3;
        dralip::PrintLine(dralip::PrintableText(title), Engine.LineX, Engine.LineY, 8, 0);
        return;
    }
    std::string text;
    const int f = dralip::ScratchReadFileNumber;
    // The scratch number is shared, so it is closed before it is opened again, and closed on a
    // failed read too before the error goes on.
    rt::Close(f);
    rt::Open(f, path, rt::OpenMode::Input);
    try {
        // Only the first line is read; an empty file leaves the text empty and fails the length
        // test below.
        if (!rt::Eof(f)) text = rt::LineInput(f);
    } catch (...) {
        rt::Close(f);
        throw;
    }
    rt::Close(f);
    QImage picture;
    // Tested before anything is printed, so an unreadable picture leaves no title standing alone.
    if (text.size() < 100 || !dralip::TextToPicture(text, picture) || picture.isNull()) return;
    // At about 3.78 pixels per mm a picture 378 pixels wide measures about 100 mm.
    const double w = picture.width() / PixelsPerMm, hp = picture.height() / PixelsPerMm;
    const double wmax = std::max(160.0, Engine.PageWidthMm - 30);
    // Pictures are only ever shrunk: a page of 210 mm allows 180, so a width of 240 is scaled by
    // 0.75 and one of 150 stays as it is.
    const double scale = wmax >= w ? 1.0 : wmax / w;
    if (Engine.LineY > Engine.UsablePageHeight - hp * scale) dralip::PrintPageHeader(0);
    Engine.LineY += 3;
    double tx = Engine.LineX + 15;
    dralip::PrintLine(dralip::PrintableText(title), tx, Engine.LineY, 8, 0);
    if (Engine.OutputMode == dralip::OutputPrinter) {
        print::ProgramPrinter().PaintPicture(picture, Engine.PageOffsetX + 20, Engine.PageOffsetY + Engine.LineY + 5, w * scale, hp * scale);
    } else {
        // Other outputs keep the picture in a numbered slot, and the page refers to it by a line
        // entry whose last value is the slot number plus 101, 102 for slot 1.
        dralip::Pages.PicturesLoaded += 1;
        dralip::LoadPictureSlot(dralip::Pages.PicturesLoaded);
        dralip::Pages.GifPicture[static_cast<std::size_t>(dralip::Pages.PicturesLoaded)] = picture;
        dralip::PrintLineSegment(20, Engine.LineY + 5, 0, 0, 0, -3, 0, dralip::Pages.PicturesLoaded + 101);
    }
    Engine.LineY += hp + 5;
    if (Engine.LineY > Engine.UsablePageHeight - 24) dralip::PrintPageHeader(0);
}

}  // namespace risk
