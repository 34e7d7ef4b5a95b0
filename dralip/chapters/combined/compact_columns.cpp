/*
 * Prints the combined column chapter by walking the shared print order from the start position and
 * building one text block per column from its table entry and its two file records. The print
 * order and the page come from BeginCompactChapter, so that call precedes the search for the start
 * position. Each block is collected in full before its title is printed, and vertical progress is
 * kept in Engine.LineY, which each step advances. The material state is set per column and is read
 * again when the interaction diagram is chosen. A legend closes the chapter.
 */
#include "dralip/chapters/combined/compact_columns.h"

#include <algorithm>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "dralip/chapters/column_wall/chapter_entry.h"
#include "dralip/chapters/column_wall/column_analysis.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/combined/column_block.h"
#include "dralip/chapters/combined/column_interaction_output.h"
#include "dralip/chapters/combined/compact_chapter_start.h"
#include "dralip/chapters/combined/existing_bars.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "engineering/design/column_seismic_pair.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::combined {

namespace {

using VM = model::VerticalMemberRecord;

// An index outside 1 to 15001 gives 0, the same as an empty row, so callers can pass an order-list
// entry unchecked and treat 0 as the end.
std::int32_t ColumnNumber(std::int32_t c) { return c >= 1 && c <= 15001 ? model::Model.ColumnTable[c].Number : 0; }

void PrintConverted(const std::string& text, double size, int bold) {
    int offset = 0;
    double x = Engine.LineX;
    PrintLine(ConvertTurkishChars(text, offset), x, Engine.LineY, size, bold);
}

std::string Lang(const char* turkish, const char* english) { return PrintableText(common::LangText(turkish, english)); }

}  // namespace

void PrintCombinedColumns(double& start) {
    const model::ProjectModel& M = model::Model;
    BeginCompactChapter(OrderColumns, CompactColumnsChapter, "KOLON STATİK ve BETONARME HESAP SONUÇLARI",
                        "KOLON ANALYSIS and DESIGN RESULTS");
    // The fallback is the start value itself: if the scan runs out while looking for 120, the
    // chapter begins at order position 120.
    const std::int32_t first = CompactStartPosition(start, 15001, ColumnNumber, static_cast<std::int32_t>(start));
    start = first;
    ColumnBlockOptions o = ProjectColumnBlockOptions();
    const engineering::SeismicCaseSettings seismic = engineering::SeismicCaseSettingsFromProject();
    // The strong-column results hold when the last column's record has both
    // factors; the last column is the last polygon column when there are any.
    for (std::int32_t c = std::min<std::int32_t>(std::max(M.ColumnTotal, M.ColumnCount), 15001); c >= 1; --c) {
        // The search runs downwards and stops at the first row with a number, so one column
        // decides StrongColumnResults for the whole chapter.
        if (ColumnNumber(c) == 0) continue;
        VM last;
        if (rt::Files.IsOpen(model::ColumnFileNo)) rt::Get(model::ColumnFileNo, c, last);
        o.StrongColumnResults = last.Get(VM::StrongColumnCheck1) >= 1 && last.Get(VM::StrongColumnCheck2) >= 1;
        break;
    }
    const std::int32_t divisor = M.ColumnDivisor;
    // The fallback position may be zero or negative, so it is raised to 1 before it indexes the
    // order list.
    for (std::int32_t p = std::max(first, 1); p <= decltype(Engine.MemberOrderList)::Upper; ++p) {
        const std::int32_t c = Engine.MemberOrderList[p];
        const std::int32_t number = ColumnNumber(c);
        // The first entry without a number ends the chapter. A divisor of 0 or less also stops
        // here, before the division below.
        if (number == 0 || divisor <= 0) break;
        if (!column_wall::ColumnShown(number)) continue;
        // The number packs storey and plan position: with a divisor of 100, 305 gives storey 3 and
        // plan 5.
        const std::int32_t storey = number / divisor, plan = number - storey * divisor;
        VM col;
        model::VerticalRebarRecord bars;
        rt::Get(model::ColumnFileNo, c, col);
        rt::Get(model::VerticalRebarFileNo, c, bars);
        const model::ColumnEntry& e = M.ColumnTable[c];
        common::SetElementMaterial(e.MaterialNumber);
        // An existing column is printed with the bars found in it.
        if (ExistingBarsInForce() && e.MaterialNumber > 0) ApplyMedRecord(1, c, nullptr, &bars);
        // A plan position outside the node table, or a kind of 0, counts as kind 1, and kinds
        // above 3 are treated as 3.
        int kind = plan >= 1 && plan <= 10001 ? M.NodeTable[plan].Kind : 1;
        if (kind == 0) kind = 1;
        kind = std::min(kind, 3);
        const float topRecord = col.Get(VM::BaseValue);
        // A positive level in the record wins over the storey table; the storey index is clamped
        // to 0 to 99 for the lookup.
        const double top = topRecord > 0 ? static_cast<double>(topRecord) : static_cast<double>(M.StoreyTable[std::clamp(storey, 0, 99)].Level);
        const double hk = column_wall::ColumnHeight(top, column_wall::ColumnBottomLevel(col, plan));

        ColumnBlock block;
        block.Add(ColumnIdentificationLine(kind, e.SizeX, e.SizeY, col, bars, hk, o));
        block.Add(ColumnMaterialLine(e.MaterialNumber, col, o));
        AddColumnLoadTable(block, col, col.Get(VM::WallDirection), o);
        const ColumnBars areas = ColumnBarTexts(c, kind, bars);
        // Must come before the reinforcement line, which takes the warning returned here.
        const std::string warning = AddColumnDesignRows(block, c, kind, col, bars, areas, o);
        block.Add(ColumnReinforcementLine(c, kind, col.Get(VM::WallDirection), bars, areas, ColumnCheckStrength(col), warning, o), true);

        // Room is tested once, before the title, so that title and block start on the same page;
        // the loop makes no further test while the block is printed.
        if (Engine.LineY > Engine.UsablePageHeight - 88) {
            PrintPageHeader(1);
            Engine.LineY -= 3;
        }
        Engine.LineY += 3;
        // Padding with eight blanks and cutting to seven gives a fixed width: a label of 4
        // characters gains 3 blanks, one of 10 loses its last 3.
        PrintConverted(common::ElementLetter("S") + (column_wall::MemberLabel(number, divisor) + std::string(8, ' ')).substr(0, 7) +
                           Lang(" KOLONU", " COLUMN"),
                       10, 1);
        for (const BlockLine& l : block.Lines) {
            Engine.LineY += 3;
            PrintConverted(l.Text, 8, l.Bold ? 1 : 0);
        }
        double x = Engine.LineX;
        PrintLine("", x, Engine.LineY, 8, 0);
        const int steel = common::Materials.CurrentSteelClass;
        // Steel classes 6 to 10 get no interaction diagram.
        if (steel <= 5 || steel >= 11) PrintColumnInteraction(c, col, bars, o.StrongColumnResults, seismic);
        Engine.LineY += 2;
        PrintLineSegment(Engine.LineX - 3, Engine.LineY + 2, Engine.PageWidthMm - 1, Engine.LineY + 2, 0, -1, 1, 0);
    }
    for (const auto& [tr, en] : {std::pair{" ßx,ßy : Kolon Moment büyütme katsayısı", " ßx,ßy : Column moment magnification factor"},
                                 std::pair{" Cx,Cy : Güçlü kolon Moment büyütme katsayısı", " Cx,Cy : Strong column magnification factor  "},
                                 std::pair{" Ck    : Kiriş üstüne oturan kolonların Dinamik Etki çarpanı",
                                           " Ck    : Column support beam magnification factor           "}}) {
        Engine.LineY += 3;
        PrintConverted(Lang(tr, en), 8, 0);
    }
    const std::string a4 = o.SeismicCode == 1 ? Lang(" A4    : A4 Düzensizliği (Ba=Bax+0.3*Bay,Ba=0.3*Bax+Bay)",
                                                     " A4    : A4 Irregularity (Ba=Bax+0.3*Bay,Ba=0.3*Bax+Bay)")
                                              : " A4    : (Ba=Bax+0.3*Bay,Ba=0.3*Bax+Bay)";
    int offset = 0;
    // The three legend lines moved LineY down by 9, so 6 back up puts this text level with the
    // first of them, 80 to its right.
    double x = Engine.LineX + 80, y = Engine.LineY - 6;
    PrintLine(ConvertTurkishChars(a4, offset), x, y, 8, 0);
}

}  // namespace dralip::combined
